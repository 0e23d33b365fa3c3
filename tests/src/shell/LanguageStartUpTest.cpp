/*
 * Runs the loading box by itself, then the whole program from its start scene, on the headless
 * runner. The box tests drive its countdown, callbacks and held errors by waiting and tapping. The
 * start-up tests share a fixture whose Start() runs frames until the main scene's UI exists; after
 * that, static helpers look objects up in the current scene. Preferences and server addresses a
 * test depends on must be set before Start(), because the language check begins during it.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LocalizationController.h"
#include "src/language/LocalizationText.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/DataLoadMessageView.h"
#include "src/shell/FillBar.h"
#include "src/shell/LanguagePopUp.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/MainMenu.h"
#include "src/shell/MainScene.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/UIManager.h"
#include "tests/server/DataServerProcess.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/src/shell/ShellFixture.h"
#include "tests/support/TestMount.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <regex>

namespace zorvane {
namespace {

using engine::Node;
using engine::Prefs;

// Both paths are handed to runner.Tap(), so they must follow the node names of the main scene.
constexpr const char* GERMAN_FLAG =
    "Canvas/PopUps/LocalizationPopUpParent/LocalizationPopUp/Flags/GermanFlag";
constexpr const char* SPEED_CLOSE = "Canvas/PopUps/SpeedPopUpParent/SpeedPopUp/CloseButton";

// The loading box alone, over a canvas of the headless runner.
class LoadingBox : public zvtest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        runner.Build([this](engine::Scene& scene) {
            Node& canvas = scene.CreateNode("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            box = &Instantiate(DataLoadMessageViewTemplate, canvas);
            scene.CreateNode("EventSystem").AddComponent<engine::EventSystem>();
        });
    }
    std::string Label() const { return box->buttonText->text; }
    bool ButtonShown() const { return box->buttonObject->activeSelf(); }

    DataLoadMessageView* box = nullptr;
};

// The waits add up against a limit of five seconds: at 1.2 s the label shows 4, at 4.7 s the box
// is still open, and at 5.1 s it has closed and run its callback once, without a tap.
TEST_F(LoadingBox, CountsDownFromFiveOnItsButtonAndClosesWithItsCallback) {
    int called = 0;
    box->ActivateButton(
        -1, [&] { ++called; }, false, false);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(ButtonShown());
    runner.Run(1);
    EXPECT_EQ(Label(), "OK (5)");
    runner.WaitSeconds(1.2);
    EXPECT_EQ(Label(), "OK (4)");
    runner.WaitSeconds(3.5);
    EXPECT_TRUE(box->IsOpen());
    runner.WaitSeconds(0.4);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_EQ(called, 1);
}

// SetMessage() returns true when a held error keeps the new text out, and false when the text was
// taken. The second ActivateButton() replaces the first callback instead of adding to it, so OK
// records 2 alone. OK also releases the error, after which messages are taken again.
TEST_F(LoadingBox, AnErrorMessageStaysUntilOKWhichRunsTheLatestCallbackOnce) {
    std::vector<int> called;
    box->ActivateButton(
        -1, [&] { called.push_back(1); }, false, false);
    EXPECT_FALSE(box->SetMessage("Storage full"));
    box->ActivateButton(
        -1, [&] { called.push_back(2); }, false, true);
    EXPECT_TRUE(box->SetMessage("later progress"));
    EXPECT_EQ(box->message(), "Storage full");
    box->IgnoreTimeLimit();
    // Longer than the five seconds after which the box would otherwise close itself.
    runner.WaitSeconds(6);
    EXPECT_TRUE(box->IsOpen()) << "no countdown while it waits";
    runner.Tap("Canvas/DataLoadMessageView/Box/OKButton");
    EXPECT_THAT(called, testing::ElementsAre(2));
    EXPECT_FALSE(box->HoldsError());
    EXPECT_FALSE(box->SetMessage("next"));
}

TEST_F(LoadingBox, ProgressHidesTheButtonAndOpeningAgainRestartsTheCountdown) {
    box->ActivateButton(-1, {}, false, false);
    box->SetSlider(0.5f);
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(box->sliderObject->node().activeSelf());
    EXPECT_EQ(box->sliderObject->displayText->text, "50.00%");

    // Set before closing to show that it does not outlast the opening: Open() clears the flag, so
    // the countdown runs again and the box is closed after 5.1 s.
    box->IgnoreTimeLimit();
    box->Close();
    box->Open();
    EXPECT_FALSE(box->ignoreTimeLimit);
    runner.WaitSeconds(5.1);
    EXPECT_FALSE(box->IsOpen()) << "a box left showing progress closes itself";
    box->Open();
    EXPECT_FALSE(ButtonShown()) << "each opening hides the button";
}

// The program's start in a fresh home, with the speech recorded.
class LanguageStartUp : public zvtest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::SpeechService::Install(std::make_unique<engine::RecordingSpeech>());
    }
    // The runner shuts down first, while the state it runs on is still in place, and the base
    // fixture is torn down last. Server addresses belong to the process, so they would otherwise
    // carry over to the next test.
    void TearDown() override {
        runner.Shutdown();
        zvtest::DataServerProcess::UnsetGameAddresses();
        ShellFixture::TearDown();
    }
    // Up to the main scene's first frame.
    void Start() {
        runner.Build(BuildStartScene);
        // Managers::UI() is null until the main scene is up. Running one frame at a time stops at
        // the first frame that has it, so a test can check what is open at that moment.
        while (!Managers::UI()) {
            runner.Run(1);
        }
    }
    bool RunUntil(const std::function<bool()>& done) { return zvtest::RunUntil(runner, done, 30); }
    // Looked up on each call instead of being kept, because the start scene gives way to the main
    // scene. Tests also call this while the box is closed, so a closed box has to be found too.
    static DataLoadMessageView& Box() {
        return *engine::Scene::Current()->FindObjectOfType<DataLoadMessageView>(true);
    }
    static LanguagePopUp& Flags() {
        return *Managers::UI()->popUps->Get<LanguagePopUp>("localizationPopUp");
    }
    // The Continue button stands for the whole game here: it stays locked until the language
    // tables are there to play on.
    static bool Playable() {
        return Managers::UI()
            ->continueButton->node()
            .GetComponent<engine::Button>()
            ->interactable();
    }
    bool Reported(std::string_view name) const {
        return std::any_of(analytics->events.begin(), analytics->events.end(),
                           [&](const engine::AnalyticsEvent& e) { return e.name == name; });
    }
    // The path is relative to the given node, and both the node and its Text must exist, as
    // neither result is checked for null.
    static std::string Label(const Node& from, std::string_view path) {
        return from.Find(path)->GetComponent<engine::Text>()->text;
    }
    static std::string MenuLabel(std::string_view path) {
        return Label(Managers::UI()->mainMenu->node(), path);
    }
};

TEST_F(LanguageStartUp, ColdStartOfflineChecksUnderTheBoxThenPlaysInEnglish) {
    setenv("ZORVANE_SERVER_DATABASEURL", "", 1);  // as scripts/run --offline starts the game
    // Marks the first language choice as already made, so this counts as a later start and the
    // language pop-up stays away.
    Prefs::SetInt(std::string(LocalizationView::initialSelectionKey), 1);
    Start();
    // The check opened the box and failed in the same frame, which closed it again.
    EXPECT_EQ(Box().message(), "Checking for updates!");
    EXPECT_FALSE(Box().IsOpen());
    // The dictionaries are built off the frame: the chain completes once they are back.
    EXPECT_TRUE(RunUntil([] { return LocalizationView::HasCompletedOnce(); }));
    EXPECT_TRUE(Playable());
    EXPECT_EQ(LocalizationController::GetLanguage(), "EN");
    EXPECT_EQ(MenuLabel("MenuButtons/ContinueButton/text_uitext_continue"), "Continue");
    EXPECT_EQ(Managers::UI()->activePopUp, nullptr) << "no language pop-up on a later start";
}

// A data folder that cannot be written at a first start offline: the box names the cause, OK
// closes it, and the game plays on its built-in data with its preferences in memory.
class UnwritableStart : public LanguageStartUp,
                        public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(UnwritableStart, NamesTheCauseAndPlaysOn) {
    setenv("ZORVANE_SERVER_DATABASEURL", "", 1);
    const std::filesystem::path data = engine::Paths::PersistentDir();
    std::filesystem::create_directories(data);
    // The preferences have to be written and closed before the mount below, since the folder
    // cannot be written afterwards. Without the stored choice the start would open the language
    // pop-up.
    Prefs::Open(data / "prefs.sqlite");  // where the game keeps it
    Prefs::SetInt(std::string(LocalizationView::initialSelectionKey), 1);
    Prefs::Close();
    const std::string kind = GetParam().first;
    const auto mount =
        kind == "read-only" ? zvtest::TestMount::ReadOnly(data) : zvtest::TestMount::FullDisk(data);
    // Mounting needs rights that a test machine may not give, so the test is skipped there instead
    // of failing.
    if (!mount) {
        GTEST_SKIP() << "cannot mount a file system here (needs root)";
    }
    Start();
    ASSERT_TRUE(RunUntil([] { return LocalizationView::HasCompletedOnce(); }));
    // Twice the five seconds of an ordinary countdown, so a box that is still open is really
    // waiting for its OK.
    runner.WaitSeconds(10);  // the box waits for its OK
    EXPECT_TRUE(Box().IsOpen());
    EXPECT_EQ(Box().message(), LocalizationText::GetTextOrEnglish(GetParam().second));
    ASSERT_TRUE(Box().buttonObject->activeSelf());
    runner.Tap(*Box().buttonObject);
    runner.Run(1);
    EXPECT_FALSE(Box().IsOpen());
    EXPECT_FALSE(engine::FrameLoop::IsQuitRequested());
    EXPECT_TRUE(Playable());
    EXPECT_EQ(LocalizationController::GetLanguage(), "EN");
    EXPECT_EQ(MenuLabel("MenuButtons/ContinueButton/text_uitext_continue"), "Continue");
}

// Each pair holds the kind of mount and the key of the text the box must show for it. The last
// argument names the cases, because a test name may not contain the hyphen of "read-only": the
// pair with "full" runs as NamesTheCauseAndPlaysOn/FullDisk.
INSTANTIATE_TEST_SUITE_P(LanguageStartUp, UnwritableStart,
                         testing::Values(std::pair{"read-only", "storagereadonly"},
                                         std::pair{"full", "storagefull"}),
                         [](const auto& info) {
                             return std::string(info.param.first) == "full" ? "FullDisk"
                                                                            : "ReadOnly";
                         });

TEST_F(LanguageStartUp, FirstRunChoiceOfGermanDownloadsUnderTheBoxAndShowsGermanTexts) {
    zvtest::DataServerProcess server;
    server.PointGameHere();
    Start();
    LanguagePopUp& flags = Flags();
    EXPECT_TRUE(Box().IsOpen()) << "checking for updates over the pop-up";
    EXPECT_FALSE(Playable()) << "no tables to play on yet";
    EXPECT_EQ(Managers::UI()->activePopUp, &flags.node()) << "open on the first frame";
    EXPECT_TRUE(Managers::UI()->panel->activeSelf());
    for (const LanguagePopUp::Language& language : LanguagePopUp::Languages()) {
        // The address difference is the flag's index in the list, so Languages() must return the
        // same sequence on each call. A flag is grey when its index is below greyedFlags and it is
        // not English: index 2 is grey if greyedFlags is 3 or more.
        const bool grey = language.code != "EN" && &language - &LanguagePopUp::Languages()[0] <
                                                       int(LanguagePopUp::greyedFlags);
        EXPECT_EQ(flags.FlagOf(language).IsGrey(), grey) << language.code;
    }
    EXPECT_EQ(Managers::UI()
                  ->mainMenu->upperMenuButtons->Find("LocalizationButton/BG")
                  ->localEulerAngles.x,
              180);
    // The first check has to end before the flag is tapped, because an open box takes the touches
    // meant for what lies under it.
    ASSERT_TRUE(RunUntil([] { return LocalizationView::HasCompletedOnce() && !Box().IsOpen(); }));

    std::vector<int> left;
    engine::Subscription progress(runner.OnAfterFrame, [&](int) {
        static const std::regex count(
            "Language update found!\n([0-9]+) files? left to download\\.");
        std::smatch match;
        const std::string shown = Box().IsOpen() ? Box().message() : "";
        // Notes a number only when it differs from the last one, as the same message stays up for
        // many frames: 4, 4, 3, 3, 2 is kept as 4, 3, 2.
        if (std::regex_match(shown, match, count) &&
            (left.empty() || left.back() != std::stoi(match[1]))) {
            left.push_back(std::stoi(match[1]));
        }
    });
    int completes = 0;
    // Subscribed after the first completion, so the count starts at the chain that the German flag
    // sets off.
    engine::Subscription complete(LocalizationView::OnLocalizationCompleteAction,
                                  [&] { ++completes; });
    runner.Tap(GERMAN_FLAG);
    EXPECT_EQ(Prefs::GetString("localization", ""), "DE");
    EXPECT_TRUE(Reported("Localization_SetGerman"));
    EXPECT_TRUE(LocalizationView::HasInitialLanguageBeenSelected());
    EXPECT_FALSE(flags.node().activeSelf()) << "the first choice closes the pop-up";
    EXPECT_TRUE(Managers::UI()->popUps->Find("speedChooserPopUp")->activeSelf());
    // A noted number proves that the box is open and downloading, which the tap on the pop-up's
    // close button relies on.
    ASSERT_TRUE(RunUntil([&] { return !left.empty(); }));
    runner.Tap(SPEED_CLOSE);
    EXPECT_TRUE(Managers::UI()->popUps->Find("speedChooserPopUp")->activeSelf())
        << "the box's background takes the touch meant for the pop-up under it";
    ASSERT_TRUE(RunUntil([&] { return completes == 1; }));
    runner.Run(2);

    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front(), 4);
    // Read from the back, a falling count such as 4, 3, 2, 1 is in rising order, which is what
    // is_sorted tests.
    EXPECT_TRUE(std::is_sorted(left.rbegin(), left.rend())) << "counting down";
    EXPECT_FALSE(Box().IsOpen());
    EXPECT_EQ(MenuLabel("MenuButtons/ContinueButton/text_uitext_continue"), "Weiter");
    EXPECT_EQ(MenuLabel("MenuButtons/RestartButton/text_uitext_restart"), "Neu starten");
    EXPECT_EQ(Label(flags.node(), "text_uitext_language"), "Sprache");
    // The choice has turned the flags round: English was the one kept bright at the start, and now
    // it is grey while German is not.
    EXPECT_FALSE(flags.germanFlag->IsGrey());
    EXPECT_TRUE(flags.ukFlag->IsGrey());
    EXPECT_EQ(Managers::UI()
                  ->mainMenu->upperMenuButtons->Find("LocalizationButton/Icon")
                  ->GetComponent<engine::Text>()
                  ->text,
              "🇩🇪");
}

}  // namespace
}  // namespace zorvane
