/*
 * Turns tab-separated text into lookup tables, mostly keyed by an integer or a literal found in
 * each line. The readers share one path: a text is walked line by line, the line is split into
 * columns, and the key column is parsed before anything is filed. Word tables hold rows made from
 * lines of a shared text, which is handed to the table with Keep before the first row goes in. The
 * _Async readers use the same per-line helpers inside a routine that spreads the work over frames.
 * Lines without a usable key are skipped in most readers, with or without a log entry, while
 * ConvertIndexes reads them as 0.
 */
#include "src/language/TextDataLoader.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/store/Settings.h"
#include "src/language/AES.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/Format.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/LocalizationController.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace zorvane {
namespace {

// Calls visit(line) for every "\n"-separated line, the empty last one included.
template <typename Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    TextSplit::ForEach(text, '\n', std::forward<Visit>(visit));
}

// Room for one key per line, so a big word file fills its table without rehashing.
template <typename Table>
void ReserveLines(Table& table, std::string_view text) {
    // Starts at one because the text after the last line feed is a line too: "a\nb" has one feed
    // and two lines.
    size_t lines = 1;
    for (size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', end + 1)) {
        ++lines;
    }
    table.Reserve(lines);
}

// The columns of a line as views into it; the vector is reused from line to line.
void SplitColumns(std::string_view line, std::vector<std::string_view>& columns,
                  char separator = '\t') {
    TextSplit::Into(line, separator, columns);
}

TextDataLoader::Row MakeRow(const std::vector<std::string_view>& columns) {
    TextDataLoader::Row row;
    row.reserve(columns.size());
    for (std::string_view column : columns) {
        row.emplace_back(column);
    }
    return row;
}

std::optional<int> ColumnInt(const std::vector<std::string_view>& columns, size_t column) {
    // A missing column and one that is no integer give the same empty result, so callers need a
    // single test for both.
    return column < columns.size() ? Format::ParseInt(columns[column]) : std::nullopt;
}

void LogPartialDownload(std::string_view reader, std::string_view line) {
    LOG_ERROR(TextDataLoader,
              "[{}] Parsing '{}' for int failed. Fix on server or have user reinstall due to "
              "partial download!",
              reader, line);
}

std::optional<int> ColumnInt(const TextRow& row, size_t column) {
    return column < row.size() ? Format::ParseInt(row[column]) : std::nullopt;
}

// The senses filed under key, the list made on first use (one hash lookup either way).
template <typename Table, typename Key>
TextRows& SensesOf(Table& table, const Key& key) {
    return table.Emplace(key, TextRows()).first->second;
}

// One line of a word dictionary by literal: the row under its trimmed column 0.
void AddWordRow(TextDataLoader::WordTable& table, const TextRow& row) {
    // Only the key is trimmed; the row is filed with its columns as they were read. Lines with
    // equal keys add to one list in file order.
    SensesOf(table, WhiteSpace::Trim(row[0])).push_back(row);
}
void AddWordLine(TextDataLoader::WordTable& table, std::string_view line) {
    AddWordRow(table, TextRow(line));
}

// One line of a word dictionary by highest kanji index, by the row's form.
void AddByHIRow(TextDataLoader::WordTableByHI& table, const TextRow& row) {
    // The key column depends on how many columns the row has, so the width is passed along and
    // rows of different forms can stand in one file.
    if (const auto key = ColumnInt(row, TextDataLoader::HighestIndexColumn(row.size()))) {
        SensesOf(table, *key).push_back(row);
    } else {
        LogPartialDownload("CreateWordDictionaryByHI(TextAsset wordTextFile)", row.Line());
    }
}
void AddByHILine(TextDataLoader::WordTableByHI& table, std::string_view line) {
    AddByHIRow(table, TextRow(line));
}

// One line of a word dictionary by index: the row under the integer of column 4.
void AddByIndexLine(TextDataLoader::WordTableByHI& table, std::string_view line) {
    const TextRow row(line);
    if (const auto key = ColumnInt(row, 4)) {
        SensesOf(table, *key).push_back(row);
    } else {
        LOG_ERROR(TextDataLoader, "word line without an index in column 4 skipped: '{}'", line);
    }
}

