/*
 * Runs developer actions from names typed on standard input, one at a time inside the frame loop.
 * Each Update first turns typed words into ticks on the flags; once localization has completed it
 * lets them dispatch, which calls back into Run. Run picks the action and answers true to have the
 * flag cleared, or false with a reason in the error string to have it tried again next frame. The
 * helpers therefore check their inputs before doing anything visible. The timings of the Chinese
 * word database stand apart from the flags and use the connection that Start opens.
 */
#include "src/devtools/console/TestConsole.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Paths.h"
#include "engine/store/Settings.h"
#include "engine/ui/Text.h"
#include "src/devtools/DataText.h"
#include "src/devtools/DataToolOutput.h"
#include "src/devtools/Test.h"
#include "src/devtools/WordKanjiConverters.h"
#include "src/dormant/databank/DbError.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/JapaneseWordControl.h"
#include "src/shell/AudioManager.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/Managers.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace zorvane {

namespace {

using Flag = TestFlags::Flag;

// Seconds the call took on the real-time clock.
template <class Call>
double Seconds(Call&& call) {
    // The steady clock never runs backwards, so a change of the system time during the call cannot
    // distort the result.
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Fills the error only on failure, so a caller can return false straight away. The flag then stays
// set, and a file put in place later is picked up on a following frame without typing the name
// again.
std::optional<std::string> ReadAsset(const std::filesystem::path& file, std::string& error) {
    std::optional<std::string> text = engine::AtomicFile::Read(file);
    if (!text) {
        error = "cannot read " + file.string();
    }
    return text;
}

// A just-made quiz's lexigram: a kanji by index or a dictionary word.
struct JustMadeCase {
    // Used only when word is null; the word cases carry 0 here and never look it up.
    int kanjiIndex = 0;
    const char* word = nullptr;
    KanjiHand constituents;
    std::vector<int> numComponentsPerConstituent;
};

// The hand and the numbers pair up by position, so both need the same length. For 持ち込む the hand is
// 持込 and the numbers are 5 and 6, one for each kanji; the two kana take none.
JustMadeCase JustMadeCaseOf(Flag flag) {
    switch (flag) {
        case Flag::test_justmade_kanji:
            return {9, nullptr, KanjiHand(std::vector<int>{9}), {1}};
        case Flag::test_justmade_kanjidiff:
            return {41, nullptr, KanjiHand(std::vector<int>{11, 45}), {3, 4}};
        case Flag::test_justmade_word_kana:
            return {0, "持ち込む", KanjiHand(std::string_view("持込")), {5, 6}};
        // Of the flags that Run passes on, only test_justmade_word_nokana is left for this case.
        // Its word has five kanji and so five numbers.
        default:
            return {0, "自動販売機", KanjiHand(std::string_view("自動販売機")), {2, 2, 2, 1, 1}};
    }
}

// Looks the case up before any quiz is touched. A word takes precedence over the index, and a
// failed lookup gives nullopt with the reason in the error.
std::optional<JapaneseLexigram> LexigramOf(const JustMadeCase& made, std::string& error) {
    if (made.word) {
        if (JapaneseWordControl::WordPtr word =
                JapaneseWordControl::CreateNewJapaneseWord(made.word)) {
            return JapaneseLexigram(std::move(word));
        }
        error = fmt::format("{} is not in the dictionary", made.word);
        return std::nullopt;
    }
    const Kanji kanji(made.kanjiIndex);
    // Index 0 is read as "no such kanji", the same test that Run makes for 羽.
    if (kanji.Index() == 0) {
        error = fmt::format("no kanji of index {}", made.kanjiIndex);
        return std::nullopt;
    }
    return JapaneseLexigram(kanji);
}

}  // namespace

void TestConsole::Build(engine::Scene& scene) {
    engine::Node& node = scene.CreateNode("Test");
    TestConsole& console = node.AddComponent<TestConsole>();
    // Without a quiz parent the field stays unset, and test_minigame then fails with a reason
    // instead of opening anything.
    if (engine::Node* quizzes = BlockGridController::QuizParent()) {
        console.parent = *quizzes;
    }
    // Instantiating the template yields a component, while LaunchMinigame works on a node, so this
    // wrapper hands back the node the component sits on.
    console.bonusMinigameTemplate = [](engine::Node& under) -> engine::Node& {
        return engine::Instantiate(BonusMinigameTemplate, under).node();
    };
    console.developerFolder = engine::Paths::StateDir() / "test";
    console.serverDataFile = console.developerFolder / "serverDataFile.txt";
    console.jmdict = console.developerFolder / "jmdict.xml";
    console.xxjadic = console.developerFolder / "xxjadic.txt";
    console.edictxx = console.developerFolder / "edictxx.txt";
}

void TestConsole::Awake() {
    localizationComplete =
        engine::Subscription(LocalizationView::OnLocalizationCompleteAction, [this] {
            // Only the first completion is logged; a later one finds isReady already true.
            if (!isReady) {
                LOG(Test, "ready: flag names on standard input run from now on");
            }
            isReady = true;
        });
}

// Opening a missing database would leave an empty one among the game's language files.
void TestConsole::Start() {
    using DataBank::ChineseWordDb_Trad;
    const std::filesystem::path file =
        DataBank::SqliteHelper::Folder() / ChineseWordDb_Trad::database_name;
    if (!std::filesystem::exists(file)) {
        LOG(Test, "no Chinese word database at {} to time", file.string());
        return;
    }
    try {
        // If the constructor throws, the assignment never happens: cwd stays null, which
        // TestDatabase checks, and the time stays 0. Otherwise the time is kept here and logged by
        // TestDatabase.
        databaseOpenSeconds = Seconds([&] { cwd = std::make_unique<ChineseWordDb_Trad>(); });
    } catch (const DataBank::DbError& error) {
        LOG_ERROR(Test, "the Chinese word database does not open: {}", error.what());
    }
}

void TestConsole::Update() {
    // Input is taken even before the console is ready, so names typed early are ticked and wait
    // for the first ready frame. Taking it before the dispatch also lets a name run in the frame
    // it arrives.
    TakeInput();
    if (isReady) {
        flags.Dispatch(*this);
    }
}

// Names are ticked as they come; "-name" unticks, so a failing flag can be given up.
void TestConsole::TakeInput() {
    for (const std::string& line : input.Take()) {
        for (const std::string& word : DataText::Split(DataText::Trim(line), " ")) {
            // "-test_word" gives clear = true and looks up "test_word". Two spaces in a row may
            // give an empty word, which names no flag and is passed over without a warning.
            const bool clear = word.starts_with('-');
            const std::optional<Flag> flag = TestFlags::Named(clear ? word.substr(1) : word);
            if (flag) {
                // Ticking only marks the flag. Typing "test test_word" still runs test_word first,
                // because the dispatch goes by the order of the enum and not by the order typed.
                flags.Set(*flag, !clear);
            } else if (!word.empty()) {
                LOG_WARNING(Test, "no flag named {}", word);
            }
        }
    }
}

// True means the flag is finished with, even if there was nothing to do; false needs a reason in
// the error and brings the same call back next frame.
bool TestConsole::Run(Flag flag, std::string& error) {
    switch (flag) {
        case Flag::test_random: {
            const Kanji start("羽");
            if (start.Index() == 0) {
                error = "no kanji 羽";
                return false;
            }
            // Read before the start call, since afterwards a quiz could be open either way and the
            // log could not tell which happened. An open quiz counts as success, so the flag is
            // cleared rather than waiting for that quiz to close.
            const bool wasOpen = BlockGridController::IsQuizOpen();
            BlockGridController::StartRandomQuiz(this, start, std::nullopt);
            LOG(Test, "test_random: {}",
                wasOpen ? "another quiz is open, none started" : "random quiz started on 羽");
            return true;
        }
        case Flag::test_minigame:
            // LaunchMinigame dereferences the parent without a check of its own, so it is tested
            // here.
            if (!parent) {
                error = "the minigame has no parent in the scene";
                return false;
            }
            LaunchMinigame();
            return true;
        case Flag::test_kanji:
            LOG(Test, "test_kanji: cleared, nothing to do");
            return true;
        case Flag::test_word:
            for (const std::string& line : Test::WordTimings(124)) {
                LOG(Test, "{}", line);
            }
            return true;
        case Flag::test_decrypt:
            return Decrypt(error);
        case Flag::jmdict_test:
            return ConvertJMDict(error);
        case Flag::test:
            return UpdatePortuguese(error);
        // The four just-made flags arrive here. A new flag without its own case would too, and
        // would be run as the 自動販売機 quiz.
        default:
            return JustMade(flag, error);
    }
}

bool TestConsole::JustMade(Flag flag, std::string& error) {
    // Not const, because its list of numbers is moved into the quiz below. The word and the index
    // are untouched by that move and are still read for the log line.
    JustMadeCase made = JustMadeCaseOf(flag);
    const std::optional<JapaneseLexigram> lexigram = LexigramOf(made, error);
    if (!lexigram) {
        return false;
    }
    const bool wasOpen = BlockGridController::IsQuizOpen();
    BlockGridController::StartJustMadeSpecificQuiz(
        *lexigram, made.constituents, std::move(made.numComponentsPerConstituent), this, nullptr);
    LOG(Test, "{}: {}", TestFlags::Name(flag),
        wasOpen ? std::string("another quiz is open, none started")
                : "just-made quiz started on " +
                      (made.word ? std::string(made.word) : Kanji(made.kanjiIndex).Literal()));
    return true;
}

bool TestConsole::Decrypt(std::string& error) const {
    const std::optional<std::string> text = ReadAsset(serverDataFile, error);
    // The text is tested first, so decryption is never tried without it. Whichever step fails has
    // filled the error, and the success line is logged only when both went through.
    if (!text || !Test(DataToolOutput(developerFolder))
                      .DecryptServerData(*text, engine::Settings::Get("store.password"), error)) {
        return false;
    }
    LOG(Test, "test_decrypt: wrote serverdata.txt and serverdata_gameData.txt in {}",
        developerFolder.string());
    return true;
}

bool TestConsole::ConvertJMDict(std::string& error) const {
    const std::optional<std::string> text = ReadAsset(jmdict, error);
    // As in Decrypt, a missing input stops the chain before the converter is made, and the error
    // comes from the step that failed.
    if (!text ||
        !WordKanjiConverters(DataToolOutput(developerFolder)).ProcessJMDict(*text, "rus", error)) {
        return false;
    }
    LOG(Test, "jmdict_test: wrote jmdict_rus.txt in {}", developerFolder.string());
    return true;
}

// The inputs are read before the sounds play, so a missing file does not replay them on every
// frame it is tried again.
bool TestConsole::UpdatePortuguese(std::string& error) const {
    const std::optional<std::string> better = ReadAsset(xxjadic, error);
    // The second file is read only if the first one was, so an empty result here covers both, and
    // the error names the first file that could not be read.
    const std::optional<std::string> automatic = better ? ReadAsset(edictxx, error) : std::nullopt;
    if (!automatic) {
        return false;
    }
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayPowerupSound();
        audio->PlayAwesomePowerSound();
    }
    const std::optional<int> replaced =
        WordKanjiConverters(DataToolOutput(developerFolder))
            .UpdateForeignWordDic("pt", DataText::Trim(*automatic),
                                  Test::BetterDefinitionsByLine(*better));
    // This tests for the presence of a count, not its size: 0 replaced definitions is still a
    // success.
    if (!replaced) {
        error = "cannot write edict2WordDic_pt.txt in " + developerFolder.string();
        return false;
    }
    LOG(Test, "test: wrote edict2WordDic_pt.txt in {}, {} definitions replaced",
        developerFolder.string(), *replaced);
    return true;
}

