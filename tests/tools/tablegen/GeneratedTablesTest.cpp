/*
 * Checks the generated tables and language files by loading them from the build's data folder with
 * TextDataLoader and comparing them with line counts, known entries and each other. Kanji have the
 * indices 1 to 2200 and components have negative ones; the literal table ties both to characters,
 * so look-ups by character go through the fixture's IndexOf. Many counts and sample entries are
 * pinned, so a change in the source data or the generator may have to be followed here. The data
 * folder must be built before the tests run.
 */
#include "engine/core/Utf.h"
#include "engine/store/Settings.h"
#include "src/devtools/DataText.h"
#include "src/devtools/SourceFile.h"
#include "src/language/AES.h"
#include "src/language/JapaneseString.h"
#include "src/language/TableManifest.h"
#include "src/language/TextDataLoader.h"
#include "tools/tablegen/WordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace zorvane {
namespace {

// The columns of a word-table row as texts.
template <typename WordRow>
std::vector<std::string> Columns(const WordRow& row) {
    // Uses only size() and [] of the row, so it works for any row type whose cells can build a
    // string.
    std::vector<std::string> columns;
    for (size_t i = 0; i < row.size(); ++i) {
        columns.emplace_back(row[i]);
    }
    return columns;
}

// The tables the build wrote into the data folder, read through the game's own readers.
class GeneratedTablesTest : public ::testing::Test {
  protected:
    static std::string Table(const std::string& name) {
        return Read(std::filesystem::path(ZV_BUILD_DATA_DIR) / "tables" / (name + ".txt"));
    }
    static std::string Download(const std::string& name) {
        return Read(std::filesystem::path(ZV_BUILD_DATA_DIR) / "localization" / (name + ".txt"));
    }
    // Counts line feeds and adds one, as these tables end without a line feed: "a\nb" is 2 lines.
    // Empty text needs its own case, or it would count as 1. A text that does end in a line feed
    // comes out one too high, so this does not suit the manifest.
    static size_t Lines(const std::string& text) {
        return text.empty() ? 0
                            : static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    }
    // Finds the index of a character through the literal table turned round. The table is built on
    // the first call and kept for the rest of the process, so the files must not change between
    // tests. Only the first unit of the text is looked up. A character that is not in the table
    // gives 0, which is neither a kanji nor a component index.
    static int IndexOf(const std::string& literal) {
        static const TextDataLoader::ReverseTable reverse = TextDataLoader::GetReverseDic(
            TextDataLoader::ConvertTextToDictionary(Table("literals"), false));
        const int* index = reverse.Find(engine::Utf::FirstUnit(literal));
        return index ? *index : 0;
    }
    // The literals of the immediate parts of a kanji, from the enciphered deal table.
    static std::vector<std::string> Parts(const std::string& literal) {
        // The flag tells the loader whether the text is enciphered: true for the deal table, false
        // for the literals. Both tables are parsed once and shared by later calls.
        static const TextDataLoader::RowTable deal =
            TextDataLoader::ConvertTextToDictionary(Table("dealComponents_enc"), true);
        static const TextDataLoader::RowTable literals =
            TextDataLoader::ConvertTextToDictionary(Table("literals"), false);
        std::vector<std::string> parts;
        const TextDataLoader::Row* row = deal.Find(IndexOf(literal));
        // The parts start at column 2 and each is an index written as text, turned back into its
        // character by column 1 of the literal table. An item without a row and an item without
        // parts both give an empty list, so callers cannot tell the two apart.
        for (size_t column = 2; row && column < row->size(); ++column) {
            parts.push_back(literals.Find(std::stoi((*row)[column]))->at(1));
        }
        return parts;
    }

