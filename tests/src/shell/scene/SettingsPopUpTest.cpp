/*
 * Opens the settings card in the main scene and works its controls as a player would, by tapping
 * tabs and toggles and typing into fields. Each check compares up to three places that have to
 * agree: the stored setting, the control on the card, and the analytics event sent. Stored values
 * that a test wants to see on the card are written before Open, and a control is tapped only once
 * its page is shown, the Game page being the one that opens first. The last test leaves the values
 * aside and looks at the drawn layout of the pages in two languages and two window sizes.
 */
#include "engine/media/AudioListener.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/PopUp.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/SettingsPopUp.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace zorvane;
using engine::Key;
using engine::Prefs;

// Paths through the scene's node tree, so renaming or moving a node on the way breaks the tests
// that use them.
constexpr const char* SETTINGS_BUTTON = "Canvas/MainMenu/UpperMenuButtons/SettingsButton";
constexpr const char* CARD = "Canvas/PopUps/SettingsPopUpParent/SettingsPopUp";

class SettingsCard : public zvtest::MainSceneFixture {
  protected:
    void SetUp() override {
        // The base SetUp comes first because the runner is used right after it. The wait lets the
        // start of the scene pass before anything is tapped.
        MainSceneFixture::SetUp();
        runner.WaitSeconds(1.5);
    }
    SettingsPopUp& Open() {
        runner.Tap(SETTINGS_BUTTON);
        runner.Wait();  // the tabs show their first page
        // EXPECT and not ASSERT, since GoogleTest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(Shown(CARD));
        return *runner.NodeAt(CARD).GetComponent<SettingsPopUp>();
    }
    std::string Path(const std::string& page, const std::string& control) {
        // The control may be a path of its own: Path("Game", "Steering/SwipeMode") ends in
        // "/Tabs/Game/Steering/SwipeMode".
        return std::string(CARD) + "/Tabs/" + page + "/" + control;
    }
    void TapOn(const std::string& path) { runner.Tap(std::string_view(path)); }
    // A tab is a sibling of its page and carries the page's name plus "Tab", so "Sound" taps
    // "Tabs/SoundTab".
    void ShowPage(const char* page) { TapOn(std::string(CARD) + "/Tabs/" + page + "Tab"); }
    // Clears the field, types `text` and presses Return.
    void Enter(const std::string& path, const std::string& text) {
        TapOn(path);
        // Eight presses are more than the values shown in these tests need, the longest being
        // three characters, such as "100" or "3.5".
        for (int i = 0; i < 8; ++i) {
            runner.Key(Key::Backspace);
        }
        runner.Type(text);
        runner.Key(Key::Return);
    }
    // A round in progress with the given score, past the first unlocks.
    void PlayingWithScore(int score, int maxIndex) {
        Prefs::SetInt("totalScore", 5000);
        Managers::Score()->currentScore = score;
        KanjiQueue::maxIndex = maxIndex;
    }
};

TEST_F(SettingsCard, OpeningShowsTheStoredValues) {
    SettingsMenu::SetEasyModeInterval(3.5f);
    SettingsMenu::SetUserLanguageVolume(0.6f);
    SettingsMenu::SetInputMode(1);
    SettingsMenu::SetEmojiEnable(false);
    SettingsMenu::SetCIBAction(false);
    Prefs::SetInt("speechorder", 2);
    SettingsPopUp& screen = Open();
    EXPECT_NE(Event("SettingsPopupOpened"), nullptr);
    EXPECT_TRUE(screen.easyModeToggle->isOn());
    EXPECT_EQ(screen.intervalSlider->value(), 3.5f);
    EXPECT_EQ(screen.intervalInput->text(), "3.5");
    EXPECT_TRUE(screen.intervalSlider->interactable());
    // Volumes are stored from 0 to 1 but shown as percent, so 0.6 reads "60". The effects volume
    // was not set above and shows its default of 100.
    EXPECT_EQ(screen.userlangvolumeInput->text(), "60");
    EXPECT_EQ(screen.effectsvolumeInput->text(), "100");
    EXPECT_TRUE(screen.swipeModeToggle->isOn());
    EXPECT_FALSE(screen.tapModeToggle->isOn());
    EXPECT_FALSE(screen.emojiToggle->isOn());
    // The top card has one stored flag for two toggles: false lights the history toggle, true the
    // practice one.
    EXPECT_TRUE(screen.topBlockHistoryToggle->isOn());
    // Exactly one speech order is lit, the one whose index was stored.
    for (int i = 0; i < SettingsPopUp::SPEECH_ORDERS; ++i) {
        EXPECT_EQ(screen.speechToggles[i]->isOn(), i == 2) << i;
    }
    // The slider's value is a position on its own scale, not the time in seconds.
    EXPECT_EQ(screen.inputSensitivitySlider->value(), 2) << "the default 0.075 s";
    EXPECT_FALSE(screen.soundCross->activeSelf());
    // Nothing has been reset yet, so there is no score to restore.
    EXPECT_FALSE(screen.restoreProgressButton->interactable());
}