// Reads every line of the table's own text with addLine(table, line).
template <typename Table, typename AddLine>
Table WordTableOver(TextDataLoader::SharedText text, AddLine addLine) {
    Table table;
    table.Keep(text);
    // The lines are taken from *text, the same string that was just handed to Keep, and not from a
    // copy that would end with this call.
    ForEachLine(*text, [&](std::string_view line) { addLine(table, line); });
    return table;
}

// One line of an all-words table: the comma-separated literals of column 1 under the key.
// columns is the caller's buffer, reused from line to line.
void AddAllWordsLine(TextDataLoader::AllWordsTable& table, std::vector<std::string_view>& columns,
                     std::string_view line, std::string_view reader) {
    SplitColumns(line, columns);
    const auto key = ColumnInt(columns, 0);
    // Both columns are checked before column 1 is touched, so a line with a key alone is logged
    // and left out.
    if (!key || columns.size() < 2) {
        LogPartialDownload(reader, line);
        return;
    }
    std::vector<std::string_view> items;
    SplitColumns(columns[1], items, ',');
    // The items are copied into strings of their own, so an all-words table doesn't depend on the
    // text after reading. Emplace reports false when the key is already there.
    if (!table.Emplace(*key, std::vector<std::string>(items.begin(), items.end())).second) {
        LOG_WARNING(TextDataLoader, "all-words index {} occurs again; the first line is kept",
                    *key);
    }
}

constexpr std::string_view allWordsByHI =
    "CreateAllWordsDictionaryByHI(TextAsset allWordsTextFile)";
constexpr std::string_view allWordsByIndex =
    "CreateAllWordsDictionaryByIndex(TextAsset allWordsTextFile)";

TextDataLoader::AllWordsTable ReadAllWords(std::string_view text, std::string_view reader) {
    TextDataLoader::AllWordsTable table;
    std::vector<std::string_view> columns;
    ForEachLine(text,
                [&](std::string_view line) { AddAllWordsLine(table, columns, line, reader); });
    return table;
}

// Reads the lines of text into a table with addLine(table, line), waiting for the next frame
// after every line whose running number leaves slice - 1 over slice, then logs the count under
// name and hands the table over.
template <typename Table, typename AddLine>
engine::Routine SlicedReader(std::string owned, size_t slice, std::string_view name,
                             AddLine addLine, std::function<void(Table)> callback) {
    // The text moves to its final place before any view of it is taken. Moving a short string
    // relocates its characters, so a view made earlier could dangle. The coroutine holds this
    // pointer across its waits, which keeps text valid from frame to frame.
    const TextDataLoader::SharedText shared = std::make_shared<const std::string>(std::move(owned));
    const std::string_view text = *shared;
    Table table;
    // Only tables that have a Keep member take a share of the text. The others must copy what they
    // need in addLine, because shared ends with the routine.
    if constexpr (requires { table.Keep(shared); }) {
        table.Keep(shared);
    }
    size_t count = 0;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        addLine(table, line);
        ++count;
        // The last line leaves the loop before the wait below, so the callback follows in the same
        // frame. An empty text still passes one empty line to addLine and counts 1.
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
        if (count % slice == slice - 1) {
            co_await engine::NextFrame();
        }
    }
    LOG(TextDataLoader, "[{}] Count={}", name, count);
    // The table is moved out, so the callback receives it whole and exactly once per completed
    // run. The callback must hold a function, as calling an empty std::function throws.
    callback(std::move(table));
}

}  // namespace

TextDataLoader::RowTable TextDataLoader::ConvertTextToDictionary(std::string_view text,
                                                                 bool isEncrypted) {
    // Declared outside the branch because text views it after deciphering, and the loop below
    // still reads through that view.
    std::string plain;
    if (isEncrypted) {
        CipherResult result = AES::Decrypt(text, engine::Settings::Get("tables.password"));
        if (!result.ok) {
            LOG_ERROR(TextDataLoader, "an enciphered table does not decipher: {}", result.error);
            // A failed decipherment gives an empty table, so the caller can't tell it from a table
            // without rows except by the log.
            return {};
        }
        plain = std::move(result.text);
        text = plain;
    }
    RowTable table;
    std::vector<std::string_view> columns;
    ForEachLine(text, [&](std::string_view line) {
        SplitColumns(line, columns);
        if (const auto key = ColumnInt(columns, 0)) {
            table.Set(*key, MakeRow(columns));
        }
    });
    return table;
}