  private:
    static std::string Read(const std::filesystem::path& path) {
        const std::optional<std::string> text = SourceFile::Read(path);
        // A missing file is recorded as a failure with its path, but the test goes on with empty
        // text. Later failures in the same test may then be mere consequences of this one.
        EXPECT_TRUE(text.has_value()) << path;
        return text.value_or("");
    }
};

TEST_F(GeneratedTablesTest, EveryTableLoadsWithoutASkippedLine) {
    const auto rows = [](const std::string& text, bool enciphered) {
        return TextDataLoader::ConvertTextToDictionary(text, enciphered).Count();
    };
    // Each key occurs once, so a table holds one entry per line exactly when no line was skipped.
    for (const char* name : {"literals", "kanjiData", "kanjiEmoji"}) {
        EXPECT_EQ(rows(Table(name), false), Lines(Table(name))) << name;
    }
    // Kanji and components share one table, 2200 of the first and 179 of the second.
    EXPECT_EQ(rows(Table("primeComponents_enc"), true), 2200u + 179u);
    EXPECT_EQ(rows(Table("dealComponents_enc"), true), 2200u + 179u);
    EXPECT_EQ(Lines(Table("literals")), 2200u + 179u);
    for (const char* name : {"componentReferences", "componentFirstAppearance"}) {
        const TextDataLoader::IndexTable pairs = TextDataLoader::ConvertIndexes(Table(name));
        EXPECT_EQ(pairs.Count(), Lines(Table(name))) << name;
        EXPECT_FALSE(pairs.Contains(0)) << name;  // a line without a parsable key lands under 0
    }
    for (const char* name :
         {"readings", "kanjiMeaning_en", "negKanjiMeaning_en", "storyKeywords"}) {
        EXPECT_EQ(TextDataLoader::ConvertTextToSingletonDictionary(Table(name), false).Count(),
                  Lines(Table(name)))
            << name;
    }
    for (const char* name : {"edict2WordDic_en", "edict2WordDic_common_en"}) {
        // Several lines can fall under one key here, so the number of keys says nothing about
        // skipped lines. The list lengths are added up instead, one entry for each line read.
        size_t senses = 0;
        for (const auto& [literal, list] : TextDataLoader::CreateWordDictionaryByHI(Table(name))) {
            senses += list.size();
        }
        EXPECT_EQ(senses, Lines(Table(name))) << name;
        EXPECT_FALSE(TextDataLoader::CreateWordDictionary(Table(name)).Contains("")) << name;
    }
    for (const char* name : {"allWordsStandard", "allWordsCommon"}) {
        EXPECT_EQ(TextDataLoader::CreateAllWordsDictionaryByHI(Table(name)).Count(),
                  Lines(Table(name)))
            << name;
    }
    const TextDataLoader::LessonTable lessons =
        TextDataLoader::ParseRTKLessonFile(Table("lessons"));
    // The first index asks for the number of lessons, the next two for the last kanji of a lesson.
    // Lesson 56 ends at 2200, so the lessons run up to the end of the kanji set.
    ASSERT_EQ(lessons.Count(), 56u);
    EXPECT_EQ(lessons.Find(13)->back(), 320);
    EXPECT_EQ(lessons.Find(56)->back(), 2200);
    // Components outside the BMP, and the kana shape コ, stand in the literal table as
    // private-use characters, so that no word's character reads as a component.
    for (const TextDataLoader::Row& row :
         TextDataLoader::ImportTSV(Table("standInCharacters"), false)) {
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(engine::Utf::FirstUnit(row[0]) & 0xFF00, 0xEE00);
        EXPECT_TRUE(engine::Utf::Utf16Length(row[1]) > 1 || row[1] == "コ") << row[1];
        EXPECT_GT(-IndexOf(row[0]), 0) << row[1];
    }
    EXPECT_EQ(TextDataLoader::ImportTSV(Table("standInCharacters"), false).size(), 21u);
    EXPECT_EQ(IndexOf("コ"), 0);
    // These two tables must exist and be empty. A missing file would give the same text, but Read
    // records a failure for it.
    EXPECT_EQ(Table("index2Id"), "");
    EXPECT_EQ(Table("Stories_en"), "");
}

TEST_F(GeneratedTablesTest, TheManifestListsEveryTableAsWritten) {
    const std::string manifestText = Table("manifest");
    const TableManifest manifest = TableManifest::Parse(manifestText);
    // Parsing and writing back must give the very same text, so nothing in the manifest may be
    // lost or reordered on the way.
    EXPECT_EQ(manifest.ToText(), manifestText);
    const std::string password = engine::Settings::Get("tables.password");
    size_t tables = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ZV_BUILD_DATA_DIR) / "tables")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".txt" || name == "manifest") {
            continue;
        }
        ++tables;
        const std::string text = Table(name);
        // The manifest describes the plain text, so a table whose name ends in _enc is deciphered
        // before the comparison. An empty string from Mismatch means that table and manifest
        // agree.
        const std::string plain = name.ends_with("_enc") ? AES::Decrypt(text, password).text : text;
        EXPECT_EQ(manifest.Mismatch(name, plain), "") << name;
    }
    // The loop goes from files to manifest entries and cannot see an entry whose file is gone.
    // Comparing the counts closes that gap.
    EXPECT_EQ(TableManifest::Rows(manifestText), tables + 1);  // and the final line feed
}

