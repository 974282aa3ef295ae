#pragma once
#include <QString>

#include <string>

namespace quorbel {

// The core keeps its texts in UTF-8.
inline QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quorbel
