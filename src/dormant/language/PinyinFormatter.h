#pragma once

#include "engine/core/Color.h"
#include "src/dormant/language/HanyuPinyinOutputFormat.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

// Pinyin syllables with a tone number (hao3, lu:4, lv4) in the other written forms: tone mark
// on the right vowel, no tone, ü as "u:", "v" or "ü", lower or upper case; a syllable's tone
// number and the colour of a tone in eight schemes.
class PinyinFormatter {
  public:
    enum class ToneColorScheme {
        NONE = 0,
        SPECTRUM = 1,
        PLECO = 2,
        SINOSPLICE = 3,
        HANPING = 4,
        MDBG = 5,
        UNIMELB = 6,
        CONTRAST = 7
    };
    using ReplaceRule = std::pair<std::string, std::vector<std::string>>;

    static inline bool IS_DEBUG = false;

    // Throws std::invalid_argument for a missing format and for tone marks with "u:" or "v".
    static std::string FormatHanyuPinyin(
        std::string_view pinyin, const std::optional<HanyuPinyinOutputFormat>& outputFormat);
    static std::string ConvertToneNumber2ToneMark(std::string_view pinyinWithToneNumber);
    // 1 to 5, or 0 when the text is not a syllable with a tone number.
    static int GetToneNumber(std::string_view pinyinWithToneNumber);
    static engine::Color GetColor(int toneNumber, ToneColorScheme colorScheme);
    static ReplaceRule CreateReplaceRule(std::string_view ruleName, std::string_view ruleString);
    // Throws std::out_of_range ("Invalid tone number!") for a tone the rule has no form for.
    static std::string ConvertPinyinToToneMarkImpl(std::string pinyin, int toneNumber,
                                                   const ReplaceRule& rule);

  private:
    static std::string Normalise(std::string_view pinyin);
    static bool HasToneNumber(std::string_view normalised);
    static std::string ToUpper(std::string_view text);
};

}  // namespace zorvane
