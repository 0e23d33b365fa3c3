/*
 * Fills a dictionary word from its rows and builds the texts shown, spoken or compared from it.
 * Init sends the rows one by one to AddSense, which adds to the pronunciations and definitions
 * together, so a position means the same sense in both lists. The text methods only read these
 * lists. The interface language is asked for on each call and decides whether the main definitions
 * already serve as the English ones. The stopwatch fields are shared by the whole class and are
 * restored through engine::ClassState.
 */
#include "src/language/JapaneseWord.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/AsciiCase.h"
#include "src/language/Format.h"
#include "src/language/JapaneseString.h"
#include "src/language/KanjiControl.h"
#include "src/language/LocalizationController.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>

namespace zorvane {
namespace {

constexpr std::string_view englishSection = "\n\nEnglish:\n";
constexpr std::string_view automatedNote =
    "\n[Some translations are automated. Please report inaccuracies on last tab.]";

std::string InterfaceCode() {
    // Lower case lets the comparisons with "en", "jp" and "ja" work however the setting is
    // written.
    return AsciiCase::ToLower(LocalizationController::GetLanguage());
}

std::string Trim(std::string_view text) {
    return std::string(WhiteSpace::Trim(text));
}

std::string Numbered(size_t sense, std::string_view text) {
    return "<color=#FF0000>" + std::to_string(sense) + ")</color> " + std::string(text);
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since it would match everywhere and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Covers the Unicode blocks of combining marks, the combining dakuten and handakuten (0x3099 and
// 0x309A) and the variation selectors.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0x3099 && c <= 0x309A) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace

bool JapaneseWord::IsInterfaceEnglish() {
    const std::string code = InterfaceCode();
    return code == "en" || code == "jp" || code == "ja";
}

std::optional<int> JapaneseWord::HighestOf(const Sense& sense) {
    // A row of five or more columns has an extra one at position 1, which moves the number from
    // column 1 to column 2. Fewer than four columns, or a number that does not parse, gives none
    // and marks the row as malformed.
    return sense.count >= 4 ? Format::ParseInt(sense.columns[sense.count >= 5 ? 2 : 1])
                            : std::nullopt;
}

bool JapaneseWord::AddSense(const Sense& sense, std::optional<std::string_view> english) {
    const auto& row = sense.columns;
    const bool longForm = sense.count >= 5;
    const std::optional<int> highest = HighestOf(sense);
    if (!highest) {
        // Senses added by earlier rows stay in the lists; the empty literal is what shows that
        // reading failed.
        literal.clear();
        return false;
    }
    // Every row overwrites the literal, the highest index and the language code, so the last row
    // wins. LiteralAfterInit in the header follows the same rule and must be kept in step.
    literal = row[0];
    if (longForm) {
        indices.emplace_back(row[1]);
    }
    highestHIinWord = *highest;
    pronunciations.emplace_back(row[longForm ? 3 : 2]);
    langCode = InterfaceCode();
    definitions.emplace_back(row[longForm ? 4 : 3]);
    // A row without an English companion adds nothing here, so definitions_en can be shorter than
    // definitions and needs its own range check.
    if (!longForm && english) {
        definitions_en.emplace_back(*english);
    }
    return true;
}

int JapaneseWord::GetSizeOfLiteral() const {
    // Counts UTF-16 units, the same units GetHeisigIndices walks: 日本 is 2 although it takes six
    // bytes, and a character outside the basic plane counts as 2.
    return static_cast<int>(engine::Utf::Utf16Length(literal));
}

std::vector<int> JapaneseWord::GetHeisigIndices() const {
    std::vector<int> result;
    for (char16_t unit : engine::Utf::ToUtf16(literal)) {
        const int* index = KanjiControl::reverseLitDic.Find(unit);
        result.push_back(index ? *index : 0);
    }
    return result;
}

KanjiHand JapaneseWord::GetComponentKanji() const {
    KanjiHand hand;
    for (int index : GetHeisigIndices()) {
        // Units without a valid index are passed over, so the hand can hold fewer kanji than the
        // literal has units.
        if (KanjiControl::IsValidIndex(index)) {
            hand.AddKanji(Kanji(index));
        }
    }
    return hand;
}

std::string JapaneseWord::GetAllPronunciations(bool useFormatting, std::string_view) const {
    if (pronunciations.empty()) {
        return "";
    }
    std::string text;
    // A single pronunciation stays bare. Several are numbered and joined with "; " when formatted;
    // the plain form ends each one with a semicolon, as in "あ;い;".
    if (pronunciations.size() == 1) {
        text = pronunciations[0];
    } else {
        for (size_t i = 0; i < pronunciations.size(); ++i) {
            text += useFormatting ? (i > 0 ? "; " : "") + Numbered(i + 1, pronunciations[i])
                                  : pronunciations[i] + ";";
        }
    }
    // Trimming comes first so that a comma followed by blanks is still found at the end. Just one
    // comma is removed.
    text = Trim(text);
    if (!text.empty() && text.back() == ',') {
        text.pop_back();
    }
    return text;
}

std::string JapaneseWord::GetDefinition(int index, bool isSpoken, bool) const {
    if (index < 0 || static_cast<size_t>(index) >= definitions.size()) {
        LOG_ERROR(JapaneseWord, "Index {} not found in definitions (Count={})", index,
                  definitions.size());
        return std::string(loadError);
    }
    const std::string& definition = definitions[static_cast<size_t>(index)];
    // Speech gets the definition as stored; Arabic text goes through the fixer only when it is to
    // be displayed.
    return !isSpoken && LocalizationController::IsArabic() ? ArabicTextFixer::Fix(definition, true)
                                                           : definition;
}

// The reference points into this word and must not outlive it.
const std::vector<std::string>& JapaneseWord::GetDefinitions_EN() const {
    return IsInterfaceEnglish() ? definitions : definitions_en;
}

std::string JapaneseWord::GetDefinition_EN(int index) const {
    if (IsInterfaceEnglish()) {
        return GetDefinition(index, false, false);
    }
    if (index < 0 || static_cast<size_t>(index) >= definitions_en.size()) {
        LOG_ERROR(JapaneseWord, "Index {} not found in definitions_en (Count={})", index,
                  definitions_en.size());
        return std::string(loadError);
    }
    return definitions_en[static_cast<size_t>(index)];
}

std::string JapaneseWord::GetAllDefinitions(bool useFormatting, bool includeEnglish, bool isSpoken,
                                            bool removeDuplicates) const {
    const bool english = IsInterfaceEnglish();
    const std::string note = useFormatting ? std::string(automatedNote) : "";
    // A single definition gets no number or semicolon and returns before duplicates are looked at,
    // so repeats inside it remain.
    if (definitions.size() == 1) {
        const std::string own = Trim(GetDefinition(0, isSpoken, false));
        if (!includeEnglish || english) {
            return own;
        }
        return own + std::string(englishSection) + Trim(GetDefinition_EN(0)) + note;
    }
    // Both language sections are built by this one lambda over the same count, which keeps the
    // sense numbers of the two aligned.
    const auto senses = [&](const auto& definitionOf) {
        std::string text;
        for (size_t i = 0; i < definitions.size(); ++i) {
            const std::string definition = definitionOf(static_cast<int>(i));
            text += useFormatting
                        ? Numbered(i + 1, definition) + (i + 1 < definitions.size() ? "\n\n" : "")
                        : definition + ";";
        }
        return text;
    };
    // Formatted text is meant for display, so isSpoken counts only for the plain form.
    std::string text =
        senses([&](int i) { return GetDefinition(i, useFormatting ? false : isSpoken, false); });
    // Splits at every semicolon, including those inside a definition, and keeps the first of each
    // equal piece in order. "cat;dog;cat;" splits into cat, dog, cat and an empty piece, and comes
    // back as "cat;dog;". The comparison is exact, so blanks and sense numbers make pieces differ.
    if (removeDuplicates) {
        std::vector<std::string> pieces;
        size_t start = 0;
        for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1) {
            pieces.push_back(text.substr(start, end - start));
        }
        pieces.push_back(text.substr(start));
        std::vector<std::string> kept;
        for (std::string& piece : pieces) {
            if (std::find(kept.begin(), kept.end(), piece) == kept.end()) {
                kept.push_back(std::move(piece));
            }
        }
        text.clear();
        for (size_t i = 0; i < kept.size(); ++i) {
            text += (i > 0 ? ";" : "") + kept[i];
        }
    }
    // Added after the duplicates are removed, so the English section is never thinned out.
    if (includeEnglish && !english) {
        text +=
            std::string(englishSection) + senses([&](int i) { return GetDefinition_EN(i); }) + note;
    }
    return Trim(text);
}

bool JapaneseWord::IsStartingWithOpenParenthesis(std::string_view text) {
    return !text.empty() && text[0] == '(';
}

std::string JapaneseWord::StripOpeningParenthetical(std::string_view text) {
    const size_t close = text.find(')');
    // A leading "(1)" numbers a sense instead of naming a part of speech and has to stay. Text
    // that cannot be stripped comes back unchanged, which the loop in
    // GetDefinitionWithoutPartOfSpeech relies on to stop.
    if (!IsStartingWithOpenParenthesis(text) || close == std::string_view::npos ||
        WhiteSpace::Trim(text).starts_with("(1)")) {
        return std::string(text);
    }
    return Trim(text.substr(close + 1));
}

std::string JapaneseWord::GetDefinitionWithoutPartOfSpeech(int index) const {
    std::string text = GetDefinition(index, false, false);
    // Removes one group per pass: "(n) (vs) (1) study" becomes "(vs) (1) study", then "(1) study",
    // where it stops.
    while (IsStartingWithOpenParenthesis(text) && !WhiteSpace::Trim(text).starts_with("(1)")) {
        std::string stripped = StripOpeningParenthetical(text);
        // An opening parenthesis that is never closed comes back unchanged, and without this break
        // the loop would run forever.
        if (stripped == text) {
            break;
        }
        text = std::move(stripped);
    }
    return text;
}

std::string JapaneseWord::GetEquation(bool includeOriginalIfAlone) const {
    const std::vector<Kanji> kanji = KanjiControl::StandaloneKanjiIn(literal);
    // A lone kanji would only explain itself, so it gives an empty text unless the caller asks for
    // it.
    if (kanji.empty() || (kanji.size() == 1 && !includeOriginalIfAlone)) {
        return "";
    }
    std::string text;
    for (size_t i = 0; i < kanji.size(); ++i) {
        text += (i > 0 ? " + " : "") + kanji[i].Literal() + "(" +
                kanji[i].GetFirstMeaning(false, false) + ")";
    }
    return text;
}

std::vector<std::string> JapaneseWord::GetLiteralList() const {
    if (literal.empty()) {
        LOG_ERROR(JapaneseWord, "literal is null or empty");
        return {};
    }
    std::vector<std::string> elements;
    for (char32_t c : engine::Utf::CodePoints(literal)) {
        // A mark at the very start has no character to join and becomes an element of its own.
        if (!elements.empty() && IsCombining(c)) {
            elements.back() += engine::Utf::FromCodePoint(c);
        } else {
            elements.push_back(engine::Utf::FromCodePoint(c));
        }
    }
    return elements;
}

bool JapaneseWord::IsMatchingPronunciation(
    const std::vector<std::string>& candidatePronunciations) const {
    const auto romaji = [](std::string_view text) {
        // toRomaji writes katakana in upper case, so lowering it lets the same reading match in
        // either script.
        return AsciiCase::ToLower(Trim(JapaneseString::toRomaji(text)));
    };
    for (const std::string& raw : candidatePronunciations) {
        // Digits become kanji numerals before any comparison, so a candidate written with 3 can
        // match a literal written with 三.
        const std::string candidate = SubstituteNumber(raw);
        if (candidate == literal) {
            return true;
        }
        const std::string candidateRomaji = romaji(candidate);
        for (const std::string& pronunciation : pronunciations) {
            const std::string readable = StringUtility::CreateJapaneseReadableString(pronunciation);
            if (candidate == readable ||
                candidateRomaji == AsciiCase::ToLower(JapaneseString::toRomaji(readable))) {
                return true;
            }
        }
    }
    return false;
}

std::string JapaneseWord::SubstituteNumber(std::string_view text) {
    std::string out(text);
    // The order matters: longer numbers come first, or "1000" would lose its 1 to 一 before 千 could
    // match. Other numbers are replaced digit by digit, so "13" gives 一三.
    static const std::pair<std::string_view, std::string_view> numerals[] = {
        {"1,000", "千"}, {"1000", "千"}, {"100", "百"}, {"10", "十"}, {"9", "九"},
        {"8", "八"},     {"7", "七"},    {"6", "六"},   {"5", "五"},  {"4", "四"},
        {"3", "三"},     {"2", "二"},    {"1", "一"}};
    for (const auto& [digits, numeral] : numerals) {
        ReplaceAll(out, digits, numeral);
    }
    return out;
}

std::string JapaneseWord::GetLanguageCodeFromRawDefs(std::string_view) {
    return InterfaceCode();
}

std::string JapaneseWord::RemoveLanguageCodeFromRawDefs(std::string_view rawDefs) {
    const bool marked =
        rawDefs.ends_with("[sp]") || rawDefs.ends_with("[fr]") || rawDefs.ends_with("[en]");
    if (InterfaceCode() != "en" && marked) {
        // Each of the three marks is four bytes long, hence the fixed cut. With the interface in
        // English the mark is left in place.
        return std::string(rawDefs.substr(0, rawDefs.size() - 4));
    }
    return std::string(rawDefs);
}

void JapaneseWord::Diagnostic(std::string_view state, bool diagOverride) {
    if (!diagOverride && !useStopwatch) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // The logged time belongs to the state named in the previous call, so each call closes one
    // stage and opens the next. The first call after a reset has nothing to measure and only
    // starts the clock.
    if (sw) {
        LOG(JapaneseWord, "swState={}; time={}", swState,
            std::chrono::duration<double, std::milli>(now - *sw).count());
    }
    sw = now;
    swState = state;
}

// These values must match the initialisers in the header, or a reset would differ from a fresh
// start.
void JapaneseWord::ResetClassState() {
    sw.reset();
    swState = "START";
    useStopwatch = false;
}

// The constant exists for the side effect of its initialiser, which registers the reset during
// static initialisation.
const bool resetRegistered =
    engine::ClassState::Register("JapaneseWord", &JapaneseWord::ResetClassState);

}  // namespace zorvane
