#pragma once

#include "src/devtools/DataToolOutput.h"
#include "src/language/Kanji.h"
#include "src/language/OrderedMap.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

class JapaneseWord;

// Writes the reading table again from the loaded kanji tables and word dictionary: for every
// standalone kanji the readings of the kanji as a word of its own first, then the others by the
// number of dictionary words that use them; readings no word uses are left out as long as some
// reading is used.
class ReadingUpdater {
  public:
    // Reading -> words using it, in the order the readings were entered (part of the output).
    using ReadingCounts = OrderedMap<std::string, int>;
    using FileDic = OrderedMap<std::string, std::vector<std::string>>;

    explicit ReadingUpdater(DataToolOutput output, std::string readingUpdateFile = {})
        : output(std::move(output)), readingUpdateFile(std::move(readingUpdateFile)) {}

    // Writes "Reading_Culled_StandaloneWords_orig_new.txt"; the text written is returned.
    std::string UpdateReadings() const;
    // The reading line of every kanji 1..2200, each followed by a line feed.
    static std::string CulledReadings();
    static std::string OrganizeReadings(const Kanji& k);
    // Writes "NewMeaning.txt": the readings of readingUpdateFile in reading-table form.
    std::string AStart() const;
    // A diagnostic line: the variants of every reading and the words they match.
    static std::string WordCheck(const Kanji& k);

    static FileDic MakeFileDic(std::string_view text);
    static std::vector<std::string> GetKana(const std::vector<std::string>& line, bool isRaw);
    static std::vector<std::string> GetRawKana(const Kanji& k);
    static std::vector<std::string> SortByLength(std::vector<std::string> e);
    static std::vector<std::string> GetMuddiedKana(std::string_view kana);
    static std::string CreateReadingLine(const ReadingCounts& hiraganaReadings,
                                         const ReadingCounts& katakanaReadings);
    // The entry with the greatest count, the first among equals; ("", 0) for an empty map.
    static std::pair<std::string, int> GetDicMax(const ReadingCounts& dic);

  private:
    // A word's pronunciations as hiragana kana, computed once per kanji.
    struct WordKana {
        const JapaneseWord* word;
        std::vector<std::string> kana;
    };
    static std::vector<WordKana> WordsOf(const Kanji& k);
    // Matches of the variants of one undotted reading over the words not yet counted (by
    // position in `words`); a word that matches is counted from then on.
    static int CountMatches(std::string_view reading, const std::vector<WordKana>& words,
                            std::vector<bool>& counted);

    DataToolOutput output;
    std::string readingUpdateFile;
};

}  // namespace zorvane
