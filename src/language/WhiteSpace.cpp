#include "src/language/WhiteSpace.h"

namespace zorvane {

bool WhiteSpace::IsWhiteSpace(char16_t u) {
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
           u == 0x205F || u == 0x3000;
}

std::u16string_view WhiteSpace::Trim(std::u16string_view units) {
    size_t begin = 0;
    size_t end = units.size();
    while (begin < end && IsWhiteSpace(units[begin])) {
        ++begin;
    }
    while (end > begin && IsWhiteSpace(units[end - 1])) {
        --end;
    }
    return units.substr(begin, end - begin);
}

}  // namespace zorvane
