#pragma once

#include "engine/core/Event.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiHand.h"
#include "src/language/Singleton.h"
#include "src/language/TextDataLoader.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvane {

using KanjiControlReadyAction = engine::Event<>;

// The kanji database: the tables of the kanji index space in class-wide fields, rebuilt by Init
// (every language set-up, since meanings are per language), and the factory of Kanji records.
// The instance carries only the built-in table texts.
class KanjiControl : public Singleton<KanjiControl> {
  public:
    struct KanjiData {
        int grade = -1;
        int strokeCount = -1;
        int frequency = -1;
        int jlpt = -1;
    };
    using IndexLists = OrderedMap<int, std::vector<int>>;

    static constexpr int MAX_KANJI_INDEX = 2200;
    static constexpr int MIN_KANJI_INDEX = -180;
    static constexpr int minRTKLesson = 1;
    static constexpr int maxRTKLesson = 56;

    // Reads the built-in table texts when the scene did not set them.
    void Awake() override;
    // The built-in tables as the game ships them, each checked against the table manifest; the
    // first one that does not match is logged and kept in TablesProblem.
    void LoadBuiltInTextAssets();
    // Whether the built-in tables were read and every one matched its manifest entry. A round
    // must not start otherwise: with a wrong key or a damaged table it would have no kanji.
    static bool AreTablesSound() { return tablesChecked && tablesProblem.empty(); }
    // What is wrong with the tables, for the log and the screen; empty when sound or unchecked.
    static const std::string& TablesProblem() { return tablesProblem; }

    // The rows of an enciphered table the table check deciphered, under which password.
    struct Deciphered {
        std::string cipher;
        std::string password;
        std::string plain;
    };
    // What a table build reads: the built-in texts and the meaning files of the language in
    // force, copied or shared, so that a build on a worker touches nothing of the scene.
    struct TableSources {
        std::string literals, prime_enc, deal_enc, heisig2Id, readings, kanjiData,
            componentReferences, emoji, firstAppearance, lessons;
        std::vector<Deciphered> deciphered;
        std::string password;
        SharedText kanjiMeanings, componentMeanings, kanjiMeaningsEn, componentMeaningsEn;
    };
    // The tables Init puts in force, built apart from them.
    struct Tables {
        TextDataLoader::RowTable literal, prime, deal, emoji;
        TextDataLoader::IndexTable heisig2Id, minusKanjiRef, negativeIndexFirstAppearance;
        TextDataLoader::SingletonTable reading, meaning, minusMeaning, meaningEn, minusMeaningEn;
        TextDataLoader::ReverseTable reverseLit;
        TextDataLoader::ReversePrimeTable reversePrime;
        PrimeKey::Filter reversePrimeFilter;
        IndexLists negativeIndexFirstAppearanceReverse;
        TextDataLoader::LessonTable rtkLessonToKanji;
        OrderedMap<int, KanjiData> kanjiData;
    };

    // Builds every table; nothing when already built and initOverride is false.
    void Init(bool initOverride);
    // Init in two halves, for a build off the main thread: what it reads (main thread), the
    // build (any thread), then the tables in force and OnKanjiControlReady (main thread).
    TableSources Sources() const;
    static Tables BuildTables(const TableSources& sources);
    void Install(Tables tables);
    // The meanings switch through Init; nothing to do here.
    void ChangeLanguage(std::string_view languageCode);
    bool IsInited() const { return isInited; }

    static std::optional<Kanji> CreateKanji(int index);
    // Whether the tables hold the rows CreateKanji builds the index from.
    static bool CanCreateKanji(int index);
    // The literal of the kanji CreateKanji(index) builds ("" when none), read from its table in
    // place: comparing literals needs no Kanji.
    static std::string_view LiteralOf(int index);
    // By the first UTF-16 unit of the literal only.
    static std::optional<Kanji> CreateKanji(std::string_view literal);
    static bool IsValidIndex(int index);
    static bool IsValidStandaloneIndex(int index);
    static bool DoesStandaloneLiteralExist(std::string_view literal);
    static bool HasSurrogatePlus(std::string_view) { return false; }
    // The standalone kanji of a text in order: each unit in the kanji range whose literal is a
    // standalone kanji of the tables.
    static std::vector<Kanji> StandaloneKanjiIn(std::string_view text);

    // ---- queries of the tables ----
    // The kanji (index up to MAX_KANJI_INDEX) whose meaning or reading has every blank-separated
    // word of the query as one of its parts, compared in lower case.
    static std::vector<Kanji> SearchKanji(std::string_view readingOrMeaning, bool isMeaning);
    // Keyed by the query exactly as given.
    static std::vector<Kanji> CachedSearchKanji(const std::string& readingOrMeaning,
                                                bool isMeaning);
    static bool AndAllElements(const std::vector<bool>& ba);
    // The standalone kanji whose prime parts include all the given ones; a single standalone
    // part comes first, itself.
    static KanjiHand FindAllKanjiWithComponents(const std::vector<Kanji>& componentList);
    static KanjiHand CachedFindAllKanjiWithComponents(const std::vector<Kanji>& componentList);
    // A positive index as it is; a component's standalone kanji, none when it has none.
    static std::optional<Kanji> GetReferringKanji(int index);
    static int GetReferringIndex(int minusIndex);
    // The lesson number clamped to minRTKLesson..maxRTKLesson.
    static std::vector<int> GetRTKLessonHIs(int lessonIndex);

