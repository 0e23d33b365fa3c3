#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text is UTF-8 everywhere; these helpers count, index and cut it in UTF-16 units, exactly as a
// UTF-16 string of the same text would. Invalid UTF-8 never throws: each invalid sequence reads
// as one U+FFFD, and an unpaired surrogate in UTF-16 input converts to U+FFFD.
class Utf {
  public:
    static constexpr char32_t ReplacementCharacter = 0xFFFD;

    static bool IsValid(std::string_view utf8);
    // The text with every invalid sequence replaced by U+FFFD (unchanged when already valid).
    static std::string Sanitize(std::string_view utf8);

    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    // One UTF-16 unit as text; a lone surrogate gives U+FFFD.
    static std::string FromUnit(char16_t unit);
    // A code point as text; a surrogate or a value above U+10FFFF gives U+FFFD.
    static std::string FromCodePoint(char32_t codePoint);
    static std::vector<char32_t> CodePoints(std::string_view utf8);

    // Number of UTF-16 units (a code point above U+FFFF counts two).
    static size_t Utf16Length(std::string_view utf8);
    // The unit at a UTF-16 index; none when the index is past the end.
    static std::optional<char16_t> Utf16At(std::string_view utf8, size_t index);
    // The first UTF-16 unit; 0 for the empty text.
    static char16_t FirstUnit(std::string_view utf8);
    // Units [start, start + length) clamped to the text; a cut through a surrogate pair leaves
    // U+FFFD for the half that was kept.
    static std::string Utf16Substring(std::string_view utf8, size_t start,
                                      size_t length = std::u16string::npos);

    // The unit's code as UTF-32 gives it, upper-case hexadecimal, at least four digits ("X4"):
    // "0041", "65E5"; a lone surrogate unit gives "FFFD".
    static std::string HexCode(char16_t unit);
};

}  // namespace engine