TEST_F(SettingsCard, TypedNumbersAreClampedAndOnlyFiniteNumbersCount) {
    SettingsPopUp& screen = Open();
    ShowPage("Sound");
    const struct {
        const char* typed;
        float stored;
        const char* shown;
    } cases[] = {{"150", 1, "100"},    {"-3", 0, "0"},       {"42", 0.42f, "42"},
                 {"NaN", 0.42f, "42"}, {"inf", 0.42f, "42"}, {"abc", 0.42f, "42"},
                 {"", 0.42f, "42"}};
    // The order of the cases matters. "150" is clamped to 1 and "-3" to 0, then "42" stores 0.42,
    // and the four rejected inputs after it must leave exactly that value in the setting, the
    // slider and the text.
    for (const auto& c : cases) {
        Enter(Path("Sound", "UserLanguageInput"), c.typed);
        EXPECT_FLOAT_EQ(SettingsMenu::GetUserLanguageVolume(), c.stored) << c.typed;
        EXPECT_FLOAT_EQ(screen.userlangvolumeSlider->value(), c.stored) << c.typed;
        EXPECT_EQ(screen.userlangvolumeInput->text(), c.shown) << c.typed;
    }
    Enter(Path("Sound", "EffectsInput"), "25");
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.25f)
        << "the effects volume is the listener's";

    ShowPage("Game");
    // The interval is held between 1.5 and 5, and the field shows one decimal while the setting
    // keeps the full number: 2.25 is stored, "2.2" is shown. "1e40" is a valid number but beyond
    // the range of a float, so it counts as not finite and the 2.25 from the case before stays.
    const struct {
        const char* typed;
        float stored;
        const char* shown;
    } intervals[] = {{"0.5", 1.5f, "1.5"},
                     {"9", 5, "5.0"},
                     {"2.25", 2.25f, "2.2"},
                     {"NaN", 2.25f, "2.2"},
                     {"1e40", 2.25f, "2.2"}};
    for (const auto& c : intervals) {
        Enter(Path("Game", "IntervalInput"), c.typed);
        EXPECT_FLOAT_EQ(SettingsMenu::GetEasyModeInterval(), c.stored) << c.typed;
        EXPECT_FLOAT_EQ(screen.intervalSlider->value(), c.stored) << c.typed;
        EXPECT_EQ(screen.intervalInput->text(), c.shown) << c.typed;
    }
}

TEST_F(SettingsCard, TheEasyModeToggleIsLockedDuringAnAdvancedRound) {
    // 250 and the 249 further down sit on either side of the score at which the lock sets in for
    // this index.
    PlayingWithScore(250, 66);
    SettingsPopUp& screen = Open();
    EXPECT_FALSE(screen.easyModeToggle->interactable());
    EXPECT_FALSE(screen.commonWordsToggle->interactable());
    // A tap on a locked toggle has to leave the stored value alone, not just look disabled.
    TapOn(Path("Game", "EasyMode"));
    EXPECT_TRUE(SettingsMenu::IsEasyMode());
    TapOn(Path("Game", "CommonWords"));
    EXPECT_EQ(Prefs::GetString("japanesedictionary", "standard"), "standard");

    // The card is closed and opened again so that it takes up the new score. The result of Open is
    // not needed, as the screen reference is to the same card.
    UI().ClosePanel(screen.node());
    PlayingWithScore(249, 66);
    Open();
    EXPECT_TRUE(screen.easyModeToggle->interactable());
    TapOn(Path("Game", "EasyMode"));
    EXPECT_FALSE(SettingsMenu::IsEasyMode());
    EXPECT_FALSE(screen.easyModeToggle->isOn());
    EXPECT_FALSE(screen.intervalSlider->interactable()) << "the interval belongs to slow mode";
    const engine::AnalyticsEvent* event = Event("EasyModeToggler");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->payload.at(0).key, "easyModeToggle.isOn");
}

