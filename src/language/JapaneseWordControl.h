#pragma once

#include "src/language/JapaneseWord.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiHand.h"
#include "src/language/LiteralGroups.h"
#include "src/language/Singleton.h"
#include "src/language/TextDataLoader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvane {

// The word dictionary in class-wide tables, rebuilt by SetupDictionaries from the word file the
// dictionary selector chose, and the factory of JapaneseWord records.
class JapaneseWordControl : public Singleton<JapaneseWordControl> {
  public:
    using WordPtr = std::shared_ptr<JapaneseWord>;
    using Words = std::vector<WordPtr>;
    // Kanji-only form -> the literals that have it, as views into the word table's texts.
    using LiteralLists = LiteralGroups;
    using LiteralListsByHI = TextDataLoader::WordRows<int, std::vector<std::string_view>>;
    using AllWordsLists = TextDataLoader::AllWordsLists;
    // Whether the learning list holds a kanji (the grid model's learning list answers it).
    using ListContains = std::function<bool(const Kanji&)>;

    static constexpr int MAXALLKANJIWORDSIZE = 3;
    static inline bool IS_DEBUG = false;

    // The highest kanji index unlocked so far, which bounds the flat word list at setup. The
    // grid model's kanji queue provides it; until it does, the whole list is built.
    static inline std::function<int()> setupFlatListLimit;

    void Awake() override;
    void Update() override { test = false; }

    // Rebuilds every table from the texts set on this instance.
    void SetupDictionaries();

    // The texts the dictionaries are made of.
    struct DictionarySources {
        TextDataLoader::SharedText words;
        // Null for an English interface, which needs no companion.
        TextDataLoader::SharedText wordsEnglish;
        TextDataLoader::SharedText allWords;
    };
    // The tables made from the sources, with the word searches' indexes when asked (else they
    // are made on the first search): reads no shared state, so it can be made off the main
    // thread (a language switch), then installed.
    struct Dictionaries {
        TextDataLoader::WordTable words;
        TextDataLoader::WordTable wordsEnglish;
        AllWordsLists allWords;
        std::optional<TextDataLoader::WordTableByHI> wordsByHI;
        std::optional<LiteralLists> kanjiIndexed;
        bool hasAllWords = false;
    };
    DictionarySources Sources() const;
    static Dictionaries BuildDictionaries(const DictionarySources& sources, bool indexed);
    // What SetupDictionaries does after building: the tables in force, the flat list remade.
    void InstallDictionaries(Dictionaries built);

    static void UpdateFlatWordList(int indexLimit);
    // The literals filed under the highest kanji indices 1..indexLimit, in index order.
    static std::vector<std::string> CreateFlatWordList(int indexLimit);
    // The literals of an all-words text whose every kanji the learning list holds.
    static std::vector<std::string> CreateFlatWordList(std::string_view wordTextFile,
                                                       const ListContains& learningListContains);

    static WordPtr CreateNewJapaneseWord(std::string_view literal);
    static WordPtr CreateNewJapaneseWordNoTrim(std::string_view lit);
    static WordPtr CreateNewJapaneseWord(const std::vector<Kanji>& kanjiList);
    static WordPtr CreateNewJapaneseWord(const KanjiHand& kanjiHand);

    // One word per sense row whose highest kanji is the index.
    static Words CreateNewJapaneseWords(int highestHIinWord, int minimumKanjiCount,
                                        int maximumKanjiCount = INT32_MAX);
    static Words CreateNewJapaneseWords(const Kanji& kanji, int minimumKanjiCount);
    // The words of the all-words table that contain the kanji.
    static Words CreateAllNewJapaneseWords(int HI, int minimumKanjiCount,
                                           int maximumKanjiCount = INT32_MAX);
    // The same with no upper bound, kept per kanji and minimum until the next setup: the
    // quizzes ask for a kanji's words every round (人 has 1,673).
    static const Words& CachedAllNewJapaneseWords(int HI, int minimumKanjiCount);
    static Words CreateAllNewJapaneseWords(const std::optional<Kanji>& kanji,
                                           int minimumKanjiCount);
    static Words CreateAllNewJapaneseWordsWithFixedSize(int HI, int kanjiCount);
    // The words whose kanji-only form is exactly the text (the grid's word search).
    static Words CreateAllNewJapaneseWords(std::string_view allKanjiString);

