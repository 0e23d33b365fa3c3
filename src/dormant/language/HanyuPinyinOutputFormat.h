#pragma once

namespace zorvane {

enum class HanyuPinyinToneType { WITH_TONE_NUMBER = 0, WITHOUT_TONE = 1, WITH_TONE_MARK = 2 };
// How ü is written: "u:", "v" or "ü".
enum class HanyuPinyinVCharType { WITH_U_AND_COLON = 0, WITH_V = 1, WITH_U_UNICODE = 2 };
enum class HanyuPinyinCaseType { UPPERCASE = 0, LOWERCASE = 1 };

// The options of one pinyin formatting call.
struct HanyuPinyinOutputFormat {
    HanyuPinyinVCharType VCharType = HanyuPinyinVCharType::WITH_V;
    HanyuPinyinCaseType CaseType = HanyuPinyinCaseType::LOWERCASE;
    HanyuPinyinToneType ToneType = HanyuPinyinToneType::WITH_TONE_NUMBER;
};

}  // namespace zorvane
