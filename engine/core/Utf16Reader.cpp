/*
 * Decodes one code point at a time from valid UTF-8 and holds back the second half of a pair for
 * the following call. Text that was already valid is not copied, so it must outlive the reader.
 */
#include "engine/core/Utf16Reader.h"

#include "engine/core/Utf.h"

#include <utf8.h>

#include <utility>

namespace engine {

Utf16Reader::Utf16Reader(std::string_view utf8) : text(utf8) {
    if (!Utf::IsValid(utf8)) {
        storage = Utf::Sanitize(utf8);
        text = storage;
    }
}

std::optional<char16_t> Utf16Reader::Next() {
    if (low != 0) {
        // Zero can mean nothing pending because a low half is at least 0xDC00.
        return std::exchange(low, 0);
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    auto it = text.begin() + static_cast<std::ptrdiff_t>(at);
    const auto c = static_cast<char32_t>(utf8::unchecked::next(it));
    at = static_cast<size_t>(it - text.begin());
    if (c <= 0xFFFF) {
        return static_cast<char16_t>(c);
    }
    low = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
}

}  // namespace engine