TEST_F(GeneratedTablesTest, KanjiAreBuiltFromTheirParts) {
    EXPECT_EQ(Parts("明"), (std::vector<std::string>{"日", "月"}));
    EXPECT_EQ(Parts("休"), (std::vector<std::string>{"亻", "木"}));
    EXPECT_EQ(Parts("森"), (std::vector<std::string>{"木", "木", "木"}));
    // 夕 and 入 are split into one other kanji alone (勺, 人): they are dealt whole.
    for (const char* prime : {"一", "口", "上", "工", "土", "夕", "入"}) {
        // An empty list is the mark of an item that is dealt whole.
        EXPECT_TRUE(Parts(prime).empty()) << prime;
    }
    // 夕 has no parts of its own, yet it still serves as a part of another kanji.
    EXPECT_EQ(Parts("名"), (std::vector<std::string>{"夕", "口"}));
    // A radical's variant stands for its kanji; a radical that only shares a name does not.
    const TextDataLoader::IndexTable references =
        TextDataLoader::ConvertIndexes(Table("componentReferences"));
    // The table leads from the index of a component to the index of the kanji it stands for.
    EXPECT_EQ(*references.Find(IndexOf("亻")), IndexOf("人"));
    EXPECT_EQ(*references.Find(IndexOf("氵")), IndexOf("水"));
    // Without this check the next one could pass for the wrong reason: a 弋 missing from the
    // literals would have index 0, which the reference table does not hold either.
    ASSERT_LT(IndexOf("弋"), 0);
    EXPECT_FALSE(references.Contains(IndexOf("弋")));
    // Every composed item is found again by the key of its own parts' primes.
    const TextDataLoader::RowTable prime =
        TextDataLoader::ConvertTextToDictionary(Table("primeComponents_enc"), true);
    const TextDataLoader::ReversePrimeTable reverse = TextDataLoader::CreateReversePrimeDic(prime);
    const TextDataLoader::Row& ming = *prime.Find(IndexOf("明"));
    // The columns from 2 on, joined by commas, are the key under which the reverse table files an
    // item. Items with equal primes share a key, so the look-up gives a list and 明 only has to be
    // in it.
    const std::vector<std::string> primes(ming.begin() + 2, ming.end());
    const std::vector<int>* found = reverse.Find(DataText::Join(primes, ","));
    ASSERT_NE(found, nullptr);
    EXPECT_NE(std::find(found->begin(), found->end(), IndexOf("明")), found->end());
    const std::vector<int>* sun =
        reverse.Find(DataText::Join(std::vector<std::string>(prime.Find(IndexOf("日"))->begin() + 2,
                                                             prime.Find(IndexOf("日"))->end()),
                                    ","));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->size(), 3u);  // 日, 曰 and the component one-over-mouth share their primes
}

