/*
 * Reads the built-in table texts, checks them against a manifest, turns them into lookup tables
 * and makes Kanji records from those tables. LoadBuiltInTextAssets must come first, because
 * Sources copies whatever texts the instance holds at that moment. BuildTables then works from
 * that copy alone, and Install swaps the result into the class-wide fields; Init runs these three
 * steps in one call. The texts and their deciphered copies belong to the instance, while the
 * finished tables are shared by the static lookups. CreateKanji and the other lookups therefore
 * find nothing while those tables are empty, and report that with an empty result instead of an
 * error.
 */
#include "src/language/KanjiControl.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/store/Assets.h"
#include "engine/store/Settings.h"
#include "engine/sys/DropOnWorker.h"
#include "src/language/AES.h"
#include "src/language/BuiltInTable.h"
#include "src/language/Format.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LocalizationController.h"
#include "src/language/TableManifest.h"
#include "src/language/WhiteSpace.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <utility>

namespace zorvane {
namespace {

using FileType = LanguageFileHandler::FileType;

// A null pointer, as from a lookup that found no row, becomes "", so CreateKanji can pass Find
// results straight in.
std::string Trimmed(const std::string* text) {
    return text ? std::string(WhiteSpace::Trim(*text)) : std::string();
}

}  // namespace

void KanjiControl::Awake() {
    LoadBuiltInTextAssets();
}

// Fills the tables, checks them until the first mismatch, then publishes the verdict. A mismatch
// is only recorded and logged, and the call returns normally, so callers have to ask
// AreTablesSound.
void KanjiControl::LoadBuiltInTextAssets() {
    struct Table {
        std::string* text;
        const char* name;
        bool enciphered = false;
    };
    // Each entry points at the member it fills. The name serves both as the asset name under
    // tables/ and as the key of the manifest entry, so the two must agree.
    const Table tables[] = {
        {&literalTextAsset, "literals"},
        {&primeTextAsset_enc, "primeComponents_enc", true},
        {&dealTextAsset_enc, "dealComponents_enc", true},
        {&readingTextAsset, "readings"},
        {&kanjiDataTextAsset, "kanjiData"},
        {&minusKanjiRefTextAsset, "componentReferences"},
        {&kanjiEmojiTextAsset, "kanjiEmoji"},
        {&negativeIndexFirstAppearanceTextAsset, "componentFirstAppearance"},
        {&lessonToHITextAsset, "lessons"},
    };
    // Kept as an optional because a missing manifest must count as a problem: the parsed manifest
    // would merely be empty, while manifestText still tells the two cases apart below.
    const std::optional<std::string> manifestText =
        engine::Assets::LoadText(TableManifest::assetName);
    const TableManifest manifest = TableManifest::Parse(manifestText.value_or(""));
    std::string problem;
    for (const Table& table : tables) {
        // The fill stands first in the condition on purpose: it runs for every table, even after a
        // problem was found. With the operands swapped, one mismatch would leave all later tables
        // unfilled. Only the check is skipped from then on.
        if (!BuiltInTable::FillIfEmpty(*table.text, std::string("tables/") + table.name) ||
            !problem.empty()) {
            continue;
        }
        // The manifest describes an enciphered table deciphered under the table password.
        std::string plain;
        if (table.enciphered) {
            const std::string password = engine::Settings::Get("tables.password");
            CipherResult result = AES::Decrypt(*table.text, password);
            plain = std::move(result.text);
            if (result.ok) {
                // Remembered so that EncipheredRows need not decipher the same text again at each
                // build. A failed decryption is not remembered, but its text still goes through
                // the manifest check.
                deciphered.push_back({*table.text, password, plain});
            }
        }
        const std::string mismatch =
            manifestText ? manifest.Mismatch(table.name, table.enciphered ? plain : *table.text)
                         : "the table manifest is missing";
        if (!mismatch.empty()) {
            problem = fmt::format("the built-in table {} does not match: {}", table.name, mismatch);
        }
    }
    // The index-to-id table is empty in the shipped data (every id is its index).
    if (Heisig2IDTextAsset.empty()) {
        // This table is not in the checked list, and a missing asset is no problem: CreateKanji
        // uses the index itself as the id when it finds no entry.
        Heisig2IDTextAsset = engine::Assets::LoadText("tables/index2Id").value_or("");
    }
    // Assigned even when empty, so that a new run replaces the verdict of an earlier one.
    // AreTablesSound needs both this and tablesChecked.
    tablesProblem = problem;
    tablesChecked = true;
    if (!problem.empty()) {
        LOG_ERROR(KanjiControl,
                  "{}. The tables are damaged, or were read with a wrong table password "
                  "(setting tables.password); no round starts on them",
                  problem);
    }
}

std::string KanjiControl::MeaningLanguage() {
    return LanguageFileHandler::DataLanguage(LocalizationController::GetLanguage());
}

// Runs all three steps on the calling thread. The instance counts as initialised only once Install
// has finished.
void KanjiControl::Init(bool initOverride) {
    if (IS_DEBUG) {
        LOG(KanjiControl, "KanjiControl.Init()");
    }
    // After a first Install the tables stay as they are unless initOverride is true, so a changed
    // language needs true for its meanings to be read.
    if (isInited && !initOverride) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    Tables tables = BuildTables(Sources());
    if (IS_DEBUG) {
        LOG(KanjiControl, "Finish KanjiControl startup in {}",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    Install(std::move(tables));
}

// The values are matched to the fields of TableSources by position. Many neighbours are plain
// strings, so a swapped pair would still compile and fill the wrong tables; keep this order and
// the declaration in step. English meanings are taken along whatever the language.
KanjiControl::TableSources KanjiControl::Sources() const {
    const std::string language = MeaningLanguage();
    return {literalTextAsset,
            primeTextAsset_enc,
            dealTextAsset_enc,
            Heisig2IDTextAsset,
            readingTextAsset,
            kanjiDataTextAsset,
            minusKanjiRefTextAsset,
            kanjiEmojiTextAsset,
            negativeIndexFirstAppearanceTextAsset,
            lessonToHITextAsset,
            deciphered,
            engine::Settings::Get("tables.password"),
            LanguageFileHandler::GetFile(language, FileType::KANJI),
            LanguageFileHandler::GetFile(language, FileType::NEG_KANJI),
            LanguageFileHandler::GetFile("en", FileType::KANJI),
            LanguageFileHandler::GetFile("en", FileType::NEG_KANJI)};
}

// Touches no class-wide table, which lets it run while the old tables are still being read. Order
// matters inside: reverseLit needs literal, reversePrime needs prime, and the filter needs the
// keys of reversePrime.
KanjiControl::Tables KanjiControl::BuildTables(const TableSources& sources) {
    using Loader = TextDataLoader;
    Tables t;
    t.literal = Loader::ConvertTextToDictionary(sources.literals, false);
    t.prime = EncipheredRows(sources, sources.prime_enc);
    t.deal = EncipheredRows(sources, sources.deal_enc);
    t.heisig2Id = Loader::ConvertIndexes(sources.heisig2Id);
    t.reading = Loader::ConvertTextToSingletonDictionary(sources.readings, false);
    t.minusMeaning = Loader::ConvertTextToSingletonDictionary(*sources.componentMeanings, false);
    t.meaning = Loader::ConvertTextToSingletonDictionary(*sources.kanjiMeanings, false);
    t.minusMeaningEn =
        Loader::ConvertTextToSingletonDictionary(*sources.componentMeaningsEn, false);
    t.meaningEn = Loader::ConvertTextToSingletonDictionary(*sources.kanjiMeaningsEn, false);
    t.reverseLit = Loader::GetReverseDic(t.literal);
    t.minusKanjiRef = Loader::ConvertIndexes(sources.componentReferences);
    t.reversePrime = Loader::CreateReversePrimeDic(t.prime);
    // The keys are handed over as views, so reversePrime must not change before Filter::Of
    // returns.
    std::vector<std::string_view> primeKeys;
    primeKeys.reserve(t.reversePrime.Count());
    for (const auto& [key, indices] : t.reversePrime) {
        primeKeys.push_back(key);
    }
    t.reversePrimeFilter = PrimeKey::Filter::Of(primeKeys);
    t.emoji = Loader::ConvertTextToDictionary(sources.emoji, false);
    t.negativeIndexFirstAppearance = Loader::ConvertIndexes(sources.firstAppearance);
    // Turns the table round, gathering the keys that share a value: if -5 and -9 both map to 12,
    // the list under 12 holds both. A value of 0 gets no list.
    for (const auto& [component, first] : t.negativeIndexFirstAppearance) {
        if (first != 0) {
            t.negativeIndexFirstAppearanceReverse[first].push_back(component);
        }
    }
    t.rtkLessonToKanji = Loader::ParseRTKLessonFile(sources.lessons);
    t.kanjiData = BuildKanjiData(sources.kanjiData);
    return t;
}

// Afterwards t holds the previous tables. Pointers from Find and views from LiteralOf taken before
// this call refer to those and must not be used any more. The component caches are left alone.
void KanjiControl::Install(Tables t) {
    // The new tables in, the old ones out to a worker, so that no frame waits for the free.
    std::swap(literalDataDic, t.literal);
    std::swap(primeDataDic, t.prime);
    std::swap(dealDataDic, t.deal);
    std::swap(Heisig2IDDataDic, t.heisig2Id);
    std::swap(readingDataDic, t.reading);
    std::swap(minusMeaningDataDic, t.minusMeaning);
    std::swap(meaningDataDic, t.meaning);
    std::swap(minusMeaningDataDic_EN, t.minusMeaningEn);
    std::swap(meaningDataDic_EN, t.meaningEn);
    std::swap(reverseLitDic, t.reverseLit);
    std::swap(minusKanjiRefDataDic, t.minusKanjiRef);
    std::swap(reversePrimeDic, t.reversePrime);
    std::swap(reversePrimeFilter, t.reversePrimeFilter);
    std::swap(emojiDataDic, t.emoji);
    std::swap(negativeIndexFirstAppearanceDic, t.negativeIndexFirstAppearance);
    std::swap(negativeIndexFirstAppearanceReverseDic, t.negativeIndexFirstAppearanceReverse);
    std::swap(rtkLessonToKanji, t.rtkLessonToKanji);
    std::swap(kanjiDataDic, t.kanjiData);
    engine::DropOnWorker(std::move(t));
    // Raised after all the swaps, so subscribers see a complete new set. During the first install
    // IsInited still answers false to them, since the flag is set last.
    OnKanjiControlReady();
    if (IS_DEBUG) {
        LOG(KanjiControl, "KC: OnKanjiControlReady()");
    }
    isInited = true;
}

TextDataLoader::RowTable KanjiControl::EncipheredRows(const TableSources& sources,
                                                      const std::string& text) {
    for (const Deciphered& known : sources.deciphered) {
        // The password is compared too: after a change of the setting, the remembered text no
        // longer counts and the table is deciphered anew below.
        if (known.cipher == text && known.password == sources.password) {
            return TextDataLoader::ConvertTextToDictionary(known.plain, false);
        }
    }
    return TextDataLoader::ConvertTextToDictionary(text, true);
}

OrderedMap<int, KanjiControl::KanjiData> KanjiControl::BuildKanjiData(std::string_view text) {
    OrderedMap<int, KanjiData> data;
    for (const auto& [index, row] : TextDataLoader::ConvertTextToDictionary(text, false)) {
        // A missing column or one that is not a number gives -1. A row of three columns with "2"
        // and "5" in columns 1 and 2 thus yields grade 2, stroke count 5, and -1 for frequency and
        // JLPT. The capture renames row because C++17 does not let a lambda capture a structured
        // binding directly.
        const auto column = [&columns = row](size_t i) {
            return i < columns.size() ? Format::ParseInt(columns[i]).value_or(-1) : -1;
        };
        data.Set(index, KanjiData{column(1), column(2), column(3), column(4)});
    }
    return data;
}

void KanjiControl::ChangeLanguage(std::string_view) {}

// Takes column 3, and only from a row of exactly four columns; any other row counts as having no
// emoji.
std::string KanjiControl::EmojiOf(int index) {
    const TextDataLoader::Row* row = emojiDataDic.Find(index);
    if (!row || row->size() != 4) {
        return "";
    }
    std::u16string kept;
    for (char16_t unit : engine::Utf::ToUtf16((*row)[3])) {
        // Drops each U+FE0F and keeps the rest in order, so 2764 FE0F becomes 2764. Working on
        // single units cannot split a surrogate pair, because FE0F lies outside the surrogate
        // range.
        if (unit != 0xFE0F) {
            kept += unit;
        }
    }
    return engine::Utf::ToUtf8(kept);
}

// Must require the same three rows as CreateKanji. LiteralOf also relies on it when it
// dereferences the literal row without a null check.
bool KanjiControl::CanCreateKanji(int index) {
    return literalDataDic.Contains(index) && primeDataDic.Contains(index) &&
           dealDataDic.Contains(index);
}

// The view points into the table row, so it lasts only until the tables are replaced or reset. A
// row without column 1 gives "".
std::string_view KanjiControl::LiteralOf(int index) {
    if (!CanCreateKanji(index)) {
        return {};
    }
    const TextDataLoader::Row& row = *literalDataDic.Find(index);
    return row.size() > 1 ? WhiteSpace::Trim(row[1]) : std::string_view();
}

// The literal, prime and deal rows are required; everything else has a fallback: the index for the
// id, "" for the texts and -1 for the numbers.
std::optional<Kanji> KanjiControl::CreateKanji(int index) {
    const TextDataLoader::Row* literalRow = literalDataDic.Find(index);
    const TextDataLoader::Row* primeRow = primeDataDic.Find(index);
    const TextDataLoader::Row* dealRow = dealDataDic.Find(index);
    if (!literalRow || !primeRow || !dealRow) {
        return std::nullopt;
    }
    try {
        const int* id = Heisig2IDDataDic.Find(index);
        // The sign picks the meaning tables: positive indices read the kanji meanings, negative
        // ones the component meanings.
        const bool standalone = index > 0;
        const KanjiData* data = kanjiDataDic.Find(index);
        const KanjiData numbers = data ? *data : KanjiData();
        return Kanji(index, *literalRow, *primeRow, *dealRow, id ? *id : index,
                     Trimmed(readingDataDic.Find(index)),
                     Trimmed((standalone ? meaningDataDic : minusMeaningDataDic).Find(index)),
                     Trimmed((standalone ? meaningDataDic_EN : minusMeaningDataDic_EN).Find(index)),
                     numbers.grade, numbers.strokeCount, numbers.frequency, numbers.jlpt,
                     EmojiOf(index));
    } catch (const std::exception& e) {
        // An exception while the record is built ends here, so callers see the same empty result
        // as for a missing row.
        LOG_ERROR(KanjiControl, "building kanji {} failed: {}", index, e.what());
        return std::nullopt;
    }
}

std::optional<Kanji> KanjiControl::CreateKanji(std::string_view literal) {
    // The first unit alone would match too much: 日本 finds 日 here and is turned down by the length
    // test. A character outside the basic plane takes two units and is turned down as well.
    const int* index = reverseLitDic.Find(engine::Utf::FirstUnit(literal));
    // Only a literal of one unit is a key.
    if (!index || engine::Utf::Utf16Length(literal) != 1) {
        return std::nullopt;
    }
    return CreateKanji(*index);
}

// Tests the number only, not the tables, so a valid index can still fail in CreateKanji. Both ends
// of the range are included; 0 and -44 are not.
bool KanjiControl::IsValidIndex(int index) {
    return index != 0 && index != -44 && index >= MIN_KANJI_INDEX && index <= MAX_KANJI_INDEX;
}

bool KanjiControl::IsValidStandaloneIndex(int index) {
    return index >= 1 && index <= MAX_KANJI_INDEX;
}

bool KanjiControl::DoesStandaloneLiteralExist(std::string_view literal) {
    const int* index = reverseLitDic.Find(engine::Utf::FirstUnit(literal));
    // Components share the reverse table under negative indices, hence the sign test.
    return index && *index > 0 && engine::Utf::Utf16Length(literal) == 1;
}

// A kanji that occurs twice in the text appears twice in the result.
std::vector<Kanji> KanjiControl::StandaloneKanjiIn(std::string_view text) {
    std::vector<Kanji> kanji;
    for (char16_t unit : engine::Utf::ToUtf16(text)) {
        if (!JapaneseCharacter::isKanji(unit)) {
            continue;
        }
        const int* index = reverseLitDic.Find(unit);
        if (index && *index > 0) {
            // The reverse table is built from the literals alone, so an index found there may lack
            // its prime or deal row; such a kanji is left out.
            if (std::optional<Kanji> k = CreateKanji(*index)) {
                kanji.push_back(std::move(*k));
            }
        }
    }
    return kanji;
}

// A new class-wide field has to be added here too, or its value outlives the reset. The tables are
// unchecked again afterwards, so AreTablesSound is false until LoadBuiltInTextAssets has run.
void KanjiControl::ResetClassState() {
    Singleton::ResetClassState();
    IS_DEBUG = false;
    isEasyMode = nullptr;
    displayReadingMode = nullptr;
    includedKanjiByRank = nullptr;
    isAvailable = nullptr;
    unlockLimit = nullptr;
    meaningLookupCache.clear();
    readingLookupCache.clear();
    componentLookupCache.clear();
    OnKanjiControlReady.Clear();
    tablesChecked = false;
    tablesProblem.clear();
    literalDataDic = {};
    primeDataDic = {};
    dealDataDic = {};
    Heisig2IDDataDic = {};
    readingDataDic = {};
    meaningDataDic = {};
    minusMeaningDataDic = {};
    meaningDataDic_EN = {};
    minusMeaningDataDic_EN = {};
    reverseLitDic = {};
    minusKanjiRefDataDic = {};
    reversePrimeDic = {};
    reversePrimeFilter = {};
    emojiDataDic = {};
    negativeIndexFirstAppearanceDic = {};
    negativeIndexFirstAppearanceReverseDic = {};
    rtkLessonToKanji = {};
    kanjiDataDic = {};
    // Install keeps these caches, but here the component tables they were derived from are
    // emptied, so they have to go as well.
    primeComponentCache.clear();
    dealComponentCache.clear();
    numPrimeComponentCache.clear();
    numDealComponentCache.clear();
}

// The variable exists for its initialiser, which registers the reset during static initialisation.
const bool resetRegistered =
    engine::ClassState::Register("KanjiControl", &KanjiControl::ResetClassState);

}  // namespace zorvane