// Each switch flips what is stored, shows it and reports the new value; a second tap flips it back.
TEST_F(SettingsCard, EverySwitchStoresShowsAndReportsItsFlip) {
    // Each row pairs a control with a function that reads its stored value. The dictionary is
    // stored as a string, so a lambda without captures turns it into a bool and converts to the
    // same pointer type.
    const struct {
        const char* page;
        const char* control;
        bool (*stored)();
        const char* event;
        const char* payloadKey;
    } switches[] = {
        {"Game", "EasyMode", &SettingsMenu::IsEasyMode, "EasyModeToggler", "easyModeToggle.isOn"},
        {"Game", "CommonWords",
         [] { return Prefs::GetString("japanesedictionary", "standard") == "common"; },
         "CommonWordsToggler", "commonWordsToggle.isOn"},
        {"Game", "LearningWords", &SettingsMenu::IsShowingLearningWords, "ShowLearningWordsToggle",
         "ShowLearningWordsToggle.isOn"},
        {"Game", "Minigame", &SettingsMenu::GetShowMinigame, "ShowMinigameToggle",
         "ShowMinigameToggle.isOn"},
        {"Game", "FLOnMiss", &SettingsMenu::GetShowFLOnMiss, "ShowFLOnMissToggle",
         "ShowFLOnMissToggle.isOn"},
        {"Game", "FLOnMade", &SettingsMenu::GetShowFLOnMade, "ShowFLOnMadeToggle",
         "ShowFLOnMadeToggle.isOn"},
        {"More", "Emoji", &SettingsMenu::AreEmojiEnabled, "EmojiToggler", "emojiToggle.isOn"},
        {"More", "Background", &SettingsMenu::IsBackgroundEnabled, "BackgroundToggler",
         "backgroundToggle.isOn"},
    };
    Open();
    for (const auto& row : switches) {
        SCOPED_TRACE(row.control);
        ShowPage(row.page);
        const std::string path = Path(row.page, row.control);
        // The test compares with the value found here instead of a fixed one, so it holds whatever
        // a switch's default is.
        const bool before = row.stored();
        TapOn(path);
        EXPECT_EQ(row.stored(), !before);
        EXPECT_EQ(runner.NodeAt(path).GetComponent<engine::Toggle>()->isOn(), !before);
        // Looked up before the second tap, so the payload checked is the one from the first flip.
        const engine::AnalyticsEvent* event = Event(row.event);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->payload.at(0),
                  (engine::AnalyticsField{row.payloadKey, engine::AnalyticsValue(!before)}));
        // Besides checking the way back, this leaves the setting as it was for the rows that
        // follow.
        TapOn(path);
        EXPECT_EQ(row.stored(), before);
    }
}

TEST_F(SettingsCard, TheSteeringAndTopCardChoicesStoreTheTappedOne) {
    SettingsPopUp& screen = Open();
    // No ShowPage is needed, since the card opens on the Game page. In each pair, tapping one
    // toggle also has to turn the other off, and the stored value follows the tapped one.
    TapOn(Path("Game", "Steering/SwipeMode"));
    EXPECT_EQ(SettingsMenu::GetInputMode(), 1);
    EXPECT_FALSE(screen.tapModeToggle->isOn());
    TapOn(Path("Game", "Steering/TapMode"));
    EXPECT_EQ(SettingsMenu::GetInputMode(), 0);
    TapOn(Path("Game", "TopCard/TopCardHistory"));
    EXPECT_FALSE(SettingsMenu::GetCIBAction());
    EXPECT_FALSE(screen.topBlockFocusedLearningToggle->isOn());
    TapOn(Path("Game", "TopCard/TopCardPractice"));
    EXPECT_TRUE(SettingsMenu::GetCIBAction());
}

TEST_F(SettingsCard, ResetThenRestoreOfProgressLeavesNothingToRestore) {
    Prefs::SetInt("totalScore", 2'000'000);
    SettingsPopUp& screen = Open();
    ShowPage("More");
    TapOn(Path("More", "ResetProgress"));
    // A reset keeps a nonzero score aside, and that is what enables the restore button. Restoring
    // sets it back to 0, which disables the button again.
    EXPECT_NE(KanjiQueue::GetResetScore(), 0);
    EXPECT_TRUE(screen.restoreProgressButton->interactable());
    EXPECT_LT(KanjiQueue::maxIndex, 100) << "levels are earned again";
    TapOn(Path("More", "RestoreProgress"));
    EXPECT_EQ(KanjiQueue::GetResetScore(), 0);
    EXPECT_FALSE(screen.restoreProgressButton->interactable());
    EXPECT_NE(Event("ResetProgress"), nullptr);
    EXPECT_NE(Event("RestoreProgress"), nullptr);
}

TEST_F(SettingsCard, TheSoundButtonMutesAtAnyVolumeAndRestoresFull) {
    SettingsPopUp& screen = Open();
    ShowPage("Sound");
    // Starts from a partial volume to show that muting does not depend on full volume, and that
    // the second tap goes to 1 and not back to 0.6.
    Enter(Path("Sound", "EffectsInput"), "60");
    TapOn(Path("Sound", "SoundButton"));
    EXPECT_EQ(engine::AudioListener::Volume(), 0);
    EXPECT_EQ(SettingsMenu::GetEffectsVolume(), 0);
    EXPECT_TRUE(screen.soundCross->activeSelf());
    EXPECT_NE(Event("Sound_Off"), nullptr);
    TapOn(Path("Sound", "SoundButton"));
    EXPECT_EQ(SettingsMenu::GetEffectsVolume(), 1);
    EXPECT_FALSE(screen.soundCross->activeSelf());
    EXPECT_EQ(screen.effectsvolumeInput->text(), "100");
}