TEST_F(GeneratedTablesTest, WordsCarryReadingsAndDefinitions) {
    const TextDataLoader::WordTable words =
        TextDataLoader::CreateWordDictionary(Table("edict2WordDic_en"));
    const auto* company = words.Find("会社");
    ASSERT_NE(company, nullptr);
    // The columns are the word, an index, the readings with their romaji and the definition. The
    // index is the highest among the word's kanji, worked out here from the literal table, so that
    // renumbering the kanji does not break the test.
    EXPECT_EQ(
        Columns(company->at(0)),
        (std::vector<std::string>{"会社", std::to_string(std::max(IndexOf("会"), IndexOf("社"))),
                                  "かいしゃ (kaisha)", "(n) company; corporation"}));
    const auto* japan = words.Find("日本");
    ASSERT_NE(japan, nullptr);
    // Both readings stand in one cell, because lines that differ only in their reading are merged
    // into one row.
    EXPECT_EQ(japan->at(0)[2], "にっぽん (nippon), にほん (nihon)");

    const TextDataLoader::AllWordsTable all =
        TextDataLoader::CreateAllWordsDictionaryByHI(Table("allWordsStandard"));
    // This table is keyed by kanji index and lists plain words, so 会社 has to turn up under 社.
    const std::vector<std::string>& withSha = *all.Find(IndexOf("社"));
    EXPECT_NE(std::find(withSha.begin(), withSha.end(), "会社"), withSha.end());
}

// The kana of every item of a reading line ("ひ (hi), ニチ (NICHI)").
std::vector<std::string> KanaOf(const std::string& line) {
    std::vector<std::string> kana;
    for (const std::string& item : DataText::Split(line, ", ")) {
        // Splitting "ひ (hi)" at the space gives the kana first and the romaji after it.
        kana.push_back(DataText::Split(item, " ").front());
    }
    return kana;
}

TEST_F(GeneratedTablesTest, ReadingsLeadWithTheKanjiAsAWordAndLeaveOutUnusedOnes) {
    const TextDataLoader::SingletonTable readings =
        TextDataLoader::ConvertTextToSingletonDictionary(Table("readings"), false);
    // The readings as they were before the generator reordered and thinned them, taken from the
    // model inputs and not from the build.
    const TextDataLoader::SingletonTable before = TextDataLoader::ConvertTextToSingletonDictionary(
        *SourceFile::Read(std::filesystem::path(ZV_MODEL_INPUTS_DIR) / "readings.txt"), false);
    const TextDataLoader::WordTable words =
        TextDataLoader::CreateWordDictionary(Table("edict2WordDic_en"));
    EXPECT_EQ(readings.Count(), 2200u);
    for (const char* literal : {"日", "生"}) {
        std::set<std::string> own;
        // A word has one row for each sense and the readings repeat in them, so they are gathered
        // in a set. Both sides are turned into hiragana, because the readings table writes some of
        // them in katakana (ニチ) where the word file may have にち.
        for (const auto& row : *words.Find(literal)) {
            for (const std::string& kana : KanaOf(std::string(row[2]))) {
                own.insert(JapaneseString::toHiragana(kana));
            }
        }
        // The readings of the kanji as a word (ひ, か, にち for 日) lead, in any order.
        std::set<std::string> leading;
        const std::vector<std::string> kana = KanaOf(*readings.Find(IndexOf(literal)));
        // Guards the indexing below and also asks for at least one reading beyond those of the
        // kanji as a word. Without that surplus, the check on which readings lead would prove
        // nothing about order.
        ASSERT_GT(kana.size(), own.size()) << literal;
        for (size_t i = 0; i < own.size(); ++i) {
            leading.insert(JapaneseString::toHiragana(kana[i]));
        }
        EXPECT_EQ(leading, own) << literal;
    }
    // Left out: あつ.まる, which no word holding 会 is read with; うま.れる and あ.げる, whose
    // words all went to the earlier う.まれる and -あ.げる (a word counts for one reading only).
    for (const auto& [literal, reading] :
         {std::pair{"会", "あつ.まる"}, std::pair{"生", "うま.れる"}, std::pair{"上", "あ.げる"}}) {
        const std::vector<std::string> was = KanaOf(*before.Find(IndexOf(literal)));
        const std::vector<std::string> now = KanaOf(*readings.Find(IndexOf(literal)));
        // The reading must be present in the input, or its absence from the built table would not
        // show that it was left out.
        EXPECT_NE(std::find(was.begin(), was.end(), reading), was.end()) << reading;
        EXPECT_EQ(std::find(now.begin(), now.end(), reading), now.end()) << reading;
    }
    // Pins a whole line: the hiragana reading with romaji in small letters, then the katakana one
    // in capitals.
    EXPECT_EQ(*readings.Find(IndexOf("森")), "もり (mori), シン (SHIN)");
}

