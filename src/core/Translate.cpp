/*
 * Gives texts in the user's language through one installed function, or in English without it, and
 * fills in counts and arguments. A caller translates first and passes the result to Arg, so that a
 * translation can place "%1" where its grammar needs it.
 */
#include "Translate.h"

namespace quorbel {
namespace {

// Shared by all calls without a lock, so set it before other threads translate.
Translator installed = nullptr;

} // namespace

void SetTranslator(Translator translator) {
    installed = translator;
}

std::string Translate(const char* context, const char* text, const char* comment) {
    // The count -1 tells the translator that the text has none.
    return installed ? installed(context, text, comment, -1) : std::string(text);
}

std::string Translate(const char* context, const char* text, const char* comment, int n) {
    // A text the translation does not have comes back in English.
    return EnglishCount(installed ? installed(context, text, comment, n) : std::string(text), n);
}

std::string EnglishCount(std::string_view text, int n) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "%n") {
            out += std::to_string(n);
            ++i;
        } else if (text.substr(i, 3) == "(s)") {
            // Only 1 is singular: 0 gives "0 years".
            if (n != 1)
                out += 's';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Arg(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '1');
        // A number without an argument stays as written, as "%3" does with two arguments. Inserted
        // text is not searched again, so a "%2" inside the first argument survives.
        if (text[i] == '%' && next >= '1' && next <= '9' && number < args.size()) {
            out += *(args.begin() + number);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace quorbel
