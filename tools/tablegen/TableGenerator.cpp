/*
 * Builds the first-stage tables, the download files and the model inputs from dictionary sources
 * and hand-kept lists. Run calls LoadSources and then the Build stages in a fixed order, because
 * later stages use what earlier ones leave in members: the kanji literals and their indices, the
 * components, and finished texts in `tables`. Put stores each text in memory, and WriteAll saves
 * them at the end. Kanji have the indices 1..2200, components negative ones, and 0 means no item.
 * Check records a failure without stopping, and Run looks at the failures before it starts the
 * next stage.
 */
#include "tools/tablegen/TableGenerator.h"

#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"
#include "src/devtools/EdictParser.h"
#include "src/devtools/ForeignLanguageDic.h"
#include "src/devtools/FreeDict.h"
#include "src/devtools/SourceFile.h"
#include "src/language/AES.h"
#include "src/language/JapaneseString.h"
#include "tools/tablegen/EmojiCandidates.h"
#include "tools/tablegen/FreeDictMeanings.h"
#include "tools/tablegen/PowerupCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace zorvane {

namespace {

// Figures measured on the pinned sources; a change in a source shows here first.
constexpr int kanjiCount = 2200;
// Expect compares these with the run's own counts and a difference fails the run, so a deliberate
// change of a source needs new figures here.
constexpr int edictLinesInSet = 174335;
constexpr int clearableForms = 86009;
constexpr int commonClearableForms = 12976;
constexpr int lessonCount = 56;
constexpr int powerupCount = 148;

const std::vector<std::string> meaningLanguages = {"fr", "es", "pt"};
// KANJIDIC2 has no German or Russian meanings: FreeDict's single-character headwords give them.
const std::vector<std::string> freedictMeaningLanguages = {"de", "ru"};
// How many of the 2,200 kanji and 179 components find a meaning there (measured).
const std::map<std::string, std::pair<int, int>> freedictMeaningCounts = {{"de", {1357, 17}},
                                                                          {"ru", {477, 3}}};
// The data languages in the order of the versions file.
const std::vector<std::string> dataLanguages = {"de", "en",      "es",      "fr", "ko", "pt",
                                                "ru", "zh_hans", "zh_hant", "ar", "id"};
// Base names to which LoadSources adds ".index" and ".dict.dz". French is here for its words
// alone; its kanji meanings come from KANJIDIC2.
const std::map<std::string, std::string> freedictNames = {
    {"de", "freedict-jpn-deu"}, {"fr", "freedict-jpn-fra"}, {"ru", "freedict-jpn-rus"}};

// Hand-kept lists: "key<TAB>value" lines; "#" starts a comment line.
std::map<std::string, std::string> ReadPairs(const std::string& text) {
    // The map orders the keys as text, so a caller that needs another order has to sort again. A
    // key given twice keeps its last value.
    std::map<std::string, std::string> pairs;
    for (const std::string& line : DataText::Split(text, "\n")) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        // Columns after the second are ignored, so a list may carry remarks there.
        if (!line.empty() && line[0] != '#' && columns.size() >= 2) {
            pairs[columns[0]] = std::string(DataText::Trim(columns[1]));
        }
    }
    return pairs;
}

// The last row gets no line break, which is why the row counts elsewhere are the number of breaks
// plus 1.
std::string Lines(const std::vector<std::string>& rows) {
    return DataText::Join(rows, "\n");
}

}  // namespace

// Recording instead of stopping lets one run report several failures of the same stage.
void TableGenerator::Check(bool ok, const std::string& what) {
    if (!ok) {
        failures.push_back(what);
    }
}

// Both figures have to deduce the same T, hence the casts of size() to int at the calls. The
// figure goes into the report even when it is as expected.
template <typename T>
void TableGenerator::Expect(const std::string& figure, T actual, T expected) {
    Note(fmt::format("{}: {}", figure, actual));
    Check(actual == expected, fmt::format("{} is {}, expected {}", figure, actual, expected));
}

void TableGenerator::Note(const std::string& line) {
    report += line + "\n";
}

// A second Put under the same name replaces the text, which BuildComponentRows uses to extend
// "literals" and "storyKeywords". Downloads and model inputs do not enter the manifest.
void TableGenerator::Put(const std::string& name, std::string text, Folder folder) {
    // Has to come before the assignment below, which moves `text` away.
    if (folder == Folder::tables) {
        manifest.Set(name, text);
    }
    (folder == Folder::tables      ? tables
     : folder == Folder::downloads ? downloads
                                   : modelInputs)[name] = std::move(text);
}

