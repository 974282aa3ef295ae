#pragma once
#include <QString>
#include <QStringList>

namespace quorbel {

// The folder of the program's translations, translations/ in the data folder.
QString TranslationsFolder();

// The user's languages, the most wanted first, as endings of file names ("_de_DE", "_de"):
// those of QLocale::system(), which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
QStringList LanguageSuffixes();

// For the text modes, which have no application object: the program's translation for the
// user's language, given to the core's texts.
void UseTranslationsForText();

// The program's and Qt's own translations for the user's language, installed into the
// application object, which must exist, and given to the core's texts as well.
void InstallTranslations();

} // namespace quorbel
