/*
 * Decodes text to code points and tests each against ranges of ideographs.
 */
#include "src/dormant/language/ChineseCharacter.h"

#include "engine/core/Utf.h"

#include <algorithm>

namespace zorvane {

bool ChineseCharacter::IsHanzi(std::string_view text) {
    const std::vector<char32_t> codePoints = engine::Utf::CodePoints(text);
    // Stops at the first match; empty text gives false. The lambda picks the overload for one
    // character.
    return std::any_of(codePoints.begin(), codePoints.end(), [](char32_t c) { return IsHanzi(c); });
}

bool ChineseCharacter::IsHanzi(char32_t c) {
    // Ranges include both ends and cover whole blocks, so unassigned code points within them count
    // too.
    return (c >= 0x4E00 && c <= 0x9FFF) ||                 // unified ideographs
           (c >= 0x3400 && c <= 0x4DBF) ||                 // extension A
           (c >= 0x20000 && c <= 0x323AF) ||               // extensions B to H
           (c >= 0xF900 && c <= 0xFAFF) ||                 // compatibility ideographs
           (c >= 0x2F800 && c <= 0x2FA1F) || c == 0x3007;  // 〇
}

}  // namespace zorvane