// The parent must be set before this is called; Run makes sure of it for the flag.
void TestConsole::LaunchMinigame() {
    engine::Node& minigame = engine::Instantiate(bonusMinigameTemplate, *parent);
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayPopUpOpenSound(0);
    }
    if (auto* controller = minigame.GetComponentInChildren<BonusMinigameController>(true)) {
        controller->Init(pbtype, {}, {}, {});
        LOG(Test, "test_minigame: bonus minigame opened");
    }
}

// Needs the connection from Start. A database error ends the remaining timings with one log line
// and does not leave this method.
void TestConsole::TestDatabase() {
    if (!cwd) {
        LOG_ERROR(Test, "the Chinese word database is not open");
        return;
    }
    try {
        LOG(Test, "new db={}", databaseOpenSeconds);
        for (const char* trad : {"繆", "za8was", "台"}) {
            bool contains = false;
            // The answer is carried out through the captured variable, so the time covers the
            // lookup alone and not the formatting of the log line.
            const double seconds = Seconds([&] { contains = cwd->ContainsKey(trad); });
            LOG(Test, "ContainsKey? {} {}; time={}", trad, contains ? "True" : "False", seconds);
        }
        for (const char* trad : {"繆", "台"}) {
            LOG(Test, "{}: db.getvalue={}", trad, Seconds([&] { cwd->GetValue(trad); }));
        }
        LOG(Test, "DB: lookup by highest HI={}", Seconds([&] { cwd->GetValuesByHI(10); }));
        LOG(Test, "DIC: lookup by highest HI={}",
            Seconds([] { JapaneseWordControl::CreateNewJapaneseWords(10, 1); }));
        std::vector<std::string> trads;
        // The timed call also fills the list that is shown below, so it has to come first.
        LOG(Test, "DB: get all trads time ={}", Seconds([&] { trads = cwd->GetAllTrads(); }));
        // Fewer than five are listed as they are.
        std::string first;
        // With 3 forms all 3 are listed, with 100 the first 5. Each is followed by a comma, the
        // last one too, and an empty list gives an empty text.
        for (size_t n = 0; n < std::min<size_t>(5, trads.size()); ++n) {
            first += trads[n] + ",";
        }
        LOG(Test, "trads= {}", first);
    } catch (const DataBank::DbError& error) {
        LOG_ERROR(Test, "the Chinese word database: {}", error.what());
    }
}

