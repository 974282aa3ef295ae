/*
 * Sends texts through one process-wide translator hook, if set, and fills numbered placeholders in
 * a text.
 */
#include "Translate.h"

namespace quorbel {
namespace {

Translator installed = nullptr;

} // namespace

void SetTranslator(Translator translator) {
    installed = translator;
}

std::string Translate(const char* context, const char* text) {
    return installed ? installed(context, text) : std::string(text);
}

std::string Arg(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '1');
        // A number without an argument stays as written. Inserted arguments are not scanned again,
        // so an argument that itself holds "%2" appears unchanged.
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
