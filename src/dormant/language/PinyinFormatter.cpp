/*
 * Rewrites numbered pinyin syllables in other spellings and picks tone colours. FormatHanyuPinyin
 * lowers the case first, then handles the tone, the spelling of ü and finally upper case, so the
 * middle steps need to know only lower-case forms. Tone marks come from an ordered rule table: the
 * first rule whose vowels occur in the syllable supplies the marked form. Tone lookups work on one
 * syllable at a time, with the number as its last character.
 */
#include "src/dormant/language/PinyinFormatter.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

#include <algorithm>
#include <stdexcept>

namespace zorvane {

namespace {

constexpr std::string_view U_UMLAUT = "ü";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Stepping past the inserted text matters when it contains what is searched for: tone 5
    // replaces "a" with "a" and would otherwise never end. The searched text must not be empty, as
    // that matches everywhere.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Ü is the one letter outside ASCII that is lowered; marked capitals such as Ǎ stay as they are.
std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ReplaceAll(std::move(lower), "Ü", U_UMLAUT);
}

// Tried in this order: the pairs before their single vowels, so gui4 marks the i and liu2 the u.
const std::vector<PinyinFormatter::ReplaceRule>& Rules() {
    // Each string lists the forms for tones 1 to 5, the fifth unmarked. The rules for a, o and e
    // stand before i and u, so hao3 marks the a and xue2 the e.
    static const std::vector<PinyinFormatter::ReplaceRule> rules = {
        PinyinFormatter::CreateReplaceRule("a", "āáǎàa"),
        PinyinFormatter::CreateReplaceRule("o", "ōóǒòo"),
        PinyinFormatter::CreateReplaceRule("e", "ēéěèe"),
        PinyinFormatter::CreateReplaceRule("iu", "iūiúiǔiùiu"),
        PinyinFormatter::CreateReplaceRule("ui", "uīuíuǐuìui"),
        PinyinFormatter::CreateReplaceRule("i", "īíǐìi"),
        PinyinFormatter::CreateReplaceRule("u", "ūúǔùu"),
        PinyinFormatter::CreateReplaceRule("ü", "ǖǘǚǜü")};
    return rules;
}

using Scheme = std::array<engine::Color, 5>;
constexpr engine::Color RED{1, 0, 0}, ORANGE{1, 0.5f, 0}, GREEN{0, 0.8f, 0}, BLUE{0, 0, 1},
    PURPLE{0.5f, 0, 0.5f}, GREY{0.5f, 0.5f, 0.5f}, BLACK{0, 0, 0}, CYAN{0, 1, 1}, LIME{0, 1, 0};
// Rows follow the numbers of ToneColorScheme, as do the names below, and the five colours in a row
// follow tones 1 to 5.
constexpr std::array<Scheme, 8> SCHEMES = {{
    {BLACK, BLACK, BLACK, BLACK, BLACK},
    {RED, ORANGE, GREEN, CYAN, BLACK},
    {RED, GREEN, BLUE, PURPLE, GREY},
    {ORANGE, GREEN, BLUE, RED, GREY},
    {CYAN, GREEN, ORANGE, RED, GREY},
    {RED, ORANGE, GREEN, BLUE, BLACK},
    {RED, LIME, BLUE, PURPLE, GREY},
    {LIME, BLUE, RED, BLACK, GREY},
}};
constexpr std::array<std::string_view, 8> SCHEME_NAMES = {
    "NONE", "SPECTRUM", "PLECO", "SINOSPLICE", "HANPING", "MDBG", "UNIMELB", "CONTRAST"};

}  // namespace