    // ---- which reading shows first ----
    static void SetMessageDisplayYomi(Kanji::ReadingKanaType kanaType);
    static Kanji::ReadingKanaType GetMessageDisplayYomi();
    static void SetFuriganaYomi(Kanji::ReadingKanaType kanaType);
    static Kanji::ReadingKanaType GetFuriganaYomi();
    // The first reading of the preferred kana type, else the first of any type; "" for none.
    static std::string GetFirstReading_MessageDisplay(const std::optional<Kanji>& k,
                                                      Kanji::ReadingReturnType returnType);
    static std::string GetFirstReading_Furigana(const Kanji& k,
                                                Kanji::ReadingReturnType returnType);
    // The same in the form the reading settings choose.
    static std::string GetFirstReading_MessageDisplay(const std::optional<Kanji>& k);
    static std::string GetFirstReading_Furigana(const std::optional<Kanji>& k);

    // ---- dealing ----
    // Weighted: an available kanji of the included ones, the last-ranked drawn most; else (and
    // when none is met within weightedDrawAttempts) a uniform index below the unlock limit.
    static Kanji GetRandomKanji(bool isWeighted);
    static constexpr int weightedDrawAttempts = 64;

    // ---- class-wide fields, back to a fresh install through ResetClassState ----
    static inline bool IS_DEBUG = false;
    // What the draws and readings need from the learning list and the settings, filled by the
    // layers above; unset, the defaults of a fresh install and no learning list.
    static inline std::function<bool()> isEasyMode;
    static inline std::function<int()> displayReadingMode;  // 0 kana and romaji, 1 kana, 2 off
    // The included kanji's indices by rank (a weighted draw makes only the kanji it draws).
    static inline std::function<std::vector<int>()> includedKanjiByRank;
    static inline std::function<bool(const Kanji&)> isAvailable;
    static inline std::function<int()> unlockLimit;

    // Query caches, kept for the run.
    static inline std::unordered_map<std::string, std::vector<Kanji>> meaningLookupCache;
    static inline std::unordered_map<std::string, std::vector<Kanji>> readingLookupCache;
    static inline std::map<std::vector<int>, KanjiHand> componentLookupCache;

    // Back to a fresh install: empty tables and caches, no hooks, no ready subscribers, no
    // instance.
    static void ResetClassState();

    static inline KanjiControlReadyAction OnKanjiControlReady;

    static inline TextDataLoader::RowTable literalDataDic;
    static inline TextDataLoader::RowTable primeDataDic;
    static inline TextDataLoader::RowTable dealDataDic;
    static inline TextDataLoader::IndexTable Heisig2IDDataDic;
    static inline TextDataLoader::SingletonTable readingDataDic;
    static inline TextDataLoader::SingletonTable meaningDataDic;
    static inline TextDataLoader::SingletonTable minusMeaningDataDic;
    static inline TextDataLoader::SingletonTable meaningDataDic_EN;
    static inline TextDataLoader::SingletonTable minusMeaningDataDic_EN;
    static inline TextDataLoader::ReverseTable reverseLitDic;
    static inline TextDataLoader::IndexTable minusKanjiRefDataDic;
    static inline TextDataLoader::ReversePrimeTable reversePrimeDic;
    // The keys of reversePrimeDic by their parts, for the grid's compound search.
    static inline PrimeKey::Filter reversePrimeFilter;
    static inline TextDataLoader::RowTable emojiDataDic;
    static inline TextDataLoader::IndexTable negativeIndexFirstAppearanceDic;
    static inline IndexLists negativeIndexFirstAppearanceReverseDic;
    static inline TextDataLoader::LessonTable rtkLessonToKanji;
    static inline OrderedMap<int, KanjiData> kanjiDataDic;

    // Component caches by index (never index 0); they survive a reload, since the component
    // tables do not change with the language.
    static inline std::unordered_map<int, KanjiHand> primeComponentCache;
    static inline std::unordered_map<int, KanjiHand> dealComponentCache;
    static inline std::unordered_map<int, int> numPrimeComponentCache;
    static inline std::unordered_map<int, int> numDealComponentCache;

    std::string literalTextAsset;
    std::string primeTextAsset_enc;
    std::string dealTextAsset_enc;
    std::string Heisig2IDTextAsset;
    std::string readingTextAsset;
    std::string kanjiDataTextAsset;
    std::string minusKanjiRefTextAsset;
    std::string kanjiEmojiTextAsset;
    std::string negativeIndexFirstAppearanceTextAsset;
    std::string lessonToHITextAsset;

  private:
    static inline bool tablesChecked = false;
    static inline std::string tablesProblem;

    static std::string MeaningLanguage();
    static OrderedMap<int, KanjiData> BuildKanjiData(std::string_view text);
    static std::string EmojiOf(int index);
    // The rows of an enciphered table, from the plain text the table check deciphered when the
    // text is the one it checked.
    static TextDataLoader::RowTable EncipheredRows(const TableSources& sources,
                                                   const std::string& text);

    bool isInited = false;
    // The enciphered texts the table check deciphered.
    std::vector<Deciphered> deciphered;
};

}  // namespace zorvane
