/*
 * Puts questions to the loaded kanji and word model and turns the answers into text: tab-separated
 * pages, HTML blocks, an integrity report and a list of log lines. Emoji paging keeps its place in
 * the object, so successive calls on one object give successive pages; the other entry points are
 * static and take what they need as arguments. The walkthrough copies the default inputs, lays the
 * caller's over them and turns their comma lists into indices and kanji through the small helpers
 * at the top. It also saves mnemonics, so running it is not a pure read of the model.
 */
#include "src/devtools/LanguageScriptTest.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"
#include "src/language/MnemonicControl.h"
#include "src/language/StringUtility.h"

#include <fmt/format.h>

#include <chrono>

namespace zorvane {

namespace {

// Takes one UTF-16 unit, because the blog page decides unit by unit between an image and text. The
// ampersand is handled in the same single pass, so an escape just made is not escaped again.
std::string Escaped(char16_t unit) {
    switch (unit) {
        case u'&':
            return "&amp;";
        case u'<':
            return "&lt;";
        case u'>':
            return "&gt;";
        case u'"':
            return "&quot;";
        default:
            return engine::Utf::FromUnit(unit);
    }
}

std::string EscapedText(std::string_view text) {
    std::string out;
    for (const char16_t unit : engine::Utf::ToUtf16(text)) {
        out += Escaped(unit);
    }
    return out;
}

// Fixes the three flags in one place, so the blog page, the equation list and the walkthrough
// print kanji equations in the same form.
std::string Equation(const Kanji& k) {
    return k.GetKanjiEquation(true, false, false);
}

std::string Literals(const std::vector<Kanji>& kanji) {
    std::string text;
    for (const Kanji& k : kanji) {
        text += k.Literal();
    }
    return text;
}

// Items go through atoi: leading blanks are skipped and an item that does not start with a number
// becomes 0 instead of failing. "12, x,-1" therefore gives 12, 0 and -1.
std::vector<int> Indices(std::string_view list) {
    std::vector<int> indices;
    for (const std::string& item : DataText::Split(list, ",")) {
        indices.push_back(std::atoi(item.c_str()));
    }
    return indices;
}

// Keeps order and repeats, and passes negative indices on as they are: "-1,-2,-1,-2" makes a list
// of four kanji, which is how a probe asks for a component twice.
std::vector<Kanji> KanjiOf(std::string_view list) {
    std::vector<Kanji> kanji;
    for (const int index : Indices(list)) {
        kanji.emplace_back(index);
    }
    return kanji;
}

std::string True(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Scans upward from the stored start and counts lines, not indices, against the page size, so a
// page may span many more kanji than it shows.
std::string LanguageScriptTest::ShowKanjiEmoji() {
    std::string page;
    int lines = 0;
    int index = page_start_index;
    for (; index <= KanjiControl::MAX_KANJI_INDEX && lines < page_size; ++index) {
        if (!KanjiControl::IsValidIndex(index)) {
            continue;
        }
        // The trimmed copy only decides whether there is an emoji at all; the line itself prints
        // the text untrimmed.
        const std::string emoji(DataText::Trim(Kanji(index).Emoji()));
        if (!emoji.empty()) {
            page += fmt::format("{}\t{}\n", index, Kanji(index).Emoji());
            ++lines;
        }
    }
    // The loop steps on before it tests the page size, so index is the first kanji not yet looked
    // at: a page filled by index 80 stores 81. After the last kanji it is one past the maximum,
    // and later calls return an empty page until the start index is set back.
    page_start_index = index;
    return page;
}

// Uses the steady clock, which changes of the system time do not move. The cast drops the
// remainder, so 250 ns count as 2 ticks.
int64_t LanguageScriptTest::Time(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(
               std::chrono::steady_clock::now() - start)
        .count();
}

std::string LanguageScriptTest::GetBlogHTML(const std::vector<Kanji>& word) {
    std::string html;
    for (const Kanji& k : word) {
        // Index 0 gets no block, neither heading nor story.
        if (k.Index() == 0) {
            continue;
        }
        html += "<h1><span style=\"line-height: 14px;\">";
        for (const char16_t unit : engine::Utf::ToUtf16(Equation(k))) {
            const std::string hex = StringUtility::GetHexCode(unit);
            // A unit whose hex code starts with EE or FF becomes an image. A code of EE12 points
            // to images/KanjiImages/EE12.png, so a picture of that name has to exist beside the
            // page.
            html += hex.starts_with("EE") || hex.starts_with("FF")
                        ? "<img src=\"images/KanjiImages/" + hex +
                              ".png\" alt=\"\" width=\"30\" height=\"30\" />"
                        : Escaped(unit);
        }
        html +=
            "</span></h1>\n<p>" + EscapedText(MnemonicControl::GetMnemonic(k.Index())) + "</p>\n";
    }
    LOG(LanguageScriptTest, "{}", html);
    return html;
}

// Searches with a list of one component. No hit gives an empty string, otherwise each equation
// ends with a line break, the last one too.
std::string LanguageScriptTest::GetListOfEquations(int indexContainedInKanji) {
    std::string text;
    for (const Kanji& k :
         KanjiControl::FindAllKanjiWithComponents({Kanji(indexContainedInKanji)})) {
        text += Equation(k) + "\n";
    }
    return text;
}

// Takes each index apart, asks which kanji those parts make and sorts the answer three ways. If
// the parts of 5 match 5 and 9, the line is "5", a tab and "5,9,", and shared[5] holds 9. If they
// match 9 alone, 5 goes to notMadeAgain and has no entry in shared.
LanguageScriptTest::Integrity LanguageScriptTest::TestIndexIntegrity() {
    Integrity integrity;
    // The loop compares trimmed keys while the lookup takes the text as it is, so the two logs
    // together can show a key that differs by blanks at its ends.
    if (IS_DEBUG) {
        const std::string one = "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
        for (const auto& [key, indices] : KanjiControl::reversePrimeDic) {
            LOG(LanguageScriptTest, "RevPrimeDic:{}; {}", key, True(DataText::Trim(key) == one));
        }
        LOG(LanguageScriptTest, "ReversePD:{}", True(KanjiControl::reversePrimeDic.Contains(one)));
    }
    for (int index = 1; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
        const KanjiHand parts = Kanji(index).GetDealComponents();
        const std::vector<Kanji> matches = parts.MatchToKanji();
        if (IS_DEBUG) {
            LOG(LanguageScriptTest, "{}", parts.ToIndexList());
        }
        // An empty match list is logged but does not end the run: the index still gets its line,
        // with nothing after the tab, and lands in notMadeAgain below.
        if (matches.empty()) {
            LOG_ERROR(LanguageScriptTest, "NO match found for {} (prime row {})", index,
                      DataText::Join(Kanji(index).primeData, ","));
        }
        std::string line = std::to_string(index) + "\t";
        bool madeAgain = false;
        for (const Kanji& match : matches) {
            line += std::to_string(match.Index()) + ",";
            madeAgain = madeAgain || match.Index() == index;
            if (match.Index() != index) {
                // The subscript creates the list at the first foreign match, so a kanji matched by
                // itself alone has no entry.
                integrity.shared[index].push_back(match.Index());
            }
        }
        integrity.text += line + "\n";
        // Whether the kanji is among its own matches is known only after the loop, so the list
        // gathered meanwhile is taken out here. This keeps the two results disjoint.
        if (!madeAgain) {
            integrity.notMadeAgain.push_back(index);
            integrity.shared.erase(index);
        }
    }
    return integrity;
}

// Built once, at the first call, and handed out by reference; the walkthrough changes its own
// copy. The empty mixedTextBlock makes it skip that step unless an override supplies text.
const LanguageScriptTest::Probe& LanguageScriptTest::DefaultProbe() {
    // The walkthrough's inputs, changed where our tables hold other things: component -14 is
    // 丆 here, so 氵 (-25), which refers to 水; 12 and -1 make nothing, so 日 + 月, which make 明.
    static const Probe probe = {{"standaloneWord", "肘"},      {"referringComponent", "-25"},
                                {"mergePair", "12,13"},        {"matchPair", "3,5"},
                                {"singleMatch", "5"},          {"wordPair", "50,51"},
                                {"testWord", "買占"},          {"mixedTextBlock", ""},
                                {"primeLiterals", "錬稲船"},   {"meaningSearch", "dragon"},
                                {"readingSearch", "shou"},     {"componentFind", "-1,-2,-1,-2"},
                                {"componentFind2", "1,5,7,9"}, {"rabbit", "免"},
                                {"handText", "挿漕庸席渚綿"},  {"storyIndices", "1,1134"}};
    return probe;
}

// Splits at the first tab, so a value may hold further tabs. The value is trimmed but the key is
// not, so a blank before the key makes a different key. A repeated key takes its last value, and a
// key with nothing after the tab still overrides the default with an empty text.
LanguageScriptTest::Probe LanguageScriptTest::ReadProbe(std::string_view text) {
    Probe probe;
    for (const std::string& line : DataText::Split(text, "\n")) {
        const size_t tab = line.find('\t');
        if (!line.empty() && line[0] != '#' && tab != std::string::npos) {
            probe[line.substr(0, tab)] = std::string(DataText::Trim(line.substr(tab + 1)));
        }
    }
    return probe;
}

std::vector<std::string> LanguageScriptTest::BStart(const Probe& overrides) {
    // Starting from the defaults means each key read below exists, even if the caller passes an
    // empty probe. Unknown override keys are stored without effect.
    Probe in = DefaultProbe();
    for (const auto& [key, value] : overrides) {
        in[key] = value;
    }
    std::vector<std::string> log{"Language Script Test Start"};
    const auto say = [&log](std::string line) { log.push_back(std::move(line)); };
    const auto data = [](const Kanji& k) {
        return fmt::format("{},{},{},{}", k.Grade(), k.StrokeCount(), k.Frequency(), k.JLPT());
    };
    say(in["standaloneWord"] + " exists as standalone word? " +
        True(Kanji(in["standaloneWord"]).ExistsAsStandaloneWord()));
    say("one: " + Kanji(1).Literal());
    say("three: " + Kanji(3).GetDealComponents().ToVerboseString() + " " + Equation(Kanji(3)));
    say("six: " + Equation(Kanji(6)));
    say("six: " + data(Kanji(6)));
    say("six_l: " + data(Kanji("六")));
    say("one: " +
        Kanji(1)
            .GetReading(Kanji::ReadingReturnType::ROMAJI_AND_KANA,
                        Kanji::ReadingAmountType::ALL_READINGS, Kanji::ReadingKanaType::DEFAULT)
            .value_or("") +
        " " + std::to_string(Kanji(1).GetIndex2ID()));
    // A component without a referring kanji gives no value, and the line then ends after the
    // question.
    const std::optional<Kanji> referring =
        KanjiControl::GetReferringKanji(std::atoi(in["referringComponent"].c_str()));
    say("water? " + (referring ? referring->Literal() : ""));
    say("12+-1= " + Literals(KanjiHand(KanjiOf(in["mergePair"])).MatchToKanji()));
    say(fmt::format("khMatch1 size = {}",
                    KanjiHand(KanjiOf(in["matchPair"])).MatchToKanji().size()));
    // Kept in a variable because both the count and the first match are printed; front() may be
    // called only on a list that is not empty.
    const std::vector<Kanji> single = KanjiHand(KanjiOf(in["singleMatch"])).MatchToKanji();
    say(fmt::format("khMatch2 size = {} {}", single.size(),
                    single.empty() ? "" : single.front().Literal()));
    for (const auto& word : JapaneseWordControl::CreateNewJapaneseWords(1, 1)) {
        say("word_one: " + word->Literal() + "|" + word->GetDefinition(0, false, false) + "|" +
            word->GetPronunciation(0) + "|" + word->GetEquation(false));
    }
    if (const auto word = JapaneseWordControl::CreateNewJapaneseWord(KanjiOf(in["wordPair"]))) {
        say("jword_i: " + word->Literal() + ", " + word->GetPronunciation(0) + ", " +
            word->GetDefinition(0, false, false) + ", " + word->GetEquation(false));
    }
    for (const auto& word : JapaneseWordControl::CreateAllNewJapaneseWords(in["testWord"])) {
        say("testWord found: " + word->Literal());
    }
    if (!in["mixedTextBlock"].empty()) {
        const std::vector<Kanji> kanji = KanjiControl::StandaloneKanjiIn(in["mixedTextBlock"]);
        say(Literals(kanji));
        // Drops repeats but keeps the order of first appearance, so the blog blocks follow the
        // text.
        std::vector<Kanji> distinct;
        for (const Kanji& k : kanji) {
            if (std::find(distinct.begin(), distinct.end(), k) == distinct.end()) {
                distinct.push_back(k);
            }
        }
        say(GetBlogHTML(distinct));
        for (const Kanji& k : distinct) {
            say(k.Literal() + " hex: " + k.GetLiteralHexCode());
        }
    }
    for (int pass = 0; pass < 2; ++pass) {  // the second answer comes from the cache
        // Makes one kanji per UTF-16 unit, so this input must consist of characters that fit in a
        // single unit.
        for (const char16_t unit : engine::Utf::ToUtf16(in["primeLiterals"])) {
            const Kanji k(engine::Utf::FromUnit(unit));
            say(k.Literal() + ": " + k.GetPrimeComponents().ToString(",", false));
        }
    }
    std::string meanings = "Meaning search result: ";
    for (const Kanji& k : KanjiControl::SearchKanji(in["meaningSearch"], true)) {
        meanings += k.Literal() + "(" + k.GetFirstMeaning(false, false) + "); ";
    }
    say(meanings);
    say("Begin uncached lookup");
    size_t found = 0;
    // Both timings are totals of ten searches in 100 ns ticks, not averages. The cached total
    // includes whatever its first call costs.
    const int64_t uncached = Time([&] {
        for (int i = 0; i < 10; ++i) {
            found = KanjiControl::SearchKanji(in["readingSearch"], false).size();
        }
    });
    const int64_t cached = Time([&] {
        for (int i = 0; i < 10; ++i) {
            // Overwrites the uncached count, so the count logged below is that of the last cached
            // search.
            found = KanjiControl::CachedSearchKanji(in["readingSearch"], false).size();
        }
    });
    say(fmt::format("Uncached duration: {}", uncached));
    say(fmt::format("Cached duration: {}", cached));
    say(fmt::format("testSearchResult.Count={}", found));
    say("component find: " +
        KanjiControl::CachedFindAllKanjiWithComponents(KanjiOf(in["componentFind"]))
            .ToString("", false));
    say("component find: " + KanjiControl::FindAllKanjiWithComponents(KanjiOf(in["componentFind2"]))
                                 .ToString("", false));
    say("rabbit component find: " + Kanji(in["rabbit"]).GetDealComponents().ToString(",", false));
    say(KanjiHand(std::string_view(in["handText"])).ToString("", false));
    std::string firstMeanings;
    for (int index = 1; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
        firstMeanings += "\"" + Kanji(index).GetFirstMeaning(false, false) + "\", ";
    }
    say(firstMeanings);
    const std::vector<int> stories = Indices(in["storyIndices"]);
    for (const int index : stories) {
        say(fmt::format("{}: {}", index, MnemonicControl::GetMnemonic(index)));
        // Saves "test_one" for index 1 and "test_1134" for 1134. Logging the story before and
        // after shows whether the save took effect; the log line before it is where this run keeps
        // the earlier text.
        MnemonicControl::SaveMnemonic(
            index, fmt::format("test_{}", index == 1 ? "one" : std::to_string(index)));
        say(fmt::format("{}: {}", index, MnemonicControl::GetMnemonic(index)));
    }
    return log;
}

}  // namespace zorvane
