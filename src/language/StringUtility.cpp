#include "src/language/StringUtility.h"

#include <fmt/format.h>

namespace zorvane {

std::string StringUtility::GetHexCode(char16_t character) {
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return fmt::format("{:04X}", surrogate ? 0xFFFD : static_cast<unsigned>(character));
}

}  // namespace zorvane