// Lower case, then "u:" and "v" as "ü", in one pass.
std::string PinyinFormatter::Normalise(std::string_view pinyin) {
    const std::string lower = AsciiLower(pinyin);
    std::string out;
    // "v" grows from one byte to two, hence the spare room; "u:" keeps its length.
    out.reserve(lower.size() + 2);
    for (size_t i = 0; i < lower.size(); ++i) {
        if (lower[i] == 'v') {
            out += U_UMLAUT;
        } else if (lower[i] == 'u' && i + 1 < lower.size() && lower[i + 1] == ':') {
            out += U_UMLAUT;
            ++i;
        } else {
            out += lower[i];
        }
    }
    return out;
}

// ^[a-zü]*[1-5]$
bool PinyinFormatter::HasToneNumber(std::string_view s) {
    if (s.empty() || s.back() < '1' || s.back() > '5') {
        return false;
    }
    // Stops before the last character, the tone digit already checked. A digit further in fails,
    // so "ni3hao3" is not one syllable, while a digit alone passes.
    for (size_t i = 0; i + 1 < s.size();) {
        if (s[i] >= 'a' && s[i] <= 'z') {
            ++i;
        } else if (s.substr(i, U_UMLAUT.size()) == U_UMLAUT) {
            i += U_UMLAUT.size();
        } else {
            return false;
        }
    }
    return true;
}

std::string PinyinFormatter::ConvertToneNumber2ToneMark(std::string_view pinyinWithToneNumber) {
    std::string syllable = Normalise(pinyinWithToneNumber);
    // Text without a valid tone number comes back normalised, not as it was given: "Lv" becomes
    // "lü".
    if (!HasToneNumber(syllable)) {
        return syllable;
    }
    const int tone = syllable.back() - '0';
    syllable.pop_back();
    if (IS_DEBUG) {
        LOG(PinyinFormatter, "The tone number of {} is: {}", pinyinWithToneNumber, tone);
    }
    // Only the first matching rule is applied. For gui4 the rules a, o, e and iu find nothing,
    // then ui matches and its fourth form gives guì.
    for (const ReplaceRule& rule : Rules()) {
        if (syllable.find(rule.first) != std::string::npos) {
            return ConvertPinyinToToneMarkImpl(std::move(syllable), tone, rule);
        }
    }
    return syllable;  // no vowel: m2, ng4
}

int PinyinFormatter::GetToneNumber(std::string_view pinyinWithToneNumber) {
    const std::string syllable = Normalise(pinyinWithToneNumber);
    // Goes through Normalise first, so "LV4" and "lu:4" both give 4. The 0 for a missing tone lies
    // outside the range GetColor accepts without logging.
    return HasToneNumber(syllable) ? syllable.back() - '0' : 0;
}

std::string PinyinFormatter::FormatHanyuPinyin(
    std::string_view pinyin, const std::optional<HanyuPinyinOutputFormat>& outputFormat) {
    if (!outputFormat) {
        throw std::invalid_argument("The parameter outputFormat could not be null.");
    }
    const HanyuPinyinOutputFormat& format = *outputFormat;
    // Checked before any conversion, so a contradictory format throws whatever the syllable is,
    // even one without ü.
    if (format.ToneType == HanyuPinyinToneType::WITH_TONE_MARK &&
        format.VCharType != HanyuPinyinVCharType::WITH_U_UNICODE) {
        throw std::invalid_argument("Tone marks cannot be added to v or u:");
    }
    // Lowering first lets "U:" be found by the searches for "u:" below.
    std::string s = AsciiLower(pinyin);
    if (format.ToneType == HanyuPinyinToneType::WITH_TONE_MARK) {
        s = ConvertToneNumber2ToneMark(ReplaceAll(std::move(s), "u:", "v"));
    } else if (format.ToneType == HanyuPinyinToneType::WITHOUT_TONE) {
        // Removes digits anywhere in the text, not just a final tone number, so several syllables
        // can be stripped together. UTF-8 never uses digit bytes inside a longer character.
        std::erase_if(s, [](char c) { return c >= '0' && c <= '9'; });
    }
    // With a tone number kept, "lu:4" becomes "lü4" here or "lv4" in the branch below; for
    // WITH_U_AND_COLON neither runs and "u:" stays.
    if (format.VCharType == HanyuPinyinVCharType::WITH_U_UNICODE) {
        s = ReplaceAll(std::move(s), "u:", U_UMLAUT);
    } else if (format.VCharType == HanyuPinyinVCharType::WITH_V) {
        s = ReplaceAll(std::move(s), "u:", "v");
    }
    return format.CaseType == HanyuPinyinCaseType::UPPERCASE ? ToUpper(s) : s;
}

