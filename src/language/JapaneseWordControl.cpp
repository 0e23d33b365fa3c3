/*
 * Keeps the class-wide word tables and makes JapaneseWord records from literals, kanji or kanji
 * indices. A setup builds a whole set of tables apart from the shared ones, then swaps it in and
 * drops what was derived from the old set. The indexes for word searches and the flat word list
 * are derived from the word table, on first read unless the build already made them. Single words
 * are all made in CreateNewJapaneseWordNoTrim, where an unknown literal gives null, and the list
 * makers leave such literals out. Building may run on another thread, but installing and searching
 * share the static tables and must not overlap.
 */
#include "src/language/JapaneseWordControl.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/core/Utf16Reader.h"
#include "engine/sys/DropOnWorker.h"
#include "src/language/Format.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/JapaneseString.h"
#include "src/language/KanjiControl.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zorvane {
namespace {

std::string Trim(std::string_view text) {
    return std::string(WhiteSpace::Trim(text));
}

// The highest kanji index of a word row, by the row's form.
std::optional<int> HighestIndexOf(const TextRow& row) {
    // The cast turns a negative column into a huge one, so the one bounds test covers that as well
    // as a row too short for its column.
    const size_t column = static_cast<size_t>(TextDataLoader::HighestIndexColumn(row.size()));
    return column < row.size() ? Format::ParseInt(row[column]) : std::nullopt;
}

}  // namespace

// With isSetupDoneInternally off nothing is built here, and the tables stay as they are until
// SetupDictionaries or InstallDictionaries is called.
void JapaneseWordControl::Awake() {
    if (isSetupDoneInternally) {
        SetupDictionaries();
    }
}

void JapaneseWordControl::SetupDictionaries() {
    // Passing false leaves out the search indexes; WordDicByHI and KanjiIndexedWords then make
    // them when first asked.
    InstallDictionaries(BuildDictionaries(Sources(), false));
}

JapaneseWordControl::DictionarySources JapaneseWordControl::Sources() const {
    return {wordTextFileData, JapaneseWord::IsInterfaceEnglish() ? nullptr : wordTextFileData_EN,
            allWordsTextFile};
}

namespace {

TextDataLoader::WordTableByHI IndexByHI(const TextDataLoader::WordTable& words) {
    // front() is undefined on an empty list, so a table without texts gets an empty index. Only
    // the first text is indexed.
    return words.Texts().empty() ? TextDataLoader::WordTableByHI()
                                 : TextDataLoader::CreateWordDictionaryByHI(words.Texts().front());
}

// Groups the table's literals by kanji-only form. A first pass adds up the key bytes so that Begin
// gets both totals before anything is added, and Finish follows the last Add.
LiteralGroups IndexByKanji(const TextDataLoader::WordTable& words) {
    LiteralGroups byKanji;
    size_t literalBytes = 0;
    for (const auto& [key, rows] : words) {
        literalBytes += key.size();
    }
    byKanji.Begin(words.Count(), literalBytes);
    for (const TextDataLoader::SharedText& text : words.Texts()) {
        // The groups hold views into these texts, so the texts are handed over along with them.
        byKanji.Keep(text);
    }
    for (const auto& entry : words) {
        // The key is a view into the text, spelled as the first row filed under it.
        const auto& key = entry.first;
        byKanji.Add(key,
                    [&key](std::string& keys) { JapaneseString::AppendAllButKanji(key, keys); });
    }
    byKanji.Finish();
    return byKanji;
}

}  // namespace

JapaneseWordControl::Dictionaries JapaneseWordControl::BuildDictionaries(
    const DictionarySources& sources, bool indexed) {
    // Takes the place of a null words or all-words text, so both loaders are given a text. For
    // hasAllWords a null text and an empty one count alike.
    const SharedText none = TextDataLoader::Share(std::string_view());
    Dictionaries built;
    built.hasAllWords = sources.allWords && !sources.allWords->empty();
    built.words = TextDataLoader::CreateWordDictionary(sources.words ? sources.words : none);
    if (sources.wordsEnglish) {
        built.wordsEnglish = TextDataLoader::CreateWordDictionary(sources.wordsEnglish);
    }
    built.allWords =
        TextDataLoader::CreateAllWordsListsByHI(sources.allWords ? sources.allWords : none);
    if (indexed) {
        // Both indexes are read from built.words, so the word table has to be made first.
        built.wordsByHI = IndexByHI(built.words);
        built.kanjiIndexed = IndexByKanji(built.words);
    }
    return built;
}