TextDataLoader::IndexTable TextDataLoader::ConvertIndexes(std::string_view text, int indexColumn,
                                                          int valueColumn) {
    IndexTable table;
    std::vector<std::string_view> columns;
    ForEachLine(text, [&](std::string_view line) {
        SplitColumns(line, columns);
        // A column that is missing or no integer counts as 0 here, where the other readers drop
        // the line. A negative column number becomes a huge size_t in ColumnInt and so gives 0 as
        // well.
        table.Set(ColumnInt(columns, indexColumn).value_or(0),
                  ColumnInt(columns, valueColumn).value_or(0));
    });
    return table;
}

TextDataLoader::SingletonTable TextDataLoader::ConvertTextToSingletonDictionary(
    std::string_view text, bool checkRTL) {
    // Decided once before the loop, so all lines of a table are treated alike.
    const bool shape = checkRTL && LocalizationController::IsArabic();
    SingletonTable table;
    std::vector<std::string_view> columns;
    ForEachLine(text, [&](std::string_view line) {
        SplitColumns(line, columns);
        const auto key = ColumnInt(columns, 0);
        if (key && columns.size() > 1) {
            table.Set(*key,
                      shape ? ArabicTextFixer::Fix(columns[1], false) : std::string(columns[1]));
        }
    });
    return table;
}

TextDataLoader::ReverseTable TextDataLoader::GetReverseDic(const RowTable& rowTable) {
    ReverseTable table;
    for (const auto& [key, row] : rowTable) {
        // A row needs text in column 1, since its first unit is the key of the reverse table.
        if (row.size() > 1 && !row[1].empty()) {
            table.Emplace(engine::Utf::FirstUnit(row[1]), key);
        }
    }
    return table;
}

TextDataLoader::ReversePrimeTable TextDataLoader::CreateReversePrimeDic(
    const RowTable& primeTable) {
    ReversePrimeTable table;
    table.Reserve(primeTable.Count());
    std::string primeKey;
    for (const auto& [index, row] : primeTable) {
        primeKey.clear();
        for (size_t column = 2; column < row.size(); ++column) {
            primeKey += column > 2 ? "," : "";
            // A "0" in column 2 stands for the row's own index. Index 7 with "0" there and nothing
            // after it gets the key "7", while columns "3" and "4" give "3,4". A "0" in a later
            // column stays as it is, and a row of fewer than three columns gives an empty key.
            primeKey += column == 2 && row[column] == "0" ? std::to_string(index) : row[column];
        }
        // Different indices can have the same parts, so each key holds a list of indices and not a
        // single one.
        table[std::string(WhiteSpace::Trim(primeKey))].push_back(index);
    }
    return table;
}

TextDataLoader::TextKeysTable TextDataLoader::CreateReversePrimeDic(
    const TextRowTable& primeDic, const TextRowTable& nsprimeDic) {
    TextKeysTable table;
    std::string rowKey;
    // The order matters for rows found in both tables: keys from primeDic come before those from
    // nsprimeDic in the shared list. Unlike the overload above, this one joins the columns from 0
    // on and replaces nothing.
    for (const TextRowTable* source : {&primeDic, &nsprimeDic}) {
        for (const auto& [key, row] : *source) {
            rowKey.clear();
            for (size_t column = 0; column < row.size(); ++column) {
                rowKey += column > 0 ? "," : "";
                rowKey += row[column];
            }
            table[rowKey].push_back(key);
        }
    }
    return table;
}

TextDataLoader::WordTable TextDataLoader::CreateWordDictionary(std::string_view text, bool) {
    // The caller's view may end after this call, so the text is first put into shared ownership
    // that the table can keep. The flag has no effect.
    return CreateWordDictionary(Share(text));
}

TextDataLoader::WordTable TextDataLoader::CreateWordDictionary(SharedText text) {
    WordTable table;
    ReserveLines(table, *text);
    table.Keep(text);
    ForEachLine(*text, [&](std::string_view line) { AddWordLine(table, line); });
    return table;
}

TextDataLoader::WordTableByHI TextDataLoader::CreateWordDictionaryByHI(std::string_view text) {
    return CreateWordDictionaryByHI(Share(text));
}

TextDataLoader::WordTableByHI TextDataLoader::CreateWordDictionaryByHI(SharedText text) {
    return WordTableOver<WordTableByHI>(std::move(text), AddByHILine);
}