// The ciphertext becomes the table, while the row count and the final manifest entry go by the
// plain text.
void TableGenerator::PutEnciphered(const std::string& name, const std::string& text) {
    const CipherResult enciphered = AES::Encrypt(text, options.tablePassword);
    Check(enciphered.ok, name + " cannot be enciphered: " + enciphered.error);
    // Read back: a table the game cannot decipher must not ship.
    Check(AES::Decrypt(enciphered.text, options.tablePassword).text == text,
          name + " does not decipher");
    Note(fmt::format("{}: {} rows before enciphering", name,
                     std::count(text.begin(), text.end(), '\n') + 1));
    Put(name, enciphered.text);
    // Has to follow Put, which has just set the ciphertext under the same name.
    manifest.Set(name, text);  // what the game must get back when it deciphers the table
}

// The ending picks the reader: "x.dict.dz" has the extension ".dz" and is unpacked as gzip, the
// format dictzip files are compatible with. An unreadable file is recorded as a failure, and the
// callers mostly go on with an empty text, so further missing files show in the same run.
std::optional<std::string> TableGenerator::ReadSource(const std::filesystem::path& path) {
    std::optional<std::string> text = path.extension() == ".gz" || path.extension() == ".dz"
                                          ? SourceFile::ReadGzip(path)
                                          : SourceFile::Read(path);
    Check(text.has_value(), "cannot read " + path.string());
    return text;
}

// Knows the numbered kanji alone: a component that is not one of them gives 0 here, although it
// has an index of its own. Until BuildKanjiTables has filled the map, the result is 0 for any
// literal.
int TableGenerator::IndexOf(std::string_view literal) const {
    const auto found = indexOfLiteral.find(literal);
    return found == indexOfLiteral.end() ? 0 : found->second;
}

// Fills the members from the files and builds no table yet. When a read fails, Check records it,
// and Run stops before a later stage could use the missing data, such as a `kanjidic` that was not
// set.
void TableGenerator::LoadSources() {
    if (const auto xml = ReadSource(options.kanjidic)) {
        std::string error;
        kanjidic = KanjiDic::Parse(*xml, error);
        Check(kanjidic.has_value(), "KANJIDIC2: " + error);
    }
    if (const auto bytes = ReadSource(options.edict)) {
        const std::optional<std::string> text = SourceFile::FromEucJp(*bytes);
        Check(text.has_value(), "EDICT is not EUC-JP");
        edict = EdictFile::Parse(text.value_or(""));
    }
    const std::filesystem::path hanzi = options.npmData / "hanzi" / "lib" / "data";
    if (const auto module = ReadSource(hanzi / "cjk-decomp.txt.js")) {
        // A module without the template literal leaves an empty text, which the record count in
        // BuildComponents catches.
        decompositionText = SourceFile::TemplateLiteral(*module).value_or("");
    }
    radicalText = ReadSource(hanzi / "radicalListWithMeaning.js").value_or("");
    cldrJa = ReadSource(options.cldr / "ja.xml").value_or("");
    cldrEn = ReadSource(options.cldr / "en.xml").value_or("");
    componentNames = ReadPairs(ReadSource(options.handLists / "component-names.tsv").value_or(""));
    emoji = ReadPairs(ReadSource(options.handLists / "kanji-emoji.tsv").value_or(""));
    powerupList = ReadSource(options.handLists / "powerups.tsv").value_or("");
    for (const auto& [number, range] :
         ReadPairs(ReadSource(options.handLists / "lessons.tsv").value_or(""))) {
        // The value is "first-last": lesson "1" with "1-40" becomes {1, 1, 40}. A range of another
        // shape is left out, and BuildLessons then fails on the gap.
        const std::vector<std::string> bounds = DataText::Split(range, "-");
        if (bounds.size() == 2) {
            lessons.push_back({std::stoi(number), std::stoi(bounds[0]), std::stoi(bounds[1])});
        }
    }
    // ReadPairs gives the lesson numbers in text order, "10" before "2", but BuildLessons needs
    // them in number order.
    std::sort(lessons.begin(), lessons.end());
    for (const auto& [language, name] : freedictNames) {
        const auto index = ReadSource(options.freedict / (name + ".index"));
        const auto dict = ReadSource(options.freedict / (name + ".dict.dz"));
        // The makers' French source ended every line with an entry number, which the merge drops.
        foreignDicts[language] =
            FreeDict::ToEdict(index.value_or(""), dict.value_or(""), language == "fr");
        if (std::count(freedictMeaningLanguages.begin(), freedictMeaningLanguages.end(),
                       language)) {
            // Kept for PutFreeDictMeanings, which searches the same texts for single characters. A
            // language's presence here is also what makes BuildLanguageFiles call it.
            freedictSources[language] = {index.value_or(""), dict.value_or("")};
        }
    }
}

