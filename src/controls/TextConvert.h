#pragma once
#include "Translate.h"

#include <QString>

#include <string>

namespace quorbel {

// The core keeps its texts in UTF-8.
inline QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A translated count ("%n year(s)" through tr(..., n)) in English's form where the text has
// no translation: tr() has replaced %n already, "(s)" is left to choose.
inline QString EnglishCount(const QString& text, int n) {
    return FromUtf8(quorbel::EnglishCount(text.toStdString(), n));
}

} // namespace quorbel
