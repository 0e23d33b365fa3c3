#include "engine/ui/LineBreaker.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::u32string_view NO_START =
    U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー‐–〜～’”）〕］｝〉》」』】〙〗〟｠»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡｣､･ｧｨｩｪｫｬｭｮｯｰ!),.:;?]}%％";
constexpr std::u32string_view NO_END = U"（〔［｛〈《「『【〘〖〝｟«‘“([{＄￥$｢";

bool InRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

}  // namespace

bool LineBreaker::IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x200B;
}

bool LineBreaker::IsNoStart(char32_t c) {
    return NO_START.find(c) != std::u32string_view::npos;
}

bool LineBreaker::IsNoEnd(char32_t c) {
    return NO_END.find(c) != std::u32string_view::npos;
}

bool LineBreaker::IsBreakAnywhere(char32_t c) {
    return InRange(c, 0x2E80, 0x2FDF) ||    // CJK and Kangxi radicals
           InRange(c, 0x3000, 0x30FF) ||    // CJK punctuation, hiragana, katakana
           InRange(c, 0x31F0, 0x31FF) ||    // katakana phonetic extensions
           InRange(c, 0x3400, 0x4DBF) ||    // extension A
           InRange(c, 0x4E00, 0x9FFF) ||    // unified ideographs
           InRange(c, 0xE000, 0xF8FF) ||    // private use (component stand-ins)
           InRange(c, 0xF900, 0xFAFF) ||    // compatibility ideographs
           InRange(c, 0xFF00, 0xFFEF) ||    // full-width and half-width forms
           InRange(c, 0x1F000, 0x1FAFF) ||  // emoji and pictographs
           InRange(c, 0x2600, 0x27BF) ||    // miscellaneous symbols, dingbats
           InRange(c, 0x20000, 0x3FFFF);    // ideograph extensions B and later
}

bool LineBreaker::IsAttached(char32_t c) {
    return InRange(c, 0x0300, 0x036F) || InRange(c, 0x20D0, 0x20FF) || InRange(c, 0x064B, 0x065F) ||
           c == 0x0670 || InRange(c, 0xFE00, 0xFE0F) || c == 0x200D ||
           InRange(c, 0x1F3FB, 0x1F3FF) || InRange(c, 0x3099, 0x309A) ||
           InRange(c, 0xE0100, 0xE01EF) || InRange(c, 0xE0020, 0xE007F);
}

bool LineBreaker::MayBreak(char32_t before, char32_t after) {
    if (IsAttached(after) || before == 0x200D || IsNoStart(after) || IsNoEnd(before)) {
        return false;
    }
    if (InRange(before, 0x1F1E6, 0x1F1FF) && InRange(after, 0x1F1E6, 0x1F1FF)) {
        return false;  // two regional indicators are one flag
    }
    return !IsSpace(after);  // spaces hang at the end of the line they follow
}

bool LineBreaker::EndsWord(char32_t before, char32_t after) {
    return IsSpace(before) || before == U'/' ||
           (before == U'-' && !(after >= U'0' && after <= U'9'));
}

bool LineBreaker::CanBreakBetween(char32_t before, char32_t after) {
    return MayBreak(before, after) &&
           (EndsWord(before, after) || IsBreakAnywhere(before) || IsBreakAnywhere(after));
}

bool LineBreaker::CanBreakBetweenWords(char32_t before, char32_t after) {
    return MayBreak(before, after) && EndsWord(before, after);
}

}  // namespace engine