    static bool AreWordsMatchingInKanji(const JapaneseWord& trialWord,
                                        std::string_view kanjiString);
    // The same for the word CreateNewJapaneseWord(literal) would make, without making it.
    static bool IsEntryMatchingInKanji(std::string_view literal, std::string_view kanjiString);
    // The literals filed under a kanji-only form (the grid's word search), views into the
    // word table; empty when no word has it.
    static LiteralGroups::Literals LiteralsSpelledBy(std::string_view allKanjiString) {
        return KanjiIndexedWords().Find(allKanjiString);
    }
    static Words FindCompoundJapaneseWordsInString(std::string_view kanjiString);
    static Words FindCompoundJapaneseWordsInString(const std::vector<std::string>& kanjiStringList);
    static int FindLongestAllKanjiWordLength();
    static bool HasHeisigIndex(int heisigIndex) { return WordDicByHI().Contains(heisigIndex); }
    static bool HasKanji(const Kanji& kanji) { return HasHeisigIndex(kanji.Index()); }
    static const TextDataLoader::WordTable& GetWordDic() { return wordDic; }
    // Makes the lookups the grid's word searches read now, not at the first search in play,
    // where their tens of milliseconds would hold up a frame.
    static void PrepareWordSearches() {
        WordDicByHI();
        KanjiIndexedWords();
    }
    // The list of the last UpdateFlatWordList, made on first read.
    static const std::vector<std::string>& GetFlatWordList();
    // The word model's timing log (one stopwatch for both classes).
    static void Diagnostic(std::string_view state, bool diagOverride);

    // Back to a fresh install: empty tables, no hook, no instance.
    static void ResetClassState();

    bool isSetupDoneInternally = true;
    // Shared with the word tables, which view their rows in it.
    TextDataLoader::SharedText wordTextFileData;
    TextDataLoader::SharedText wordTextFileData_EN;
    TextDataLoader::SharedText allWordsTextFile;
    bool test = false;
    std::string testLit;
    bool test_isTrad = true;

    // Whether the last setup had an all-words text (the flat word list is built from it).
    static inline bool hasAllWordsTextFile = false;
    static inline TextDataLoader::WordTable wordDic;
    static inline TextDataLoader::WordTable wordDic_en;
    static inline AllWordsLists allWordsDicByHI;

  private:
    // The word table's rows by their highest kanji index, read from the word table's text on
    // first use: only rounds ask for words by kanji, no start-up step.
    static const TextDataLoader::WordTableByHI& WordDicByHI();
    // The word table's literals by their kanji-only form, made from the table on first use:
    // only the grid's word search reads it, and no start-up step.
    static const LiteralLists& KanjiIndexedWords();

    // The word table's literals by the highest kanji index of their first row, made from the
    // table on first use (only the flat word list reads it).
    static const LiteralListsByHI& AllWordsDicByHighestHI();

    static inline std::optional<TextDataLoader::WordTableByHI> wordDicByHI;
    static inline std::optional<LiteralLists> kanjiIndexedWords;
    static inline std::optional<LiteralListsByHI> allWordsDicByHighestHI;
    static inline std::vector<std::string> flatWordList;
    // CachedAllNewJapaneseWords by kanji index and minimum kanji count.
    static inline std::unordered_map<int64_t, Words> wordsByKanji;
    // The limit of a flat word list asked for and not made yet.
    static inline std::optional<int> flatWordListLimit;

    static int StandaloneKanjiCount(const JapaneseWord& word);
    // The literal of the word CreateNewJapaneseWordNoTrim(literal) would make ("" for none).
    static std::string_view WordLiteralOf(std::string_view literal);
    // Whether the kanji among the units of a word's literal are the units of kanjiString.
    static bool AreLiteralsMatchingInKanji(std::string_view wordLiteral,
                                           std::string_view kanjiString);
};

}  // namespace zorvane