TEST_F(GeneratedTablesTest, DerivationTablesRebuildTheCommonFile) {
    // The common word file can be worked out from the full one and two small tables. The result
    // must match the generated file character for character.
    EXPECT_EQ(WordTables::DeriveCommon(Table("edict2WordDic_en"), Table("goodLiteralsReference"),
                                       Table("goodLiteralsConversion")),
              Table("edict2WordDic_common_en"));
}

TEST_F(GeneratedTablesTest, LanguageFilesLoadAndFollowTheEnglishWordFile) {
    const std::vector<std::string> versions = DataText::Split(Download("versions2"), "\n");
    ASSERT_EQ(versions.size(), 11u);
    EXPECT_EQ(DataText::Split(versions[1], "\t")[4], "1.01");  // en, as the handler seeds it
    for (const char* language : {"de", "en", "es", "fr", "pt", "ru"}) {
        const std::string code(language);
        const std::string words = Download("edict2WordDic_" + code);
        // Each language file must have as many lines as the English one. The sum below then shows
        // that the loader takes them all.
        EXPECT_EQ(Lines(words), Lines(Table("edict2WordDic_en"))) << code;
        size_t senses = 0;
        for (const auto& [index, list] : TextDataLoader::CreateWordDictionaryByHI(words)) {
            senses += list.size();
        }
        EXPECT_EQ(senses, Lines(words)) << code;
        for (const char* kind : {"kanjiMeaning_", "negKanjiMeaning_"}) {
            const std::string meanings = Download(kind + code);
            EXPECT_EQ(TextDataLoader::ConvertTextToSingletonDictionary(meanings, false).Count(),
                      Lines(meanings))
                << kind << code;
        }
        EXPECT_EQ(Download("Stories_" + code), "");
    }
    for (const char* language : {"de", "fr", "ru"}) {
        const TextDataLoader::WordTable words = TextDataLoader::CreateWordDictionary(
            Download(std::string("edict2WordDic_") + language));
        // Column 3 is the definition. For this word it closes with the language code in brackets,
        // such as [de] for German.
        const std::string definition(words.Find("会社")->at(0)[3]);
        EXPECT_TRUE(definition.ends_with(std::string("[") + language + "]")) << definition;
    }
    const TextDataLoader::SingletonTable french =
        TextDataLoader::ConvertTextToSingletonDictionary(Download("kanjiMeaning_fr"), false);
    EXPECT_EQ(DataText::Split(*french.Find(IndexOf("日")), ";").front(), "jour");
    // German and Russian meanings come from FreeDict's single-character entries, English where
    // it has none.
    const TextDataLoader::SingletonTable english =
        TextDataLoader::ConvertTextToSingletonDictionary(Table("kanjiMeaning_en"), false);
    for (const auto& [language, sun, own] :
         {std::tuple{"de", "Sonne; Japan", 1357}, std::tuple{"ru", "день; сутки; солнце", 477}}) {
        const TextDataLoader::SingletonTable meanings =
            TextDataLoader::ConvertTextToSingletonDictionary(
                Download(std::string("kanjiMeaning_") + language), false);
        EXPECT_EQ(*meanings.Find(IndexOf("日")), sun) << language;
        int differing = 0;
        for (int index = 1; index <= 2200; ++index) {
            // Each comparison adds 0 or 1, so the sum is the number of kanji whose meaning is not
            // the English one. For German 1357 differ and the other 843 of the 2200 read the same;
            // for Russian 477 differ and 1723 do not. Both tables must hold every index from 1 to
            // 2200, as the look-ups are dereferenced unchecked.
            differing += *meanings.Find(index) != *english.Find(index);
        }
        EXPECT_EQ(differing, own) << language;
    }
}

}  // namespace
}  // namespace zorvane