std::string PinyinFormatter::ToUpper(std::string_view text) {
    // The two strings are paired by position, so a letter added to one needs its partner at the
    // same place in the other. They are compared as code points because these letters take more
    // than one byte.
    static constexpr std::string_view LOWER = "āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜü";
    static constexpr std::string_view UPPER = "ĀÁǍÀŌÓǑÒĒÉĚÈĪÍǏÌŪÚǓÙǕǗǙǛÜ";
    static const std::vector<char32_t> lower = engine::Utf::CodePoints(LOWER);
    static const std::vector<char32_t> upper = engine::Utf::CodePoints(UPPER);
    std::string result;
    for (char32_t c : engine::Utf::CodePoints(text)) {
        const auto found = std::find(lower.begin(), lower.end(), c);
        if (found != lower.end()) {
            c = upper[static_cast<size_t>(found - lower.begin())];
        } else if (c >= 'a' && c <= 'z') {
            c = c - 'a' + 'A';
        }
        result += engine::Utf::FromCodePoint(c);
    }
    return result;
}

engine::Color PinyinFormatter::GetColor(int toneNumber, ToneColorScheme colorScheme) {
    const Scheme& scheme = SCHEMES[static_cast<size_t>(colorScheme)];
    // A bad tone is logged and gets the scheme's tone 1 colour. For a good one the tone less one
    // is the position: tone 4 in SPECTRUM is scheme[3], CYAN.
    if (toneNumber < 1 || toneNumber > 5) {
        LOG_ERROR(PinyinFormatter, "[Zorvane] Out of range -- colorscheme={}; toneNumber={}",
                  SCHEME_NAMES[static_cast<size_t>(colorScheme)], toneNumber);
        return scheme[0];
    }
    return scheme[static_cast<size_t>(toneNumber - 1)];
}

// Cuts ruleString into pieces as long as the name, counted in code points: "iu" has two, so
// "iūiúiǔiùiu" becomes five forms, with "iù" at position 3 for tone 4. An empty name yields no
// forms, which also keeps the loop from standing still.
PinyinFormatter::ReplaceRule PinyinFormatter::CreateReplaceRule(std::string_view ruleName,
                                                                std::string_view ruleString) {
    const std::vector<char32_t> name = engine::Utf::CodePoints(ruleName);
    const std::vector<char32_t> all = engine::Utf::CodePoints(ruleString);
    ReplaceRule rule{std::string(ruleName), {}};
    for (size_t start = 0; !name.empty() && start < all.size(); start += name.size()) {
        std::string piece;
        for (size_t i = start; i < std::min(all.size(), start + name.size()); ++i) {
            piece += engine::Utf::FromCodePoint(all[i]);
        }
        rule.second.push_back(std::move(piece));
    }
    return rule;
}

std::string PinyinFormatter::ConvertPinyinToToneMarkImpl(std::string pinyin, int toneNumber,
                                                         const ReplaceRule& rule) {
    // The limit is the rule's own number of forms, so a shorter rule rejects the higher tones. A
    // rule with an empty name has no forms and throws here, before ReplaceAll could search for
    // nothing.
    if (toneNumber < 1 || static_cast<size_t>(toneNumber) > rule.second.size()) {
        throw std::out_of_range("Invalid tone number!");
    }
    return ReplaceAll(std::move(pinyin), rule.first,
                      rule.second[static_cast<size_t>(toneNumber - 1)]);
}

}  // namespace zorvane
