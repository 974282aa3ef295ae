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

} // namespace quorbel