// Works in two passes. The first sorts the characters by heisig6 number and checks the numbering;
// the second goes through them in index order, makes the rows, and fills `literals` and
// `indexOfLiteral`, on which the later stages rest.
void TableGenerator::BuildKanjiTables() {
    // The pointers go into the list held by `kanjidic`, which must not change while this map is in
    // use.
    std::map<int, const KanjiDic::Character*> byNumber;
    for (const KanjiDic::Character& character : kanjidic->Characters()) {
        if (character.heisig == 0) {
            continue;
        }
        // emplace returns false when the number is already taken, and the first character keeps
        // it.
        Check(byNumber.emplace(character.heisig, &character).second,
              fmt::format("heisig6 number {} given twice", character.heisig));
        const std::vector<char32_t> points = engine::Utf::CodePoints(character.literal);
        Check(points.size() == 1 && points[0] >= 0x4E00 && points[0] <= 0x9FA5,
              fmt::format("kanji {} is not one unit in U+4E00..U+9FA5", character.heisig));
    }
    Expect("kanji numbered 1..2200", static_cast<int>(byNumber.size()), kanjiCount);
    // With 2200 different numbers of which the lowest is 1 and the highest 2200, none can be
    // missing.
    Check(byNumber.empty() ||
              (byNumber.begin()->first == 1 && byNumber.rbegin()->first == kanjiCount),
          "heisig6 numbers leave a gap");
    // Ends here on a broken numbering, because the positions in `literals` below are right only
    // when the indices have no gap.
    if (!failures.empty()) {
        return;
    }
    // The keyword table alone begins with a row for index 0, whose keyword is empty.
    std::vector<std::string> literalRows, readingRows, dataRows, meaningRows, keywordRows{"0\t"};
    std::map<std::string, std::vector<std::string>> foreignRows;
    for (const auto& [index, character] : byNumber) {
        // Kanji n lands at literals[n - 1], since the indices run from 1 without a gap. Later
        // stages look characters up by that position.
        literals.push_back(character->literal);
        indexOfLiteral.emplace(character->literal, index);
        literalRows.push_back(fmt::format("{}\t{}", index, character->literal));
        std::vector<std::string> readings;
        for (const std::string& reading : character->onReadings) {
            readings.push_back(fmt::format("{} ({})", reading, JapaneseString::toRomaji(reading)));
        }
        for (const std::string& reading : character->kunReadings) {
            readings.push_back(fmt::format("{} ({})", reading, JapaneseString::toRomaji(reading)));
        }
        readingRows.push_back(fmt::format("{}\t{}", index, DataText::Join(readings, ", ")));
        // A kanji with index 12, grade 1, 4 strokes and frequency 1 gives the columns 12, 1, 4, 1,
        // -1; the last one is the place of the JLPT level.
        dataRows.push_back(fmt::format("{}\t{}\t{}\t{}\t-1", index, character->grade,
                                       character->strokeCount, character->frequency));
        const auto english = character->meanings.find("en");
        const std::vector<std::string> meanings =
            english == character->meanings.end() ? std::vector<std::string>{} : english->second;
        meaningRows.push_back(fmt::format("{}\t{}", index, DataText::Join(meanings, "; ")));
        // The first English meaning is the keyword. A kanji without meanings still gets its row,
        // with an empty keyword, so that no index is missing.
        keywordRows.push_back(
            fmt::format("{}\t{}", index, meanings.empty() ? "" : meanings.front()));
        for (const std::string& language : meaningLanguages) {
            const auto found = character->meanings.find(language);
            // A kanji without meanings in this language takes the English ones, so the file has
            // the same rows as the English table.
            foreignRows[language].push_back(fmt::format(
                "{}\t{}", index,
                DataText::Join(found == character->meanings.end() ? meanings : found->second,
                               "; ")));
        }
    }
    Put("literals", Lines(literalRows));
    // Readings in KANJIDIC2 order and kanji data without levels: the model stage orders and
    // culls the readings over the word file and adds the JLPT levels.
    Put("readings", Lines(readingRows), Folder::modelInputs);
    Put("kanjiData", Lines(dataRows), Folder::modelInputs);
    Put("kanjiMeaning_en", Lines(meaningRows));
    Put("storyKeywords", Lines(keywordRows));
    for (const std::string& language : meaningLanguages) {
        Put("kanjiMeaning_" + language, Lines(foreignRows[language]), Folder::downloads);
    }

    // An empty text is a table too: it is entered in the manifest, and WriteAll creates a file of
    // 0 bytes.
    Put("index2Id", "");
}

