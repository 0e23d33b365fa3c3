/*
 * Rewrites Arabic text from reading order into the order and letter forms a left-to-right renderer
 * can draw. Character replacements come first, on the logical text, and FriBidi then does shaping
 * and reordering in one call. The two static switches apply to each call of Fix, including the one
 * a label makes when enabled.
 */
#include "src/language/ArabicTextFixer.h"

#include "engine/core/ClassState.h"
#include "engine/core/Utf.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace zorvane {
namespace {

constexpr char32_t kPlaceholder = U'』';

bool IsTashkeel(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

}  // namespace

std::string ArabicTextFixer::Fix(std::string_view text, bool swapparens) {
    std::vector<char32_t> logical = engine::Utf::CodePoints(text);
    if (swapparens) {
        for (char32_t& c : logical) {
            // The placeholder keeps former opening brackets apart from new ones: "(a)" becomes
            // "』a(" and then ")a(".
            c = c == U'(' ? kPlaceholder : c == U')' ? U'(' : c;
        }
        std::replace(logical.begin(), logical.end(), kPlaceholder, U')');
    }
    if (!tashkeel) {
        std::erase_if(logical, IsTashkeel);
    }
    if (hinduNumbers) {
        for (char32_t& c : logical) {
            // The digits of both sets are consecutive, so an offset is enough: '3' becomes U+0663.
            c = (c >= U'0' && c <= U'9') ? U'\u0660' + (c - U'0') : c;
        }
    }
    if (logical.empty()) {
        return {};
    }
    std::vector<FriBidiChar> input(logical.begin(), logical.end());
    std::vector<FriBidiChar> visual(input.size() + 1);
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(input.data(), static_cast<FriBidiStrIndex>(input.size()), &base,
                         visual.data(), nullptr, nullptr, nullptr)) {
        // If FriBidi fails, the text is at least put in right-to-left order, though its letters
        // stay unjoined.
        visual.assign(input.rbegin(), input.rend());
    }
    std::string out;
    for (size_t i = 0; i < input.size(); ++i) {
        out += engine::Utf::FromCodePoint(visual[i]);
    }
    return out;
}

void ArabicTextFixer::OnEnable() {
    // Fix expects logical order, so a second pass over its own output would scramble the label.
    // Without a label the flag stays unset, and a later enabling can still do the work.
    if (!hasRun && myText) {
        myText->text = Fix(myText->text, false);
        hasRun = true;
    }
}

std::string ArabicTextFixer::Reverse(std::string_view s) {
    std::u16string units = engine::Utf::ToUtf16(s);
    std::reverse(units.begin(), units.end());
    return engine::Utf::ToUtf8(units);
}

void ArabicTextFixer::ResetClassState() {
    tashkeel = true;
    hinduNumbers = true;
}

const bool resetRegistered =
    engine::ClassState::Register("ArabicTextFixer", &ArabicTextFixer::ResetClassState);

}  // namespace zorvane
