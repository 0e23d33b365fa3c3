#pragma once

#include "engine/core/Routine.h"
#include "src/language/Kanji.h"
#include "src/language/OrderedMap.h"
#include "src/language/PrimeKey.h"
#include "src/language/TextRows.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Behaviour;
}

namespace zorvane {

// Readers of the tab-separated tables of the language data. A table is one text: lines split at
// single line feeds (a carriage return stays in the last column), columns at tabs. Each reader
// is one pass and returns a fresh table whose keys iterate in first-insertion order.
class TextDataLoader {
  public:
    using Row = std::vector<std::string>;
    // A table text shared by the word tables whose rows view it.
    using SharedText = std::shared_ptr<const std::string>;
    // Word rows view their lines in the table's own copy of the text, so the large word files
    // are held once and their rows cost no allocation. Tables of other views into those texts
    // keep them the same way.
    template <typename K, typename V = TextRows>
    class WordRows : public OrderedMap<K, V> {
      public:
        // Keeps a text alive for the rows read from it (a table filled twice keeps both).
        void Keep(SharedText text) { texts.push_back(std::move(text)); }
        const std::vector<SharedText>& Texts() const { return texts; }

      private:
        std::vector<SharedText> texts;
    };
    using RowTable = OrderedMap<int, Row>;
    using IndexTable = OrderedMap<int, int>;
    using SingletonTable = OrderedMap<int, std::string>;
    using ReverseTable = OrderedMap<char16_t, int>;
    // Hashed by the numbers of the key, so that a PrimeKey finds its entry directly.
    using ReversePrimeTable =
        OrderedMap<std::string, std::vector<int>, PrimeKey::Hash, PrimeKey::Equal>;
    using WordTable = WordRows<std::string>;
    using WordTableByHI = WordRows<int>;
    using AllWordsTable = OrderedMap<int, std::vector<std::string>>;
    using LessonTable = OrderedMap<int, std::vector<int>>;
    using TextRowTable = OrderedMap<std::string, Row>;
    using TextKeysTable = OrderedMap<std::string, std::vector<std::string>>;

    // Rows by the integer in column 0; lines without one are skipped, a later key replaces the
    // row but keeps its place. Enciphered text is first deciphered under "tables.password".
    static RowTable ConvertTextToDictionary(std::string_view text, bool isEncrypted);
    // Pairs of integers; a column that does not parse (or is absent) counts as 0.
    static IndexTable ConvertIndexes(std::string_view text, int indexColumn = 0,
                                     int valueColumn = 1);
    // Column 1 by the integer in column 0, shaped for display when checkRTL and the interface
    // language is Arabic.
    static SingletonTable ConvertTextToSingletonDictionary(std::string_view text, bool checkRTL);
    // The first UTF-16 unit of column 1 -> the row's key; the first row of a literal wins.
    static ReverseTable GetReverseDic(const RowTable& rowTable);
    // The prime key (columns 2.. joined with ",", a leading "0" replaced by the index) -> the
    // indices that share it, in table order.
    static ReversePrimeTable CreateReversePrimeDic(const RowTable& primeTable);
    // Two tables keyed by text: each whole row joined with "," -> the keys of the rows that
    // join to it, those of primeDic first.
    static TextKeysTable CreateReversePrimeDic(const TextRowTable& primeDic,
                                               const TextRowTable& nsprimeDic);
    // Rows by trimmed column 0, the senses of a word in file order; no line is skipped.
    static WordTable CreateWordDictionary(std::string_view text, bool useComma = false);
    static WordTable CreateWordDictionary(SharedText text);
    // Rows by the highest kanji index: column 1 of a four-column line, column 2 of a longer one.
    static WordTableByHI CreateWordDictionaryByHI(std::string_view text);
    static WordTableByHI CreateWordDictionaryByHI(SharedText text);
    // A copy of the text that tables read from it can share.
    static SharedText Share(std::string_view text) {
        return std::make_shared<const std::string>(text);
    }
    // The same without copying a text the caller gives up.
    static SharedText Share(std::string&& text) {
        return std::make_shared<const std::string>(std::move(text));
    }
    // The tables of CreateWordDictionary and CreateWordDictionaryByHI in one pass over the text.
    static void CreateWordDictionaryAndByHI(SharedText text, WordTable& wordDic,
                                            WordTableByHI& wordDicByHI);
    // Both word tables in one pass (the literal key untrimmed).
    static void CreateWordDictionaries(std::string_view text, WordTable& wordDic,
                                       WordTableByHI& wordDicByHI);
    // Kanji index -> the comma-separated literals of column 1.
    static AllWordsTable CreateAllWordsDictionaryByHI(std::string_view text);
    // Lesson number -> the first kanji index and as many consecutive ones as column 1 has items.
    static LessonTable ParseRTKLessonFile(std::string_view text);

    // Rows by the integer in column 4; a line without one is logged and skipped.
    static WordTableByHI CreateWordDictionaryByIndex(std::string_view text);
    // The all-words table of a key that must parse; other lines are logged and skipped.
    static AllWordsTable CreateAllWordsDictionaryByIndex(std::string_view text);

    // Frame-sliced forms of the three readers above, run as a step routine on starter: after
    // every line whose running number leaves slice - 1 over the slice size (10,000 lines for
    // the word forms, 1,000 for the all-words form) they wait for the next frame. The table
    // goes to the callback once, at the end; a routine stopped with its starter delivers none.
    using WordTableCallback = std::function<void(WordTable)>;
    using WordTableByHICallback = std::function<void(WordTableByHI)>;
    using AllWordsTableCallback = std::function<void(AllWordsTable)>;
    static engine::RoutineHandle CreateWordDictionaryByIndex_Async(engine::Behaviour& starter,
                                                                   std::string text,
                                                                   WordTableByHICallback callback);
    static engine::RoutineHandle CreateWordDictionary_Async(engine::Behaviour& starter,
                                                            std::string text,
                                                            WordTableCallback callback);
    static engine::RoutineHandle CreateAllWordsDictionaryByIndex_Async(
        engine::Behaviour& starter, std::string text, AllWordsTableCallback callback);

    static std::vector<Row> ImportTSV(std::string_view text, bool hasHeader);
    static std::vector<std::string> ExtractColumn(std::string_view text, int colIndex);
    // The distinct kanji among the characters of the text, in text order (an empty kanji, one
    // the tables lack, equals nothing, so each of those is listed).
    static std::vector<Kanji> ExtractKanjiFromMixedText(std::string_view text);

    // The highest-kanji-index column of a word row of columnCount columns.
    static int HighestIndexColumn(size_t columnCount) { return columnCount >= 5 ? 2 : 1; }
};

// Equality of text arrays: the same array, or both present with equal elements in order. The
// hash starts at 17 and folds each element as hash * 23 + its hash.
struct StringArrayComparer {
    static bool Equals(const TextDataLoader::Row* x, const TextDataLoader::Row* y);
    static size_t GetHashCode(const TextDataLoader::Row& row);

    // As the hash and equality of an unordered container of rows.
    size_t operator()(const TextDataLoader::Row& row) const { return GetHashCode(row); }
    bool operator()(const TextDataLoader::Row& x, const TextDataLoader::Row& y) const {
        return Equals(&x, &y);
    }
};

}  // namespace zorvane