// Expands the ranges into member lists and checks that together they cover 1..2200 without gap or
// overlap. The ranges 1-3 and 4-5 give "1,2,3" and "4,5"; 1-3 followed by 5-6 fails, because 4 was
// expected.
void TableGenerator::BuildLessons() {
    std::vector<std::string> lessonRows;
    int expectedFirst = 1;
    for (const auto& [lesson, first, last] : lessons) {
        Check(first == expectedFirst && last >= first,
              fmt::format("lesson {} does not follow on", lesson));
        std::vector<std::string> members;
        for (int index = first; index <= last; ++index) {
            members.push_back(std::to_string(index));
        }
        lessonRows.push_back(fmt::format("{}\t{}", lesson, DataText::Join(members, ",")));
        expectedFirst = last + 1;
    }
    Expect("lessons", static_cast<int>(lessons.size()), lessonCount);
    // After the last lesson expectedFirst is one past its end, so full coverage leaves 2201.
    Check(expectedFirst == kanjiCount + 1, "the lessons do not end at 2200");
    Put("lessons", Lines(lessonRows));
}

// Gives the index of a numbered kanji that shares the character's radical name, or 0, for which
// BuildComponentRows writes no row.
int TableGenerator::RadicalReference(const std::string& character) const {
    // The radical list gives each radical followed by its variant forms under the same name; a
    // variant stands for the kanji of its group (亻 for 人), a name shared by distant radicals
    // (弋 and 矢, both "arrow") makes no reference.
    const auto at = std::find_if(radicals.begin(), radicals.end(),
                                 [&](const auto& entry) { return entry.first == character; });
    if (at == radicals.end()) {
        return 0;
    }
    auto first = at;
    // Goes back to the start of the run of equal names. Neighbours alone count, so the same name
    // further away in the list is not reached.
    while (first != radicals.begin() && std::prev(first)->second == at->second) {
        --first;
    }
    // The first other member of the run that is a numbered kanji wins. With 亻 listed right after 人
    // under one name, the walk back ends at 人, and its index is returned.
    for (auto entry = first; entry != radicals.end() && entry->second == at->second; ++entry) {
        if (entry->first != character && IndexOf(entry->first) > 0) {
            return IndexOf(entry->first);
        }
    }
    return 0;
}

// Tries the sources in order of preference: KANJIDIC2 in the wanted language, KANJIDIC2 in
// English, the radical list, the hand-kept names. The last two are not kept per language, so a
// French file can hold the same text as the English one. The result is empty when no source knows
// the character.
std::string TableGenerator::ComponentMeaning(const ComponentTables::Component& component,
                                             const std::string& language) const {
    if (const KanjiDic::Character* character = kanjidic->Find(component.character)) {
        const auto found = character->meanings.find(language);
        const auto english = character->meanings.find("en");
        if (found != character->meanings.end()) {
            return DataText::Join(found->second, "; ");
        }
        if (english != character->meanings.end()) {
            return DataText::Join(english->second, "; ");
        }
    }
    const auto radical = radicalNames.find(component.character);
    if (radical != radicalNames.end()) {
        return radical->second;
    }
    const auto named = componentNames.find(component.character);
    return named == componentNames.end() ? "" : named->second;
}

// Leaves the component tables and the radical list for the later stages. `literals` has to be
// complete before, as ComponentTables is built from it.
void TableGenerator::BuildComponents() {
    const Decomposition decomposition = Decomposition::Parse(decompositionText);
    Check(decomposition.Size() > 80000, "cjk-decomp holds too few records");
    // Loops are only reported, while the errors of the component build below fail the run.
    for (const std::string& loop : decomposition.Loops()) {
        Note("cjk-decomp record refers back to itself, the part is dropped: " + loop);
    }
    components = ComponentTables::Build(literals, decomposition);
    for (const std::string& error : components->Errors()) {
        Check(false, error);
    }
    const std::vector<std::string> radicalStrings = SourceFile::QuotedStrings(radicalText);
    // The strings alternate between a character and its name. The bound i + 1 drops a last string
    // without a partner: 5 strings give 2 pairs.
    for (size_t i = 0; i + 1 < radicalStrings.size(); i += 2) {
        // `radicals` keeps the order of the list, which RadicalReference walks; `radicalNames`
        // serves the lookup in ComponentMeaning.
        radicals.emplace_back(radicalStrings[i], radicalStrings[i + 1]);
        radicalNames.emplace(radicalStrings[i], radicalStrings[i + 1]);
    }
}

