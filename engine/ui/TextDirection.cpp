/*
 * Sorts characters by code point ranges that do not overlap, so none passes both tests.
 */
#include "engine/ui/TextDirection.h"

namespace engine {

bool TextDirection::IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFB4F);
}

bool TextDirection::IsVisualOrderArabic(char32_t c) {
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

}  // namespace engine
