#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace quorbel {

// The texts people read are written in English. The program installs a translator at start
// that gives them in the user's language; without one they stay as written. The context
// names the window or module a text belongs to, as in the translation files.
using Translator = std::string (*)(const char* context, const char* text);
void SetTranslator(Translator translator);

// `text` of `context` in the user's language.
std::string Translate(const char* context, const char* text);

// `text` with "%1" to "%9" replaced by `args` in order: a translation may move them.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace quorbel

// Marks a text of a table for translation where it is written; Translate() gives it in the
// user's language where it is shown. The same as Qt's, which the core does not include.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