void TextDataLoader::CreateWordDictionaryAndByHI(SharedText text, WordTable& wordDic,
                                                 WordTableByHI& wordDicByHI) {
    // Both tables are replaced, so nothing from an earlier text remains in them.
    wordDic = {};
    // The reservation comes before the first Prefetch: growing the table while lines wait would
    // move the slots that were fetched for them.
    ReserveLines(wordDic, *text);
    wordDic.Keep(text);
    wordDicByHI = {};
    wordDicByHI.Keep(text);
    // Each line waits a few lines between its hash and its insert (in file order still), so
    // the slot it probes first is fetched while the lines before it go in.
    struct Waiting {
        TextRow row;
        // Key and hash are set together from row, and insert passes both to EmplaceHashed, so
        // neither may be changed alone.
        std::string_view key;
        size_t hash = 0;
    };
    constexpr size_t ahead = 8;
    std::array<Waiting, ahead> waiting;
    const auto insert = [&](const Waiting& line) {
        // The lookup takes place here and not when the line starts waiting, so two waiting lines
        // with one key still end in the same list. The row goes into wordDic even if AddByHIRow
        // then finds no index in it.
        wordDic.EmplaceHashed(line.hash, line.key, TextRows()).first->second.push_back(line.row);
        AddByHIRow(wordDicByHI, line.row);
    };
    size_t count = 0;
    ForEachLine(*text, [&](std::string_view line) {
        Waiting& next = waiting[count++ % ahead];
        if (count > ahead) {
            insert(next);
        }
        next.row = TextRow(line);
        next.key = WhiteSpace::Trim(next.row[0]);
        next.hash = WordTable::HashOf(next.key);
        wordDic.Prefetch(next.hash);
    });
    for (size_t i = count > ahead ? count - ahead : 0; i < count; ++i) {
        insert(waiting[i % ahead]);
    }
}

void TextDataLoader::CreateWordDictionaries(std::string_view text, WordTable& wordDic,
                                            WordTableByHI& wordDicByHI) {
    const SharedText shared = Share(text);
    wordDic.Keep(shared);
    wordDicByHI.Keep(shared);
    ForEachLine(*shared, [&](std::string_view line) {
        const TextRow row(line);
        const auto key = ColumnInt(row, HighestIndexColumn(row.size()));
        // The index is tested before either table is touched, so a line without one enters
        // neither. In CreateWordDictionaryAndByHI such a line still enters the table by literal.
        if (!key) {
            LogPartialDownload(
                "CreateWordDictionaries(TextAsset wordTextFile, Dictionary<string, "
                "List<string[]>> wordDic, Dictionary<int, List<string[]>> wordDicByHI)",
                line);
            return;
        }
        SensesOf(wordDic, row[0]).push_back(row);
        SensesOf(wordDicByHI, *key).push_back(row);
    });
}

TextDataLoader::AllWordsTable TextDataLoader::CreateAllWordsDictionaryByHI(std::string_view text) {
    return ReadAllWords(text, allWordsByHI);
}

TextDataLoader::WordTableByHI TextDataLoader::CreateWordDictionaryByIndex(std::string_view text) {
    return WordTableOver<WordTableByHI>(Share(text), AddByIndexLine);
}

TextDataLoader::AllWordsTable TextDataLoader::CreateAllWordsDictionaryByIndex(
    std::string_view text) {
    return ReadAllWords(text, allWordsByIndex);
}

engine::RoutineHandle TextDataLoader::CreateWordDictionaryByIndex_Async(
    engine::Behaviour& starter, std::string text, WordTableByHICallback callback) {
    return starter.StartRoutine(SlicedReader<WordTableByHI>(std::move(text), 10'000,
                                                            "CreateWordDictionaryByIndex_Async",
                                                            AddByIndexLine, std::move(callback)));
}

