/*
 * Finds the user's languages and connects translations to the core's texts through SetTranslator.
 * Without an application object the lookup goes through one translator kept here; with one, it
 * goes through the translators installed in the application. Either way the core calls a plain
 * function that returns UTF-8.
 */
#include "Translations.h"

#include "Parts.h"
#include "Translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorbel {
namespace {

const QString kProgramTranslation = QStringLiteral("quorbel");

// Static, since FromTextTranslator still uses it after UseTranslationsForText has returned.
QTranslator& TextTranslator() {
    static QTranslator translator;
    return translator;
}

std::string FromTextTranslator(const char* context, const char* text, const char* comment, int n) {
    QString translated = TextTranslator().translate(context, text, comment, n);
    if (translated.isEmpty())
        return text;
    // QTranslator leaves "%n" in place, unlike QCoreApplication::translate, so the count is put in
    // here; a negative n means no count.
    if (n >= 0)
        translated.replace(QStringLiteral("%n"), QString::number(n));
    return translated.toStdString();
}

std::string FromApplication(const char* context, const char* text, const char* comment, int n) {
    return QCoreApplication::translate(context, text, comment, n).toStdString();
}

} // namespace

QString TranslationsFolder() {
    return QFile::decodeName((parts::DataFolder() / "translations").c_str());
}

QStringList LanguageSuffixes() {
    QStringList suffixes;
    for (QString language : QLocale::system().uiLanguages()) {
        language.replace(u'-', u'_');
        // "de-DE" gives "_de_DE" and then "_de"; a later "de" adds nothing, so the order of
        // preference holds.
        for (const QString& name : {language, language.section(u'_', 0, 0)})
            if (!suffixes.contains(u'_' + name))
                suffixes.append(u'_' + name);
    }
    return suffixes;
}

void UseTranslationsForText() {
    if (TextTranslator().load(QLocale::system(), kProgramTranslation, QStringLiteral("_"),
                              TranslationsFolder()))
        SetTranslator(FromTextTranslator);
}

void InstallTranslations() {
    const QLocale locale = QLocale::system();
    const struct {
        QString name;
        QString folder;
    } translations[] = {
        {kProgramTranslation, TranslationsFolder()},
        // Qt's own, for the standard dialogs and buttons.
        {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
    };
    for (const auto& translation : translations) {
        // installTranslator takes no ownership; the application as parent deletes the translator.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(locale, translation.name, QStringLiteral("_"), translation.folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    SetTranslator(FromApplication);
}

} // namespace quorbel