// Makes one row of primes and one of immediate parts per item, and groups the items by prime key
// in `reverse`. The second loop looks items up there, so it cannot be merged into the first, which
// is still filling the map.
void TableGenerator::BuildPrimeTables() {
    std::vector<std::string> primeRows, dealRows;
    std::map<std::string, std::vector<int>> reverse;
    int prime = 0, composed = 0, mostPrimes = 0;
    for (const int index : components->Items()) {
        const std::vector<int> primes = components->Primes(index);
        const bool isPrime = components->IsPrime(index);
        std::vector<std::string> places;
        for (size_t i = 0; i < ComponentTables::maxPrimeParts; ++i) {
            // A prime item has 0 in each place. A composed one fills the places from the left:
            // item 30 with the primes 4 and 4 gives 30, 0, 4, 4 and then zeros up to
            // maxPrimeParts.
            places.push_back(!isPrime && i < primes.size() ? std::to_string(primes[i]) : "0");
        }
        primeRows.push_back(
            fmt::format("{}\t{}\t{}", index, isPrime ? 1 : 0, DataText::Join(places, "\t")));
        std::vector<std::string> parts;
        for (const int part : components->DealParts(index)) {
            parts.push_back(std::to_string(part));
        }
        // The columns are index, number of parts, parts: item 30 with the parts 4 and 9 gives 30,
        // 2, 4, 9, and an item without parts gives 30, 0.
        dealRows.push_back(parts.empty() ? fmt::format("{}\t0", index)
                                         : fmt::format("{}\t{}\t{}", index, parts.size(),
                                                       DataText::Join(parts, "\t")));
        reverse[components->PrimeKey(index)].push_back(index);
        // Components have negative indices and stay out of these counts, so that the sum can be
        // checked against the number of kanji.
        if (index > 0) {
            (isPrime ? prime : composed)++;
            mostPrimes = std::max(mostPrimes, isPrime ? 1 : static_cast<int>(primes.size()));
        }
    }
    // Every composed item is found again by the key its own immediate parts give.
    for (const int index : components->Items()) {
        if (components->IsPrime(index)) {
            continue;
        }
        // The primes of the parts are strung together: parts with the primes {4, 4} and {9} give
        // 4, 4, 9. The key of that list has to lead back to the item.
        std::vector<int> fromParts;
        for (const int part : components->DealParts(index)) {
            const std::vector<int> primes = components->Primes(part);
            fromParts.insert(fromParts.end(), primes.begin(), primes.end());
        }
        // An unknown key makes operator[] add an empty list, in which the item is not found, so
        // the check fails. ReportSharedKeys passes over such empty lists.
        const std::vector<int>& found = reverse[ComponentTables::KeyOf(fromParts)];
        Check(std::find(found.begin(), found.end(), index) != found.end(),
              fmt::format("item {} is not found again by its prime key", index));
    }
    Note(fmt::format("prime kanji: {}, composed kanji: {}, most primes in a kanji: {}", prime,
                     composed, mostPrimes));
    Check(prime + composed == kanjiCount, "prime and composed kanji do not add up to 2200");
    // The rows have maxPrimeParts places and the loop above stops there, so a kanji with more
    // primes would lose some of them.
    Check(mostPrimes <= ComponentTables::maxPrimeParts, "a kanji has more than 18 primes");
    ReportSharedKeys(reverse);
    PutEnciphered("primeComponents_enc", Lines(primeRows));
    PutEnciphered("dealComponents_enc", Lines(dealRows));
}

// Items with the same primes cannot be told apart by the key alone. They are listed in the report
// for information and do not fail the run.
void TableGenerator::ReportSharedKeys(const std::map<std::string, std::vector<int>>& reverse) {
    std::map<int, std::string> componentCharacter;
    for (const ComponentTables::Component& component : components->Components()) {
        componentCharacter[component.index] = component.character;
    }
    std::vector<std::string> shared;
    for (const auto& [key, indices] : reverse) {
        if (indices.size() > 1) {
            std::vector<std::string> group;
            for (const int index : indices) {
                // A kanji is found by position, index 5 at literals[4], and a component through
                // the map made above.
                group.push_back(index > 0 ? literals[static_cast<size_t>(index - 1)]
                                          : componentCharacter[index]);
            }
            shared.push_back(DataText::Join(group, "/"));
        }
    }
    Note(fmt::format("prime keys shared by several items ({}): {}", shared.size(),
                     DataText::Join(shared, " ")));
}