engine::RoutineHandle TextDataLoader::CreateWordDictionary_Async(engine::Behaviour& starter,
                                                                 std::string text,
                                                                 WordTableCallback callback) {
    return starter.StartRoutine(SlicedReader<WordTable>(
        std::move(text), 10'000, "CreateWordDictionary_Async", AddWordLine, std::move(callback)));
}

engine::RoutineHandle TextDataLoader::CreateAllWordsDictionaryByIndex_Async(
    engine::Behaviour& starter, std::string text, AllWordsTableCallback callback) {
    // The lambda carries its own column buffer, which moves into the routine with it and so lasts
    // across the waits. It is mutable because each line refills that buffer. The slice is a tenth
    // of the one for word lines.
    return starter.StartRoutine(SlicedReader<AllWordsTable>(
        std::move(text), 1'000, "CreateAllWordsDictionaryByIndex_Async",
        [columns = std::vector<std::string_view>()](AllWordsTable& table,
                                                    std::string_view line) mutable {
            AddAllWordsLine(table, columns, line, allWordsByIndex);
        },
        std::move(callback)));
}

TextDataLoader::LessonTable TextDataLoader::ParseRTKLessonFile(std::string_view text) {
    LessonTable table;
    std::vector<std::string_view> columns;
    std::vector<std::string_view> items;
    ForEachLine(text, [&](std::string_view line) {
        SplitColumns(line, columns);
        const auto lesson = ColumnInt(columns, 0);
        if (columns.size() > 1) {
            SplitColumns(columns[1], items, ',');
        }
        // The size is tested again because items still holds the previous line's values when
        // column 1 is missing, and those would pass for this lesson's.
        const auto first = columns.size() > 1 ? ColumnInt(items, 0) : std::nullopt;
        if (!lesson || !first) {
            LOG_WARNING(TextDataLoader, "lesson line skipped: '{}'", line);
            return;
        }
        std::vector<int> indices(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            // Only the first item is read as a number; the others just add to the count. A lesson
            // 4 with "10,11,12" becomes 10, 11, 12, and any three items starting with 10 would
            // give the same.
            indices[i] = *first + static_cast<int>(i);
        }
        if (!table.Emplace(*lesson, std::move(indices)).second) {
            LOG_WARNING(TextDataLoader, "lesson {} occurs again; the first line is kept", *lesson);
        }
    });
    return table;
}

std::vector<TextDataLoader::Row> TextDataLoader::ImportTSV(std::string_view text, bool hasHeader) {
    std::vector<Row> rows;
    std::vector<std::string_view> columns;
    bool skip = hasHeader;
    ForEachLine(text, [&](std::string_view line) {
        // The exchange clears the flag on the first line, so at most that one is dropped. A text
        // with a header and nothing else gives no rows.
        if (!std::exchange(skip, false)) {
            SplitColumns(line, columns);
            rows.push_back(MakeRow(columns));
        }
    });
    return rows;
}

std::vector<std::string> TextDataLoader::ExtractColumn(std::string_view text, int colIndex) {
    std::vector<std::string> values;
    std::vector<std::string_view> columns;
    ForEachLine(text, [&](std::string_view line) {
        SplitColumns(line, columns);
        // A line without the column, or a negative colIndex, gives an empty string and not a gap,
        // so values[i] belongs to line i of the text. The sign is tested before the cast, which
        // would turn -1 into a huge number.
        values.emplace_back(colIndex >= 0 && static_cast<size_t>(colIndex) < columns.size()
                                ? columns[colIndex]
                                : std::string_view());
    });
    return values;
}

}  // namespace zorvane

namespace zorvane {

std::vector<Kanji> TextDataLoader::ExtractKanjiFromMixedText(std::string_view text) {
    std::vector<Kanji> kanji;
    for (char16_t unit : engine::Utf::ToUtf16(text)) {
        if (!JapaneseCharacter::isKanji(unit)) {
            continue;
        }
        Kanji found(engine::Utf::ToUtf8(std::u16string(1, unit)));
        // Keeps the order of first occurrence and drops repeats: "日本日" gives 日 and then 本. The
        // search through the list is linear, so its cost grows with the number of different kanji.
        if (std::find(kanji.begin(), kanji.end(), found) == kanji.end()) {
            kanji.push_back(std::move(found));
        }
    }
    return kanji;
}

bool StringArrayComparer::Equals(const TextDataLoader::Row* x, const TextDataLoader::Row* y) {
    // The pointer test comes first, so two nulls are equal and a row equals itself without
    // comparing its strings. One null against a row is unequal.
    return x == y || (x && y && *x == *y);
}

size_t StringArrayComparer::GetHashCode(const TextDataLoader::Row& row) {
    size_t hash = 17;
    for (const std::string& element : row) {
        // Equal rows get equal hashes, as Equals requires. The multiplication makes the order of
        // elements count, and overflow simply wraps because size_t is unsigned. An empty row gives
        // 17, and a single element with hash h gives 391 + h.
        hash = hash * 23 + std::hash<std::string>()(element);
    }
    return hash;
}

}  // namespace zorvane
