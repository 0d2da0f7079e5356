#pragma once

#include <string>
#include <string_view>

namespace platform {

// Conversions between the engine's 16-bit texts and SDL's UTF-8. Malformed
// input becomes U+FFFD; nothing is dropped silently.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace platform
