/*
 * Trims by narrowing a view, without copying, so the caller's characters must outlive the result.
 */
#include "engine/core/AsciiSpace.h"

namespace engine {

std::string_view AsciiSpace::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Empty or all-blank text ends here, which keeps npos out of the arithmetic below.
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab " the first hit is 1 and the last is 2, so the length is 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace engine