// Extends the literal and keyword tables begun by BuildKanjiTables and makes the tables that hold
// components alone, so it needs both that stage and BuildComponents to have run.
void TableGenerator::BuildComponentRows() {
    // The whole text of the existing table goes in as the first row, so that joining appends the
    // component rows after the kanji rows. Put then replaces the old text.
    std::vector<std::string> literalRows{tables["literals"]}, firstRows, standInRows, referenceRows,
        meaningRows, keywordRows{tables["storyKeywords"]}, missingNames;
    std::map<std::string, std::vector<std::string>> foreignRows;
    for (const ComponentTables::Component& component : components->Components()) {
        literalRows.push_back(fmt::format("{}\t{}", component.index, component.literal));
        firstRows.push_back(fmt::format("{}\t{}", component.index, component.firstAppearance));
        // The two differ when a private-use literal stands in for the character; other components
        // need no row here.
        if (component.literal != component.character) {
            standInRows.push_back(fmt::format("{}\t{}", component.literal, component.character));
        }
        const std::string meaning = ComponentMeaning(component, "en");
        if (meaning.empty()) {
            missingNames.push_back(component.character);
        }
        meaningRows.push_back(fmt::format("{}\t{}", component.index, meaning));
        // The keyword is the part before the first ";": "sun; day" gives "sun".
        keywordRows.push_back(
            fmt::format("{}\t{}", component.index, DataText::Split(meaning, ";").front()));
        for (const std::string& language : meaningLanguages) {
            foreignRows[language].push_back(
                fmt::format("{}\t{}", component.index, ComponentMeaning(component, language)));
        }
        if (const int reference = RadicalReference(component.character)) {
            referenceRows.push_back(fmt::format("{}\t{}", component.index, reference));
        }
    }
    // The characters are gathered first so that one failure names them all.
    Check(missingNames.empty(), "components without a name: " + DataText::Join(missingNames, " "));
    Note(fmt::format(
        "components: {} ({} primitive, {} composite kept, {} composite inlined, {} private-use "
        "stand-ins)",
        components->Components().size(), components->primitiveCount, components->compositeCount,
        components->inlinedCount, components->standInCount));
    Put("literals", Lines(literalRows));
    Put("componentFirstAppearance", Lines(firstRows));
    // The text layer draws a stand-in as the real character it takes the place of.
    Put("standInCharacters", Lines(standInRows));
    Put("componentReferences", Lines(referenceRows));
    Put("negKanjiMeaning_en", Lines(meaningRows));
    Put("storyKeywords", Lines(keywordRows));
    for (const std::string& language : meaningLanguages) {
        Put("negKanjiMeaning_" + language, Lines(foreignRows[language]), Folder::downloads);
    }
}

// Checks each entry of the reviewed list against the CLDR candidates. The kanji indices have to
// exist already, because they decide which CLDR keywords count as kanji.
void TableGenerator::BuildEmojiTable() {
    const EmojiCandidates candidates = EmojiCandidates::Parse(
        cldrJa, cldrEn, [this](std::string_view literal) { return IndexOf(literal) > 0; });
    Note(fmt::format("emoji: {} reviewed, from candidates for {} kanji", emoji.size(),
                     candidates.KanjiCount()));
    // An empty path leaves the listing out. It is written before the checks below, so it can be
    // consulted when an entry fails them.
    if (!options.emojiCandidates.empty()) {
        Check(DataToolOutput(options.emojiCandidates.parent_path())
                  .Write(options.emojiCandidates.filename().string(), candidates.Listing()),
              "cannot write " + options.emojiCandidates.string());
    }
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& [literal, symbol] : emoji) {
        const int index = IndexOf(literal);
        Check(index > 0, "emoji list names " + literal + ", which is not a kanji of the tables");
        Check(EmojiCandidates::IsEmoji(symbol),
              "emoji list gives " + literal + " a symbol that is not an emoji");
        Check(candidates.IsCandidate(literal, symbol),
              "emoji of " + literal + " is not a CLDR candidate for it");
        // The row has four columns, of which the third is empty: index, literal, nothing, emoji.
        rows.emplace_back(index, fmt::format("{}\t{}\t\t{}", index, literal, symbol));
    }
    // `emoji` is ordered by the bytes of the literal, while the table goes by index.
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> lines;
    for (const auto& [index, row] : rows) {
        lines.push_back(row);
    }
    Put("kanjiEmoji", Lines(lines));
}

