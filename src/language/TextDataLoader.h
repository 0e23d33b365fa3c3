#pragma once

#include "src/language/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Readers of the tab-separated tables of the language data. A table is one text: lines split at
// single line feeds (a carriage return stays in the last column), columns at tabs. Each reader
// is one pass and returns a fresh table whose keys iterate in first-insertion order.
class TextDataLoader {
  public:
    using Row = std::vector<std::string>;
    using RowTable = OrderedMap<int, Row>;
    using IndexTable = OrderedMap<int, int>;
    using SingletonTable = OrderedMap<int, std::string>;
    using ReverseTable = OrderedMap<char16_t, int>;
    using ReversePrimeTable = OrderedMap<std::string, std::vector<int>>;
    using WordTable = OrderedMap<std::string, std::vector<Row>>;
    using WordTableByHI = OrderedMap<int, std::vector<Row>>;
    using AllWordsTable = OrderedMap<int, std::vector<std::string>>;
    using LessonTable = OrderedMap<int, std::vector<int>>;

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
    // Rows by trimmed column 0, the senses of a word in file order; no line is skipped.
    static WordTable CreateWordDictionary(std::string_view text, bool useComma = false);
    // Rows by the highest kanji index: column 1 of a four-column line, column 2 of a longer one.
    static WordTableByHI CreateWordDictionaryByHI(std::string_view text);
    // Both word tables in one pass (the literal key untrimmed).
    static void CreateWordDictionaries(std::string_view text, WordTable& wordDic,
                                       WordTableByHI& wordDicByHI);
    // Kanji index -> the comma-separated literals of column 1.
    static AllWordsTable CreateAllWordsDictionaryByHI(std::string_view text);
    // Lesson number -> the first kanji index and as many consecutive ones as column 1 has items.
    static LessonTable ParseRTKLessonFile(std::string_view text);

    static std::vector<Row> ImportTSV(std::string_view text, bool hasHeader);
    static std::vector<std::string> ExtractColumn(std::string_view text, int colIndex);

    // The highest-kanji-index column of a word row of columnCount columns.
    static int HighestIndexColumn(size_t columnCount) { return columnCount >= 5 ? 2 : 1; }
};

}  // namespace zorvane
