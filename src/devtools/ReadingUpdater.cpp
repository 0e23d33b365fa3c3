/*
 * Builds reading tables, one line per kanji, ordered by how much the dictionary uses each reading.
 * The main path takes a kanji's listed readings longest first, collects the kana of the words
 * containing it, lets the readings claim those words one after another, and turns the counts into
 * a line. The claims live in a vector shared by successive counting calls, so the order of the
 * readings affects the result. A second path skips the counting and reformats readings from a
 * supplied text, falling back to the loaded ones for a kanji the text lacks.
 */
#include "src/devtools/ReadingUpdater.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"
#include "src/language/JapaneseString.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"

#include <algorithm>

namespace zorvane {

namespace {

using ReadingReturnType = Kanji::ReadingReturnType;
using ReadingAmountType = Kanji::ReadingAmountType;
using ReadingKanaType = Kanji::ReadingKanaType;

// Starting count of a reading the kanji has as a word of its own. Word matches are added on top,
// so 1000 + 3 sorts ahead of a reading with 12 matches; the lead holds while ordinary counts stay
// below this number.
constexpr int ownWordCount = 1000;

std::string FirstField(std::string_view text) {
    return DataText::Split(text, " ").front();
}

std::string Trimmed(std::string_view text) {
    return std::string(DataText::Trim(text));
}

// Listed readings can carry dots and hyphens that word pronunciations are not expected to contain,
// so they go before matching: "た.べる" becomes "たべる".
std::string WithoutMarks(std::string_view reading) {
    return DataText::ReplaceAll(DataText::ReplaceAll(std::string(reading), ".", ""), "-", "");
}

std::string ReadingItem(std::string_view reading) {
    return std::string(reading) + " (" + JapaneseString::toRomaji(reading) + ")";
}

std::string AllReadings(const Kanji& k) {
    return k
        .GetReading(ReadingReturnType::ROMAJI_AND_KANA, ReadingAmountType::ALL_READINGS,
                    ReadingKanaType::DEFAULT)
        .value_or("");
}

}  // namespace

std::string ReadingUpdater::UpdateReadings() const {
    std::string text = CulledReadings();
    output.Write("Reading_Culled_StandaloneWords_orig_new.txt", text);
    return text;
}

// Kanji indexes start at 1 and the maximum is itself a valid index, hence the inclusive bound.
std::string ReadingUpdater::CulledReadings() {
    std::string text;
    for (int index = 1; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
        text += OrganizeReadings(Kanji(index)) + "\n";
    }
    return text;
}

// The position of a word in the result is its identity for the counted flags, so the list must not
// be reordered between counting calls. Kana are stored as hiragana because the matching also
// converts its side, which lets either script match.
std::vector<ReadingUpdater::WordKana> ReadingUpdater::WordsOf(const Kanji& k) {
    std::vector<WordKana> words;
    for (const JapaneseWordControl::WordPtr& word : k.GetWordsContainingThisKanji(1)) {
        WordKana entry{word.get(), {}};
        for (const std::string& pronunciation : word->GetPronunciations()) {
            entry.kana.push_back(JapaneseString::toHiragana(FirstField(pronunciation)));
        }
        words.push_back(std::move(entry));
    }
    return words;
}

// A reading matches when one of its variants occurs anywhere inside a pronunciation. The flags
// must have one element per word and carry over from call to call: a word claimed by an earlier
// reading is skipped for later ones. An empty reading has no variants and gives 0.
int ReadingUpdater::CountMatches(std::string_view reading, const std::vector<WordKana>& words,
                                 std::vector<bool>& counted) {
    int count = 0;
    for (const std::string& variant : GetMuddiedKana(reading)) {
        const std::string wanted = JapaneseString::toHiragana(variant);
        for (size_t w = 0; w < words.size(); ++w) {
            // Tested before the pronunciations, not between them. With "に" wanted, a word read
            // "にほん" and "にっぽん" adds 2 here, and the next variant then skips it.
            if (counted[w]) {
                continue;
            }
            // Every pronunciation is tested, so a word read two matching ways counts twice.
            for (const std::string& kana : words[w].kana) {
                if (DataText::Contains(kana, wanted)) {
                    ++count;
                    counted[w] = true;
                }
            }
        }
    }
    return count;
}

// Longest readings come first so that a word containing "たべる" is claimed by that reading before
// the shorter "た" is tried. The kanji's own word must be handled before the general loop, because
// entering a reading again does not replace its count.
std::string ReadingUpdater::OrganizeReadings(const Kanji& k) {
    const std::vector<std::string> readings = SortByLength(GetRawKana(k));
    const std::vector<WordKana> words = WordsOf(k);
    std::vector<bool> counted(words.size(), false);
    ReadingCounts hiragana, katakana;

    // The kanji's readings as a word of its own lead. A reading entered twice keeps its first
    // count.
    if (const JapaneseWordControl::WordPtr own =
            JapaneseWordControl::CreateNewJapaneseWord(DataText::Trim(k.Literal()))) {
        for (const std::string& pronunciation : own->GetPronunciations()) {
            std::string p0 = FirstField(pronunciation);
            // Pure katakana turns into hiragana to be comparable with the listed readings, which
            // are converted below; a pronunciation with the long mark stays as it is.
            if (JapaneseString::isKatakana(p0) && !DataText::Contains(p0, "ー")) {
                p0 = JapaneseString::toHiragana(p0);
            }
            const std::string spoken = Trimmed(p0);
            bool matched = false;
            for (const std::string& r : readings) {
                if (Trimmed(JapaneseString::toHiragana(r)) != spoken) {
                    continue;
                }
                matched = true;
                // The script of the listed reading picks the map and the spelling of the key. A
                // spoken "すい" that is listed as "スイ" is entered as "スイ", so the matches counted
                // later add to the same entry.
                if (JapaneseString::hasKatakana(r)) {
                    katakana.Emplace(Trimmed(JapaneseString::toKatakana(p0)), ownWordCount);
                } else {
                    hiragana.Emplace(spoken, ownWordCount);
                }
            }
            // A spoken reading absent from the list is still output, among the hiragana ones.
            if (!matched) {
                hiragana.Emplace(spoken, ownWordCount);
            }
        }
    }

    for (const std::string& r : readings) {
        const std::string s = WithoutMarks(r);
        const bool isHiragana = JapaneseString::hasHiragana(s);
        // Readings are entered with 0 before counting so that they remain available when no
        // reading is used at all. One that mixes both scripts enters both maps, but its matches go
        // to the hiragana map.
        if (isHiragana) {
            hiragana.Emplace(Trimmed(r), 0);
        }
        if (JapaneseString::hasKatakana(s)) {
            katakana.Emplace(Trimmed(r), 0);
        }
        const int matches = CountMatches(s, words, counted);
        if (matches > 0) {
            (isHiragana ? hiragana : katakana)[Trimmed(r)] += matches;
        }
    }
    return std::to_string(k.Index()) + "\t" + CreateReadingLine(hiragana, katakana);
}

// Uses the same order and shared flags as OrganizeReadings but leaves out the bonus for the
// kanji's own word, so the numbers are plain matches. Each reading adds a piece of the form
// {variants}:count; to the line.
std::string ReadingUpdater::WordCheck(const Kanji& k) {
    const std::vector<WordKana> words = WordsOf(k);
    std::vector<bool> counted(words.size(), false);
    std::string line = k.Literal() + "\t";
    for (const std::string& r : SortByLength(GetRawKana(k))) {
        const std::string s = WithoutMarks(r);
        line += "{" + DataText::Join(GetMuddiedKana(s), ",") +
                "}:" + std::to_string(CountMatches(s, words, counted)) + ";";
    }
    return line;
}

std::vector<std::string> ReadingUpdater::GetRawKana(const Kanji& k) {
    std::vector<std::string> kana;
    for (const std::string& item : DataText::Split(AllReadings(k), ",")) {
        // Trimming comes first because the space after a comma would otherwise stand before the
        // kana and upset the split at spaces. Dots and hyphens are kept here.
        kana.push_back(FirstField(DataText::Trim(item)));
    }
    return kana;
}

// Length is counted in code points, since kana take three bytes in UTF-8 and a dot one. Marks
// count too: "た.べる" has length 4. Equal lengths keep their listed order.
std::vector<std::string> ReadingUpdater::SortByLength(std::vector<std::string> e) {
    std::stable_sort(e.begin(), e.end(), [](const std::string& a, const std::string& b) {
        return engine::Utf::CodePoints(a).size() > engine::Utf::CodePoints(b).size();
    });
    return e;
}

// Swaps the first kana for its voiced versions and keeps the rest, because a reading's first sound
// can change inside a compound, as "かみ" does in "てがみ". The work is done in hiragana; pure katakana
// input is converted back at the end.
std::vector<std::string> ReadingUpdater::GetMuddiedKana(std::string_view kana) {
    const std::string hiragana = JapaneseString::toHiragana(kana);
    const std::vector<char32_t> points = engine::Utf::CodePoints(hiragana);
    if (points.empty()) {
        return {};
    }
    const std::string first = engine::Utf::FromCodePoint(points.front());
    const std::string rest = hiragana.substr(first.size());
    const bool wasKatakana = JapaneseString::isKatakana(kana);
    std::vector<std::string> variants;
    for (const std::string& start : JapaneseString::GetVoicedVersions(first)) {
        variants.push_back(wasKatakana ? JapaneseString::toKatakana(start + rest) : start + rest);
    }
    return variants;
}

std::pair<std::string, int> ReadingUpdater::GetDicMax(const ReadingCounts& dic) {
    std::pair<std::string, int> best{"", 0};
    bool any = false;
    for (const auto& [reading, count] : dic) {
        // The flag admits the first entry even at count 0, so a map of zeros yields its first
        // reading and not the empty name.
        if (!any || count > best.second) {
            best = {reading, count};
            any = true;
        }
    }
    return best;
}

// Counts of みず 1003, スイ 12 and a third reading 0 give "みず (mizu), スイ (sui)". If all counts are 0,
// every reading is listed in the order entered; two empty maps give an empty line.
std::string ReadingUpdater::CreateReadingLine(const ReadingCounts& hiraganaReadings,
                                              const ReadingCounts& katakanaReadings) {
    std::vector<std::pair<std::string, int>> entries(hiraganaReadings.begin(),
                                                     hiraganaReadings.end());
    for (const auto& entry : katakanaReadings) {
        // A reading present in both maps appears once, with its hiragana count.
        if (!hiraganaReadings.Contains(entry.first)) {
            entries.push_back(entry);
        }
    }
    const bool noneUsed =
        GetDicMax(hiraganaReadings).second == 0 && GetDicMax(katakanaReadings).second == 0;
    if (!noneUsed) {
        // Equal counts keep their order: hiragana first, each in the order entered.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
    }
    std::vector<std::string> items;
    for (const auto& [reading, count] : entries) {
        if (noneUsed || count > 0) {
            items.push_back(ReadingItem(reading));
        }
    }
    return DataText::Join(items, ", ");
}

ReadingUpdater::FileDic ReadingUpdater::MakeFileDic(std::string_view text) {
    FileDic dic;
    for (const std::string& line : DataText::Split(text, "\n")) {
        // The key field stays in the stored list too; GetKana later drops it because a kanji
        // contains no kana.
        std::vector<std::string> fields = DataText::Split(line, " ");
        // A second line for the same kanji is ignored.
        dic.Emplace(fields.front(), std::move(fields));
    }
    return dic;
}

// Two passes put fields containing hiragana ahead of the katakana ones: "水 スイ みず" gives みず, then
// スイ. The second pass excludes mixed fields, which the first has already taken.
std::vector<std::string> ReadingUpdater::GetKana(const std::vector<std::string>& line, bool isRaw) {
    std::vector<std::string> kana;
    const auto add = [&](const std::string& field) {
        kana.push_back(isRaw ? field : ReadingItem(field));
    };
    for (const std::string& field : line) {
        if (JapaneseString::hasHiragana(field)) {
            add(field);
        }
    }
    for (const std::string& field : line) {
        if (JapaneseString::hasKatakana(field) && !JapaneseString::hasHiragana(field)) {
            add(field);
        }
    }
    return kana;
}

std::string ReadingUpdater::AStart() const {
    const FileDic dic = MakeFileDic(readingUpdateFile);
    std::string text;
    for (int index = 1; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
        const Kanji k(index);
        const std::vector<char32_t> points = engine::Utf::CodePoints(k.Literal());
        // The lookup uses just the first code point of the literal, so the lines of the update
        // text must begin with a single character followed by a space.
        const std::string key = points.empty() ? "" : engine::Utf::FromCodePoint(points.front());
        std::string readings;
        if (const std::vector<std::string>* fields = dic.Find(key)) {
            readings = DataText::Join(GetKana(*fields, false), ", ");
        } else {
            LOG(ReadingUpdater, "{} not found", key);
            readings = AllReadings(k);
        }
        text += std::to_string(index) + "\t" + readings;
        // Line feeds separate the lines here, with none after the last, unlike in CulledReadings.
        text += index < KanjiControl::MAX_KANJI_INDEX ? "\n" : "";
    }
    LOG(ReadingUpdater, "{}", text);
    output.Write("NewMeaning.txt", text);
    return text;
}

}  // namespace zorvane