void TableGenerator::BuildPowerupCatalogue() {
    std::map<std::string, int, std::less<>> componentOf;  // by the real character
    for (const ComponentTables::Component& component : components->Components()) {
        componentOf.emplace(component.character, component.index);
    }
    const PowerupCatalogue catalogue = PowerupCatalogue::Build(
        powerupList,
        [&](std::string_view key) {
            const auto component = componentOf.find(key);
            // A character that is both a numbered kanji and a component resolves to the kanji's
            // positive index. A component alone gives its negative index, and 0 makes the
            // catalogue reject the key.
            return IndexOf(key) != 0                ? IndexOf(key)
                   : component != componentOf.end() ? component->second
                                                    : 0;
        },
        [this](int index) {
            const KanjiDic::Character* kanji =
                kanjidic->Find(literals[static_cast<size_t>(index - 1)]);
            return kanji && kanji->meanings.contains("en")
                       ? DataText::Join(kanji->meanings.at("en"), "; ")
                       : std::string();
        });
    // The catalogue only collects its errors; turning them into failures here keeps Run from
    // reaching WriteAll with a faulty table.
    for (const std::string& error : catalogue.Errors()) {
        Check(false, error);
    }
    Expect("power-ups in the catalogue", catalogue.Size(), powerupCount);
    Put("powerups", catalogue.Table());
}

// WordTables gets two functions, one for the index of a character and one for the romaji of kana.
// Build has to run before the counts and rows below are read.
void TableGenerator::BuildWordTables() {
    WordTables words([this](std::string_view character) { return IndexOf(character); },
                     [](std::string_view kana) { return JapaneseString::toRomaji(kana); });
    words.Build(edict);
    Expect("EDICT lines whose kanji are all in the tables", words.linesInSet, edictLinesInSet);
    Expect("clearable 2-3 kanji forms", words.clearableForms, clearableForms);
    Expect("common clearable forms", words.commonClearableForms, commonClearableForms);
    const std::string standard = Lines(words.StandardRows());
    const std::string common = Lines(words.CommonRows());
    const std::string reference = Lines(words.ReferenceLines());
    const std::string conversion = Lines(words.ConversionLines());
    // The comparison covers the whole text, so a different order of rows fails as well as a
    // missing word.
    Check(WordTables::DeriveCommon(standard, reference, conversion) == common,
          "the derivation tables do not rebuild the common word file");
    for (const auto& [count, number] : words.wordsByKanjiCount) {
        Note(fmt::format("standard words of {} kanji: {} (common: {})", count, number,
                         words.commonWordsByKanjiCount[count]));
    }
    Note(fmt::format("standard rows: {}, common rows: {}", words.StandardRows().size(),
                     words.CommonRows().size()));
    // BuildLanguageFiles takes this table as the base of the word files, so this stage has to come
    // before it.
    Put("edict2WordDic_en", standard);
    Put("edict2WordDic_common_en", common);
    Put("goodLiteralsReference", reference);
    Put("goodLiteralsConversion", conversion);
    const EdictParser parser([this](std::string_view literal) { return IndexOf(literal); },
                             DataToolOutput(options.tables));
    Put("allWordsStandard", std::string(DataText::Trim(parser.WordsContainingHI(standard))));
    Put("allWordsCommon", std::string(DataText::Trim(parser.WordsContainingHI(common))));
    Put("Stories_en", "");
}

// Goes through the English meaning tables and replaces a meaning where FreeDict has one, so those
// tables have to be finished before. One loop handles the kanji table and then the component
// table.
void TableGenerator::PutFreeDictMeanings(const std::string& language) {
    std::map<int, std::string> characterOf;
    for (size_t i = 0; i < literals.size(); ++i) {
        characterOf[static_cast<int>(i) + 1] = literals[i];
    }
    for (const ComponentTables::Component& component : components->Components()) {
        characterOf[component.index] = component.character;
    }
    std::set<std::string, std::less<>> characters;
    for (const auto& [index, character] : characterOf) {
        characters.insert(character);
    }
    const auto& [indexText, dictText] = freedictSources[language];
    const auto meanings = FreeDictMeanings::Of(indexText, dictText, characters);
    // Each kanji without a meaning there keeps its English one.
    for (const auto& [kind, english] : {std::pair{"kanjiMeaning_", "kanjiMeaning_en"},
                                        std::pair{"negKanjiMeaning_", "negKanjiMeaning_en"}}) {
        std::vector<std::string> rows;
        int found = 0;
        for (const std::string& row : DataText::Split(tables[english], "\n")) {
            const std::vector<std::string> columns = DataText::Split(row, "\t");
            const auto meaning = meanings.find(characterOf[std::stoi(columns[0])]);
            found += meaning != meanings.end();
            // The row 12, "day; sun" with the FreeDict meaning "Tag" becomes 12, "Tag"; without
            // one the English row is taken over whole.
            rows.push_back(meaning == meanings.end() ? row : columns[0] + "\t" + meaning->second);
        }
        // `at` throws for a language that is not listed, so each of freedictMeaningLanguages needs
        // its pair of counts, kanji first and components second.
        const auto& [kanji, parts] = freedictMeaningCounts.at(language);
        Expect(fmt::format("{}{} rows with a FreeDict meaning of {}", kind, language, rows.size()),
               found, std::string(kind) == "kanjiMeaning_" ? kanji : parts);
        Put(kind + language, Lines(rows), Folder::downloads);
    }
}

