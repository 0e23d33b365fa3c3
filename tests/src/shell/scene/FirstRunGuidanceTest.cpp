/*
 * Walks through the guidance a new player meets over the first starts: the speed question, the
 * speed check-in and the deck tooltip. A start is imitated by storing which questions are answered
 * and then invoking the localisation-complete action; the stored flags decide which pop-up opens.
 * The check-in test also follows the demonstration card frame by frame and edits its interval
 * through the keyboard.
 */
#include "engine/store/Prefs.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/PopUp.h"
#include "src/shell/SpeedChooserController.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <string>

namespace {

using namespace zorvane;
using engine::Key;
using engine::Prefs;

constexpr const char* CHOOSER = "Canvas/PopUps/SpeedPopUpParent/SpeedPopUp";
constexpr const char* CHECKIN = "Canvas/PopUps/Check-inPopUpParent/Check-inPopUp";
constexpr const char* TOOLTIP = "Canvas/PopUps/Your deckPopUpParent/Your deckPopUp";

class FirstRunGuidance : public zvtest::MainSceneFixture {
  protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        runner.WaitSeconds(1.5);
    }
    SpeedChooserController& Speed() { return *UI().node().GetComponent<SpeedChooserController>(); }
    void TapOn(const std::string& path) { runner.Tap(std::string_view(path)); }
    // A start after `answered` first-run questions, up to the completed localisation.
    void StartWith(std::initializer_list<const char*> answered) {
        LocalizationView::SetInitialLanguageSelected();
        // The answers are stored before the action fires, since they decide what it opens.
        for (const char* key : answered) {
            Prefs::SetInt(key, 1);
        }
        LocalizationView::OnLocalizationCompleteAction.Invoke();
        runner.Wait();
    }
    // Samples the demonstration card once a frame for `seconds`, counting what it changed to.
    std::vector<std::string> WatchDemonstration(float seconds) {
        std::vector<std::string> shown;
        // Counts on 60 frames a second: 6.2 s gives 372 samples.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            runner.Wait();
            // Only changes are kept. With the check-in's 2 s interval they come at about 0.375 s,
            // 3.125 s and 5.875 s, and the next would fall at 8.625 s, so a 6.2 s watch sees three
            // after the empty start. A second loop running beside the first would add more.
            if (shown.empty() || shown.back() != Speed().Shown()) {
                shown.push_back(Speed().Shown());
            }
        }
        return shown;
    }
};

TEST_F(FirstRunGuidance, SlowAnswersTheSpeedQuestionWithSlowMode) {
    // Starts from the opposite setting, so that the 1 read below can only come from the tap.
    SettingsMenu::SetEasyMode(false);
    Speed().Activate();
    runner.Wait();
    ASSERT_TRUE(Shown(CHOOSER));
    EXPECT_TRUE(UI().panel->activeSelf());
    TapOn(std::string(CHOOSER) + "/Slow");
    EXPECT_EQ(Prefs::GetInt("IsEasyMode", -1), 1);
    EXPECT_EQ(Prefs::GetInt("HasSpeedChooserBeenSelected", 0), 1);
    EXPECT_FALSE(Shown(CHOOSER));
    const engine::AnalyticsEvent* event = Event("SetEasyMode_SpeedChooser");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->payload.at(0).value, engine::AnalyticsValue(true));
    Speed().Activate();
    EXPECT_FALSE(Shown(CHOOSER)) << "answered once";
}

TEST_F(FirstRunGuidance, ClosingAnotherPopUpOutsideLeavesTheSpeedQuestionOpen) {
    runner.Tap(zvtest::STATS_BUTTON);
    // A tap near the corner, outside the card, closes the statistics pop-up. It must not count as
    // an answer to the speed question, which shares the same panel.
    runner.Tap({20, 20});
    EXPECT_EQ(Prefs::GetInt("HasSpeedChooserBeenSelected", 0), 0);
    Speed().Activate();
    runner.Wait();
    EXPECT_TRUE(Shown(CHOOSER));
}

TEST_F(FirstRunGuidance, TheSecondStartChecksInAndDemonstratesTheIntervalInOneLoop) {
    StartWith({"HasSpeedChooserBeenSelected"});
    ASSERT_TRUE(Shown(CHECKIN));
    EXPECT_TRUE(Shown(std::string(CHECKIN) + "/FirstPage"));
    EXPECT_FALSE(Shown(std::string(CHECKIN) + "/SecondPage"));
    TapOn(std::string(CHECKIN) + "/FirstPage/Adjust");
    EXPECT_NE(Event("SpeedCheckin_Slow"), nullptr);
    EXPECT_EQ(Speed().checkin->intervalInput->text(), "2");
    // Asking for the second page again must not start a second loop.
    Speed().SetPage(false);
    // 0.375 s out, the word; 0.75 s of animation and the 2 s interval later, the kanji.
    EXPECT_EQ(WatchDemonstration(6.2f), (std::vector<std::string>{"", "日本", "日", "日本"}));

    runner.Tap(std::string_view(std::string(CHECKIN) + "/SecondPage/IntervalInput"));
    // Removes the 2, so the field holds just 1 when Return commits it. It comes back as 1.5 in
    // both the field and the settings: an interval that is too short is raised, not refused.
    runner.Key(Key::Backspace);
    runner.Type("1");
    runner.Key(Key::Return);
    EXPECT_EQ(Speed().checkin->intervalInput->text(), "1.5");
    EXPECT_EQ(SettingsMenu::GetEasyModeInterval(), 1.5f);

    TapOn(std::string(CHECKIN) + "/SecondPage/Done");
    EXPECT_FALSE(Shown(CHECKIN));
    EXPECT_EQ(Prefs::GetInt("HasSpeedCheckinBeenSelected", 0), 1);
    // The flag is static and would outlive this pop-up, so Done has to clear it to end the
    // demonstration.
    EXPECT_FALSE(SpeedChooserController::runDisplayLoop);
    // Invoked again without StartWith, as the next start with the answers just given: the check-in
    // stays closed and the tooltip takes its turn.
    LocalizationView::OnLocalizationCompleteAction.Invoke();
    runner.Wait();
    EXPECT_FALSE(Shown(CHECKIN));
    EXPECT_TRUE(Shown(TOOLTIP)) << "the start after the check-in is the tooltip's";
}

TEST_F(FirstRunGuidance, TheDeckTooltipShowsOnceAtTheThirdStart) {
    StartWith({"HasSpeedChooserBeenSelected", "HasSpeedCheckinBeenSelected"});
    EXPECT_FALSE(Shown(CHECKIN));
    ASSERT_TRUE(Shown(TOOLTIP));
    // Checked before the close button is tapped, so a player who quits with the tooltip open does
    // not see it again.
    EXPECT_EQ(Prefs::GetInt("SetInputLearningCheckInSelected", 0), 1) << "stored at once";
    TapOn(std::string(TOOLTIP) + "/CloseButton");
    LocalizationView::OnLocalizationCompleteAction.Invoke();
    runner.Wait();
    EXPECT_FALSE(Shown(TOOLTIP));
}

TEST_F(FirstRunGuidance, TheFirstStartOpensNothingOnTheLocalisation) {
    // Invoked directly, because StartWith would mark the language as selected; here no first-run
    // answer is stored at all.
    LocalizationView::OnLocalizationCompleteAction.Invoke();
    runner.Wait();
    for (const char* popUp : {CHOOSER, CHECKIN, TOOLTIP}) {
        EXPECT_FALSE(Shown(popUp)) << popUp;
    }
}

}  // namespace
