#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace quorbel {

// The texts people read are written in English. The program installs a translator at start
// that gives them in the user's language; without one they stay as written. The context
// names the window or module a text belongs to, as in the translation files; the comment
// tells texts of the same words apart. A count n of 0 or more asks for the plural form of n,
// with "%n" replaced by n; below 0 the text has no count.
using Translator = std::string (*)(const char* context, const char* text, const char* comment,
                                   int n);
void SetTranslator(Translator translator);

// `text` of `context` in the user's language; `comment` tells a translator where it is shown.
std::string Translate(const char* context, const char* text, const char* comment = nullptr);

// `text` for the count n in the user's language: the plural form their language has for n,
// "%n" replaced by n. The English text names its two forms at once: "%n year(s)" gives
// "1 year" and "2 years".
std::string Translate(const char* context, const char* text, const char* comment, int n);

// English's form of a text such as "%n year(s)" for n.
std::string EnglishCount(std::string_view text, int n);

// `text` with "%1" to "%9" replaced by `args` in order: a translation may move them.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace quorbel

// Marks a text of a table for translation where it is written; Translate() gives it in the
// user's language where it is shown. The same as Qt's, which the core does not include.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