// Makes the word, meaning and story files and one versions row per language. The meanings have
// three origins: KANJIDIC2 for fr, es and pt, whose files earlier stages have already put;
// FreeDict for de and ru; and plain copies of the English tables for en.
void TableGenerator::BuildLanguageFiles() {
    // A language gets files of every kind, so that a download never fails halfway; kinds without
    // an open source carry the English text (the game shows English there anyway).
    const std::string& words = tables["edict2WordDic_en"];
    std::vector<std::string> versions;
    for (const std::string& language : dataLanguages) {
        const bool hasMeanings =
            std::count(meaningLanguages.begin(), meaningLanguages.end(), language) > 0;
        const bool hasWords = foreignDicts.count(language) > 0;
        // A language with neither meanings nor words, such as ko, gets no files, only a row with
        // empty file names and version 0.
        if (language != "en" && !hasMeanings && !hasWords) {
            versions.push_back(fmt::format("{}\t\t\t\t0\t", language));
            continue;
        }
        const std::string wordFile = "edict2WordDic_" + language;
        if (language == "en") {
            Put(wordFile, words, Folder::downloads);
        } else {
            // es and pt have meanings but no FreeDict dictionary, so Convert gets an empty one for
            // them.
            const std::string merged = ForeignLanguageDic::Convert(
                hasWords ? foreignDicts[language] : "", words, language);
            Put(wordFile, std::string(DataText::Trim(merged)), Folder::downloads);
        }
        if (freedictSources.count(language)) {
            PutFreeDictMeanings(language);
        } else if (!hasMeanings) {
            Put("kanjiMeaning_" + language, tables["kanjiMeaning_en"], Folder::downloads);
            Put("negKanjiMeaning_" + language, tables["negKanjiMeaning_en"], Folder::downloads);
        }
        Put("Stories_" + language, "", Folder::downloads);
        versions.push_back(fmt::format(
            "{0}\tedict2WordDic_{0}.txt\tkanjiMeaning_{0}.txt\tnegKanjiMeaning_{0}.txt\t"
            "{1}\tStories_{0}.txt",
            language, language == "en" ? "1.01" : "1.00"));
    }
    Put("versions2", Lines(versions), Folder::downloads);
}

bool TableGenerator::WriteAll() {
    // Added directly and not through Put, so that the manifest does not list itself.
    tables["manifest"] = manifest.ToText();
    for (const auto& [files, folder] :
         {std::pair{&tables, options.tables}, std::pair{&downloads, options.downloads},
          std::pair{&modelInputs, options.modelInputs}}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        for (const auto& [name, text] : *files) {
            const std::filesystem::path path = folder / (name + ".txt");
            Note(fmt::format(
                "{}/{}: {} rows, {} bytes", folder.filename().string(), path.filename().string(),
                text.empty() ? 0 : std::count(text.begin(), text.end(), '\n') + 1, text.size()));
            const std::filesystem::path temporary = path.string() + ".tmp";
            // Binary mode keeps the line breaks as they are on every platform, so the file size is
            // the byte count given in the report.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            // Closed before the rename, so that the buffer is flushed and a late write error shows
            // in out.good() below.
            out.close();
            std::filesystem::rename(temporary, path, error);
            Check(out.good() && !error, "cannot write " + path.string());
        }
    }
    return failures.empty();
}

bool TableGenerator::Run() {
    // A wrong length ends the run before any source is read, because the loop tests the failures
    // ahead of each stage, LoadSources included.
    Check(options.tablePassword.size() == 8,
          "the table password (setting tables.password) is not 8 characters");
    // Each stage needs the one before; the first failing stage ends the run.
    for (void (TableGenerator::*stage)() :
         {&TableGenerator::LoadSources, &TableGenerator::BuildKanjiTables,
          &TableGenerator::BuildLessons, &TableGenerator::BuildComponents,
          &TableGenerator::BuildPrimeTables, &TableGenerator::BuildComponentRows,
          &TableGenerator::BuildEmojiTable, &TableGenerator::BuildPowerupCatalogue,
          &TableGenerator::BuildWordTables, &TableGenerator::BuildLanguageFiles}) {
        if (!failures.empty()) {
            return false;
        }
        (this->*stage)();
    }
    // The loop tests before a stage, not after it, so the failures of the last stage are tested
    // here, ahead of WriteAll.
    return failures.empty() && WriteAll();
}

}  // namespace zorvane