TEST_F(SettingsCard, TheDisplaySelectorsShowAndStoreTheirChoices) {
    // Preferences are written directly here to plant values that tapping the card would not
    // produce: 7 is no known reading mode and falls back to the first choice.
    Prefs::SetInt("displayReadingMode", 7);
    Prefs::SetInt("messageDisplayYomi", 2);
    Prefs::SetString("furiganaState", "Kana");
    Open();
    ShowPage("Display");
    // Finds the toggle anew on each call, so the same helper reads the state both before and after
    // a tap.
    auto on = [&](const char* control) {
        return runner.NodeAt(Path("Display", control)).GetComponent<engine::Toggle>()->isOn();
    };
    EXPECT_TRUE(on("ReadingMode/KanaAndRomaji")) << "an unknown mode shows the first";
    EXPECT_FALSE(on("ReadingMode/ReadingOff"));
    EXPECT_TRUE(on("MessageYomi/KunYomi"));
    EXPECT_FALSE(on("MessageYomi/MostCommon"));
    EXPECT_TRUE(on("MeaningMode/MeaningOn"));
    EXPECT_TRUE(on("Theme/Normal"));
    // A toggle happens to be named Kana, but the stored string "Kana" matches none of the values
    // behind the three, so all of them stay off.
    for (const char* style : {"FuriganaStyle/Romaji", "FuriganaStyle/Kana", "FuriganaStyle/None"}) {
        EXPECT_FALSE(on(style)) << "\"Kana\" is none of the three: " << style;
    }

    TapOn(Path("Display", "ReadingMode/ReadingOff"));
    EXPECT_EQ(SettingsMenu::GetDisplayReadingMode(), SettingsMenu::DisplayReadingMode::OFF);
    EXPECT_FALSE(on("ReadingMode/KanaAndRomaji"));
    TapOn(Path("Display", "MeaningMode/MeaningOff"));
    EXPECT_EQ(SettingsMenu::GetDisplayMeaningMode(), SettingsMenu::DisplayMeaningMode::OFF);
    TapOn(Path("Display", "FuriganaYomi/OnYomi"));
    EXPECT_EQ(Prefs::GetInt("furiganaYomi", 0), 1);
    TapOn(Path("Display", "FuriganaStyle/None"));
    // The tap changes the style on the running controller at once, while the preference still
    // holds the planted string.
    EXPECT_EQ(BlockGridController::current->furiganaType, BlockGridController::FURIGANA_TYPE::NONE);
    EXPECT_EQ(Prefs::GetString("furiganaState", ""), "Kana") << "the round controller stores it";
    TapOn(Path("Display", "Theme/Dark"));
    EXPECT_EQ(Prefs::GetInt("theme", 0), 1);
}

}  // namespace

// Every page in English and German, in the portrait window and a wide one: no word cut, no
// text out of its box or under a control, and the first row clear of the tab bar.
TEST_F(SettingsCard, EveryPageReadsWhole) {
    // Comes before the first use of drawn, which the loops below resize and query for faults.
    RecordDrawing();
    for (engine::Vector2 size : {engine::Vector2{540, 960}, engine::Vector2{1280, 960}}) {
        drawn->Resize(size);
        for (const char* language : {"EN", "DE"}) {
            SpeakLanguage(language);
            // The card is opened only if it is not showing, so a pass that finds it still open
            // goes straight to its pages.
            if (!Shown(CARD)) {
                Open();
            }
            for (const char* page : {"Game", "Sound", "Display", "More"}) {
                ShowPage(page);
                // Lets two frames pass so that the new page is laid out and drawn before its
                // faults and positions are read.
                runner.Wait(2);
                SCOPED_TRACE(std::string(language) + " " + page + " " +
                             std::to_string(static_cast<int>(size.x)));
                EXPECT_THAT(drawn->Faults(), testing::IsEmpty());
                // One tab stands for the whole bar, whose lower edge it gives.
                const float tabsBottom =
                    runner.ScreenRect(std::string(CARD) + "/Tabs/GameTab").Bottom();
                engine::Node& content = runner.NodeAt(std::string(CARD) + "/Tabs/" + page);
                // Starts far below any real position, so the first child replaces it and the loop
                // ends with the topmost edge. Children need not be in visual order. With the bar
                // ending at y 100, the topmost child has to start at 104 or lower.
                float top = 1e9f;
                for (size_t i = 0; i < content.childCount(); ++i) {
                    top = std::min(top, runner.ScreenRect(content.GetChild(i)).y);
                }
                EXPECT_GE(top - tabsBottom, 4) << "a gap under the tab bar";
            }
        }
    }
}