// Without a display set, the text is dropped silently.
void TestConsole::SetCalloutTextDisplay(const std::string& txt) {
    if (calloutTextDisplay) {
        calloutTextDisplay->text = txt;
    }
}

// Goes column by column: at offset i the disc reaches t = floor(sqrt(r² - i²)) cells up and down.
// For r = 2 the columns have t = 0, 1, 2, 1, 0 and so 1, 3, 5, 3, 1 cells, 13 in all. A radius of
// 0 gives one cell, a negative one none.
void TestConsole::Circle(int x, int y, int r) {
    for (int i = -r; i <= r; ++i) {
        // Since i stays within -r and r, this is never negative and the root is always defined.
        const int h = r * r - i * i;
        const double s = std::sqrt(static_cast<double>(h));
        // The cast cuts the root down, so no cell lies outside the radius: for r = 2 and i = 1,
        // sqrt(3) = 1.73 gives 1, where rounding would give 2. The log line shows both values.
        const int t = static_cast<int>(s);
        LOG(Test, "{};{};{};{};{};{};{};{}", r * r, i * i, h, static_cast<double>(h), s, t,
            static_cast<int>(std::nearbyint(s)), t);
        for (int j = -t; j <= t; ++j) {
            LOG(Test, "({},{})", x + i, y + j);
            node().CreateChild("Cube").localPosition = {static_cast<float>(x + i),
                                                        static_cast<float>(y + j), 0};
        }
    }
}

}  // namespace zorvane