void JapaneseWordControl::InstallDictionaries(Dictionaries built) {
    Diagnostic("SetupDictionaries", IS_DEBUG);
    // The tables were built before this call, so the time logged at the end is that of installing
    // them.
    const auto start = std::chrono::steady_clock::now();
    // A setup without an all-words text keeps the last flat word list, which is made from the
    // tables it was asked of.
    if (!built.hasAllWords) {
        // Turns a pending limit into a list while wordDic still holds the old words, so it has to
        // stay ahead of the swaps. With no limit pending it changes nothing.
        GetFlatWordList();
    }
    // A limit still pending here was meant for the old tables and must not be applied to the new
    // ones.
    flatWordListLimit.reset();
    // UpdateFlatWordList tests this flag, so it has to be set before the call below.
    hasAllWordsTextFile = built.hasAllWords;
    // The new tables in, the old ones out to a worker: freeing them was most of the frame.
    std::swap(wordDic, built.words);
    // A set built without indexes brings empty optionals, which makes the next search derive them
    // from the new wordDic.
    std::swap(wordDicByHI, built.wordsByHI);
    std::swap(kanjiIndexedWords, built.kanjiIndexed);
    if (!JapaneseWord::IsInterfaceEnglish()) {
        std::swap(wordDic_en, built.wordsEnglish);
    }
    std::swap(allWordsDicByHI, built.allWords);
    // The cached words and the literals by highest index come from the old tables, so they leave
    // together with them; each exchange puts an empty value in their place.
    engine::DropOnWorker(std::tuple{std::move(built), std::exchange(allWordsDicByHighestHI, {}),
                                    std::exchange(wordsByKanji, {})});
    // Only notes the limit, so the list is not built within the setup but by the next
    // GetFlatWordList.
    UpdateFlatWordList(setupFlatListLimit ? setupFlatListLimit() : KanjiControl::MAX_KANJI_INDEX);
    Diagnostic("flatWordList", IS_DEBUG);
    if (IS_DEBUG) {
        LOG(JapaneseWordControl, "*Finish JapaneseWordControl startup in {}",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// A filled optional marks the index as made even when it holds no rows, so an empty dictionary is
// not read again at each call.
const TextDataLoader::WordTableByHI& JapaneseWordControl::WordDicByHI() {
    if (!wordDicByHI) {
        wordDicByHI = IndexByHI(wordDic);
    }
    return *wordDicByHI;
}

const JapaneseWordControl::LiteralLists& JapaneseWordControl::KanjiIndexedWords() {
    if (!kanjiIndexedWords) {
        kanjiIndexedWords = IndexByKanji(wordDic);
    }
    return *kanjiIndexedWords;
}

// Reads wordDic, not the all-words table. The lists hold views, so the texts behind them are kept
// as well.
const JapaneseWordControl::LiteralListsByHI& JapaneseWordControl::AllWordsDicByHighestHI() {
    if (allWordsDicByHighestHI) {
        return *allWordsDicByHighestHI;
    }
    LiteralListsByHI& byHighest = allWordsDicByHighestHI.emplace();
    // One more than the highest index, which leaves room for 0.
    byHighest.Reserve(static_cast<size_t>(KanjiControl::MAX_KANJI_INDEX) + 1);
    for (const TextDataLoader::SharedText& text : wordDic.Texts()) {
        byHighest.Keep(text);
    }
    for (const auto& [key, rows] : wordDic) {
        // Only the first row decides, so a word with several sense rows is listed once. A word
        // whose index can't be read is left out, and with it out of the flat list.
        if (const std::optional<int> highest = HighestIndexOf(rows.front())) {
            byHighest[*highest].push_back(key);
        }
    }
    return byHighest;
}

// Replaces a limit not used yet, so of several calls in a row only the last one costs a build.
// Without an all-words text the call does nothing and GetFlatWordList goes on returning the list
// it has.
void JapaneseWordControl::UpdateFlatWordList(int indexLimit) {
    if (hasAllWordsTextFile) {
        flatWordListLimit = indexLimit;
    }
}

const std::vector<std::string>& JapaneseWordControl::GetFlatWordList() {
    if (flatWordListLimit) {
        flatWordList = CreateFlatWordList(*flatWordListLimit);
        flatWordListLimit.reset();
    }
    return flatWordList;
}

// Counts first and copies second, so the list is allocated once. With two literals under index 1,
// none under 2 and one under 3, a limit of 3 reserves 3 places. Literals under 0 or a negative
// index are not reached, and a limit below 1 gives an empty list.
std::vector<std::string> JapaneseWordControl::CreateFlatWordList(int indexLimit) {
    const LiteralListsByHI& byHighest = AllWordsDicByHighestHI();
    size_t count = 0;
    for (int k = 1; k <= indexLimit; ++k) {
        const std::vector<std::string_view>* literals = byHighest.Find(k);
        count += literals ? literals->size() : 0;
    }
    std::vector<std::string> list;
    list.reserve(count);
    for (int k = 1; k <= indexLimit; ++k) {
        if (const std::vector<std::string_view>* literals = byHighest.Find(k)) {
            // Makes strings of the views, so the list can outlive the tables it came from, as it
            // does across a setup without an all-words text.
            list.insert(list.end(), literals->begin(), literals->end());
        }
    }
    return list;
}

// Takes the literals from the text passed in but makes the words from wordDic, so literals unknown
// there are skipped. A literal filed under two indices is listed twice.
std::vector<std::string> JapaneseWordControl::CreateFlatWordList(
    std::string_view wordTextFile, const ListContains& learningListContains) {
    std::vector<std::string> list;
    for (const auto& [index, literals] :
         TextDataLoader::CreateAllWordsDictionaryByHI(wordTextFile)) {
        for (const std::string& literal : literals) {
            const WordPtr word = CreateNewJapaneseWord(literal);
            if (!word) {
                continue;
            }
            const KanjiHand kanji = word->GetComponentKanji();
            // all_of is true for an empty hand, so a word without component kanji is kept too.
            if (std::all_of(kanji.begin(), kanji.end(), learningListContains)) {
                list.push_back(literal);
            }
        }
    }
    return list;
}

JapaneseWordControl::WordPtr JapaneseWordControl::CreateNewJapaneseWord(std::string_view literal) {
    return CreateNewJapaneseWordNoTrim(WhiteSpace::Trim(literal));
}

// Looks the literal up as given, blanks included, so callers trim it first.
JapaneseWordControl::WordPtr JapaneseWordControl::CreateNewJapaneseWordNoTrim(
    std::string_view lit) {
    const TextRows* rows = wordDic.Find(lit);
    if (!rows) {
        // A miss is normal, since FindCompoundJapaneseWordsInString tries every piece of a string,
        // so it is logged in debug mode only.
        if (IS_DEBUG) {
            LOG_ERROR(JapaneseWordControl, "Literal not found when making new Japanese Word: {}",
                      lit);
        }
        return nullptr;
    }
    const TextRows* english = wordDic_en.Empty() ? nullptr : wordDic_en.Find(lit);
    auto word = std::make_shared<JapaneseWord>();
    word->Init(*rows, english);
    // Starts over from the English rows, with no companion. WordLiteralOf follows the same steps
    // and has to change along with these.
    if (word->Literal().empty() && english) {
        word->Init(*english, nullptr);
    }
    return word;
}

JapaneseWordControl::WordPtr JapaneseWordControl::CreateNewJapaneseWord(
    const std::vector<Kanji>& kanjiList) {
    // Joins the literals in order, so 日 and 本 ask for 日本, and the result is null unless the
    // dictionary has that spelling.
    std::string literal;
    for (const Kanji& k : kanjiList) {
        literal += k.Literal();
    }
    return CreateNewJapaneseWord(literal);
}

JapaneseWordControl::WordPtr JapaneseWordControl::CreateNewJapaneseWord(
    const KanjiHand& kanjiHand) {
    return CreateNewJapaneseWord(kanjiHand.GetKanjiList());
}

// Counts the kanji with an index above 0, repeats included. If 食 and 物 both have one, 食べ物 gives 2,
// as べ is no kanji and skips the lookup.
int JapaneseWordControl::StandaloneKanjiCount(const JapaneseWord& word) {
    int count = 0;
    for (char16_t unit : engine::Utf::ToUtf16(word.Literal())) {
        const int* index =
            JapaneseCharacter::isKanji(unit) ? KanjiControl::reverseLitDic.Find(unit) : nullptr;
        count += index && *index > 0;
    }
    return count;
}

JapaneseWordControl::Words JapaneseWordControl::CreateNewJapaneseWords(int highestHIinWord,
                                                                       int minimumKanjiCount,
                                                                       int maximumKanjiCount) {
    Words words;
    const TextRows* rows = WordDicByHI().Find(highestHIinWord);
    // An unknown index gives null rows, which ends the loop before its first turn.
    for (size_t i = 0; rows && i < rows->size(); ++i) {
        // Column 0 holds the literal. The record is made from all rows of that literal, not just
        // from this one.
        WordPtr word = CreateNewJapaneseWord((*rows)[i][0]);
        const int count = word ? StandaloneKanjiCount(*word) : 0;
        if (word && count >= minimumKanjiCount && count <= maximumKanjiCount) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

// Goes to the all-words table, unlike the overload that takes an index, so the kanji need not be
// the highest one in the word.
JapaneseWordControl::Words JapaneseWordControl::CreateNewJapaneseWords(const Kanji& kanji,
                                                                       int minimumKanjiCount) {
    return CreateAllNewJapaneseWords(kanji.Index(), minimumKanjiCount);
}

JapaneseWordControl::Words JapaneseWordControl::CreateAllNewJapaneseWords(int HI,
                                                                          int minimumKanjiCount,
                                                                          int maximumKanjiCount) {
    Words words;
    const std::string_view* literals = allWordsDicByHI.Find(HI);
    if (!literals) {
        return words;
    }
    TextSplit::ForEach(*literals, ',', [&](std::string_view item) {
        const std::string_view literal = WhiteSpace::Trim(item);
        // The list may name words the dictionary lacks. Testing first avoids a logged miss for
        // each, and it is why the word can be used below without a null check.
        if (!wordDic.Contains(literal)) {
            return;
        }
        WordPtr word = CreateNewJapaneseWordNoTrim(literal);
        const int count = StandaloneKanjiCount(*word);
        if (count >= minimumKanjiCount && count <= maximumKanjiCount) {
            words.push_back(std::move(word));
        }
    });
    return words;
}

const JapaneseWordControl::Words& JapaneseWordControl::CachedAllNewJapaneseWords(
    int HI, int minimumKanjiCount) {
    // Packs both numbers into one key: index 5 with minimum 2 gives 5 * 2^32 + 2 = 21474836482.
    // The unsigned cast keeps the sign bits of a negative minimum out of the index half.
    const int64_t key = (static_cast<int64_t>(HI) << 32) | static_cast<uint32_t>(minimumKanjiCount);
    const auto found = wordsByKanji.find(key);
    // An unordered_map keeps its elements in place when it grows, so the returned reference
    // outlives later calls, but not the next install, which empties the map.
    return found != wordsByKanji.end()
               ? found->second
               : wordsByKanji.emplace(key, CreateAllNewJapaneseWords(HI, minimumKanjiCount))
                     .first->second;
}

JapaneseWordControl::Words JapaneseWordControl::CreateAllNewJapaneseWords(
    const std::optional<Kanji>& kanji, int minimumKanjiCount) {
    return kanji ? CreateAllNewJapaneseWords(kanji->Index(), minimumKanjiCount) : Words();
}

JapaneseWordControl::Words JapaneseWordControl::CreateAllNewJapaneseWordsWithFixedSize(
    int HI, int kanjiCount) {
    // With equal bounds only words with exactly that many counted kanji remain.
    return CreateAllNewJapaneseWords(HI, kanjiCount, kanjiCount);
}

JapaneseWordControl::Words JapaneseWordControl::CreateAllNewJapaneseWords(
    std::string_view allKanjiString) {
    Words words;
    // Words that differ only in kana share a form: 食物 finds both 食物 and 食べ物 if the dictionary has
    // them.
    for (const std::string_view literal : KanjiIndexedWords().Find(allKanjiString)) {
        if (WordPtr word = CreateNewJapaneseWord(literal)) {
            words.push_back(std::move(word));
        }
    }
    return words;
}

bool JapaneseWordControl::AreWordsMatchingInKanji(const JapaneseWord& trialWord,
                                                  std::string_view kanjiString) {
    return AreLiteralsMatchingInKanji(trialWord.Literal(), kanjiString);
}

bool JapaneseWordControl::IsEntryMatchingInKanji(std::string_view literal,
                                                 std::string_view kanjiString) {
    // Trims as CreateNewJapaneseWord does. An unknown literal reads as empty and so matches only
    // an empty kanjiString.
    return AreLiteralsMatchingInKanji(WordLiteralOf(WhiteSpace::Trim(literal)), kanjiString);
}

std::string_view JapaneseWordControl::WordLiteralOf(std::string_view literal) {
    const TextRows* rows = wordDic.Find(literal);
    if (!rows) {
        return {};
    }
    const std::string_view read = JapaneseWord::LiteralAfterInit(*rows);
    const TextRows* english = wordDic_en.Empty() ? nullptr : wordDic_en.Find(literal);
    // As CreateNewJapaneseWordNoTrim: a word left without a literal reads its English rows.
    return read.empty() && english ? JapaneseWord::LiteralAfterInit(*english) : read;
}

bool JapaneseWordControl::AreLiteralsMatchingInKanji(std::string_view wordLiteral,
                                                     std::string_view kanjiString) {
    // The word's kanji (GetComponentKanji) against the units of kanjiString, pair by pair.
    engine::Utf16Reader word(wordLiteral);
    engine::Utf16Reader kanji(kanjiString);
    for (;;) {
        std::optional<int> index;
        // Skips units without a valid index on the word's side only. 食べ物 against 食物 pairs 食 with
        // 食, passes over べ, pairs 物 with 物, and then both sides end. A kana in kanjiString is not
        // skipped and has to match like any other unit.
        while (const std::optional<char16_t> unit = word.Next()) {
            const int* found = KanjiControl::reverseLitDic.Find(*unit);
            if (found && KanjiControl::IsValidIndex(*found)) {
                index = *found;
                break;
            }
        }
        const std::optional<char16_t> unit = kanji.Next();
        // One side has run out. It is a match only if the other has too, so 食べ物 against 食 fails at
        // 物.
        if (!index || !unit) {
            return !index && !unit;
        }
        // Compares the literal KanjiControl holds for the index, not the unit read from the word.
        if (KanjiControl::LiteralOf(*index) != engine::Utf::FromUnit(*unit)) {
            return false;
        }
    }
}

JapaneseWordControl::Words JapaneseWordControl::FindCompoundJapaneseWordsInString(
    std::string_view kanjiString) {
    Words words;
    const size_t length = engine::Utf::Utf16Length(kanjiString);
    if (length < 2) {
        return words;
    }
    // Tries every window of 2 units, then of 3, so shorter words come first: 日本人 is tried as 日本,
    // 本人 and 日本人. A piece that occurs twice gives two records.
    for (size_t size = 2; size <= MAXALLKANJIWORDSIZE; ++size) {
        // Adding to start, rather than subtracting size from length, keeps the unsigned test right
        // when size is the larger: for length 2 and size 3 the loop doesn't run.
        for (size_t start = 0; start + size <= length; ++start) {
            if (WordPtr word =
                    CreateNewJapaneseWord(engine::Utf::Utf16Substring(kanjiString, start, size))) {
                words.push_back(std::move(word));
            }
        }
    }
    return words;
}

JapaneseWordControl::Words JapaneseWordControl::FindCompoundJapaneseWordsInString(
    const std::vector<std::string>& kanjiStringList) {
    Words words;
    for (const std::string& text : kanjiStringList) {
        // Blanks at the ends would form windows such as a blank and 人, which the word lookup trims
        // to the single kanji 人. Each string is searched alone, so no word spans two of them.
        Words found = FindCompoundJapaneseWordsInString(Trim(text));
        words.insert(words.end(), found.begin(), found.end());
    }
    return words;
}

int JapaneseWordControl::FindLongestAllKanjiWordLength() {
    int longest = 0;
    for (const auto& [index, literals] : allWordsDicByHI) {
        TextSplit::ForEach(literals, ',', [&](std::string_view literal) {
            const std::string_view trimmed = WhiteSpace::Trim(literal);
            const int length = static_cast<int>(engine::Utf::Utf16Length(trimmed));
            // Only a greater length replaces the longest, so of equally long words the first is
            // logged. Lengths are in UTF-16 units, like MAXALLKANJIWORDSIZE, and 0 means no such
            // word.
            if (JapaneseString::isKanji(trimmed) && length > longest) {
                longest = length;
                LOG(JapaneseWordControl, "new longest word! {}[{}]", trimmed, length);
            }
        });
    }
    return longest;
}

void JapaneseWordControl::Diagnostic(std::string_view state, bool diagOverride) {
    JapaneseWord::Diagnostic(state, diagOverride);
}

void JapaneseWordControl::ResetClassState() {
    Singleton::ResetClassState();
    IS_DEBUG = false;
    // With the flag off UpdateFlatWordList notes no limit until a setup brings an all-words text.
    hasAllWordsTextFile = false;
    wordDic = {};
    wordDic_en = {};
    wordDicByHI.reset();
    allWordsDicByHI = {};
    kanjiIndexedWords.reset();
    allWordsDicByHighestHI.reset();
    wordsByKanji.clear();
    flatWordList.clear();
    flatWordListLimit.reset();
    setupFlatListLimit = nullptr;
}

// Initializing this constant runs the registration at program start; the value itself is not read
// here.
const bool resetRegistered =
    engine::ClassState::Register("JapaneseWordControl", &JapaneseWordControl::ResetClassState);

}  // namespace zorvane
