#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/SystemInfo.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/CopyrightView.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/HelpMenu.h"
#include "src/shell/LinkOpener.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUp.h"
#include "src/shell/RatePopupController.h"
#include "src/shell/StoreController.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/src/shell/scene/MainSceneFixture.h"
#include "tests/support/TestHome.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace zorvane;
using engine::Prefs;

constexpr const char* HELP_BUTTON = "Canvas/MainMenu/MiddleMenuButtons/HelpButton";
constexpr const char* HELP = "Canvas/PopUps/HelpPopUpParent/HelpPopUp";

class HelpPopUp : public zvtest::MainSceneFixture {
  protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        runner.WaitSeconds(1.5);
    }
    // Goes through the real buttons, so the menu has to be on screen. A failed ASSERT here leaves
    // only this helper, not the calling test.
    void Restart() {
        runner.Tap(HELP_BUTTON);
        ASSERT_TRUE(Shown(HELP));
        runner.Tap(std::string_view(std::string(HELP) + "/RestartTutorial"));
    }
    // Puts the flags in the finished state, so that a later 0 can only mean that the restart
    // cleared them.
    static void MarkTutorialDone() {
        for (const char* flag : {"inputTutorialHappened", "kanjiTutorialHappened",
                                 "wordTutorialHappened", "thirdInstructionsHappened"}) {
            Prefs::SetInt(flag, 1);
        }
    }
};

TEST_F(HelpPopUp, RestartingTheTutorialAtAnAdvancedLevelClearsItOncePerGame) {
    Prefs::SetInt("totalScore", 10'000'000);  // every kanji unlocked
    ASSERT_GE(KanjiQueue::GetKanjiFromLevel(KanjiQueue::CalculateLevel(false)), 100);
    MarkTutorialDone();
    Restart();
    // The default is 1, the opposite of the expected value, so a missing key fails the check too.
    // The later checks choose their defaults the same way.
    EXPECT_EQ(Prefs::GetInt("inputTutorialHappened", 1), 0);
    EXPECT_FALSE(Shown(HELP));
    EXPECT_TRUE(Game().IsIn<GamePlayState>()) << "play continues";
    EXPECT_NE(Event("RestartTutorial"), nullptr);
    MarkTutorialDone();
    // The help button belongs to the menu, so each further restart first has to leave play.
    Game().SetState<MenuState>();
    runner.WaitSeconds(1.5);
    Restart();
    EXPECT_EQ(Prefs::GetInt("inputTutorialHappened", 0), 1) << "once per game";
    BlockGridController::Restart();  // a new game
    Game().SetState<MenuState>();
    runner.WaitSeconds(1.5);
    Restart();
    EXPECT_EQ(Prefs::GetInt("inputTutorialHappened", 1), 0) << "again in the new game";
}

TEST_F(HelpPopUp, TheRecommendationMailIsEscaped) {
    const std::string url = HelpMenu::ShareEmailUrl();
    // rfind with position 0 matches only at the very start, so this is a prefix test. In the
    // prefix a space is %20, an exclamation mark %21 and a line break %0D%0A.
    EXPECT_EQ(url.rfind("mailto:?subject=You%20have%20to%20try%20Zorvane%21&body=Hey%21%0D%0A", 0),
              0u)
        << url;
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_EQ(url.find('\n'), std::string::npos);
}

// A desktop without a browser or mail program: the player is told, in their language, with the
// address, whether the opener cannot start or gives up; the notice goes after a few seconds.
TEST_F(HelpPopUp, ALinkThatCannotOpenTellsThePlayerSo) {
    // Needed before the loop, which looks for the notice's text in what was drawn.
    RecordDrawing();
    SpeakLanguage("DE");
    zvtest::TestHome none;  // no xdg-open at all
    zvtest::TestHome failing;
    // This opener starts but exits with status 3, the "gives up" case. The shell is named by its
    // full path, so the script runs even though PATH holds nothing but this directory.
    std::ofstream(failing.Path() / "xdg-open") << "#!/bin/sh\nexit 3\n";
    // Without the execute permission the script could not start, and both passes would test the
    // same case.
    std::filesystem::permissions(failing.Path() / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH");
    for (const zvtest::TestHome* bin : {&none, &failing}) {
        setenv("PATH", bin->Path().c_str(), 1);
        // The pop-up may still be open from the first pass, in which case the menu button isn't
        // tapped again.
        if (!Shown(HELP)) {
            runner.Tap(HELP_BUTTON);
        }
        runner.Tap(std::string_view(std::string(HELP) + "/ShareEmail"));
        const bool told = zvtest::RunUntil(runner, [this] {
            return Shown("Canvas/LinkOpener/Notice") &&
                   !drawn->renderer.FindTexts("Kein Browser").empty();
        });
        // PATH is restored before the ASSERT, which returns from the test on failure and would
        // otherwise leave the changed value to later tests.
        setenv("PATH", path.c_str(), 1);
        ASSERT_TRUE(told) << bin->Path();
        EXPECT_EQ(drawn->renderer.FindTexts("mailto:").size(), 1u);
        EXPECT_THAT(drawn->Faults(), testing::IsEmpty());
        // Converts seconds to frames at 60 a second, plus two spare: a display time of 4 seconds
        // would give 242.
        runner.Run(static_cast<int>(LinkOpener::showSeconds * 60) + 2);
        EXPECT_FALSE(Shown("Canvas/LinkOpener/Notice"));
    }
}

using zorvane::RatePopupController;

constexpr const char* RATE = "Canvas/PopUps/RatePopUpParent/RatePopUp";

// A rating page configured, after enough games and starts.
class RatePopUp : public zvtest::MainSceneFixture {
  protected:
    void SetUp() override {
        setenv("ZORVANE_LINKS_RATE", "https://rate.example/zorvane", 1);
        // Reloaded before the base set-up, so the scene is built with the rating link already in
        // the settings.
        engine::Settings::Reload();
        MainSceneFixture::SetUp();
        Prefs::SetInt("numberOfGames", 5);
        Prefs::SetInt("numstarts", 3);
        runner.WaitSeconds(1.5);
    }
    void TearDown() override {
        MainSceneFixture::TearDown();
        unsetenv("ZORVANE_LINKS_RATE");
        engine::Settings::Reload();
    }
};

// The first press of Continue is spent on the pop-up and the state stays in the menu; the second
// starts play. The stored answer is -1 for declined and 1 for rated, while 0 means no answer yet.
TEST_F(RatePopUp, ContinueOffersItOnceAndDecliningIsStored) {
    runner.Tap(zvtest::CONTINUE);
    ASSERT_TRUE(Shown(RATE));
    EXPECT_TRUE(Game().IsIn<zorvane::MenuState>()) << "play waits for the next press";
    runner.Tap(std::string_view(std::string(RATE) + "/Decline"));
    EXPECT_FALSE(Shown(RATE));
    EXPECT_EQ(Prefs::GetInt("isRated", 0), -1);
    EXPECT_NE(Event("RatingDeclined"), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1);
    runner.Tap(zvtest::CONTINUE);
    EXPECT_FALSE(Shown(RATE));
    EXPECT_TRUE(Game().IsIn<zorvane::GamePlayState>());
}

TEST_F(RatePopUp, RemindStoresNothingAndRatingPaysTenCoins) {
    runner.Tap(zvtest::CONTINUE);
    runner.Tap(std::string_view(std::string(RATE) + "/Later"));
    EXPECT_EQ(Prefs::GetInt("isRated", 0), 0);
    RatePopupController& rate =
        *RatePopupController::ratePopUp->GetComponent<RatePopupController>();
    // Hands the result straight to the controller instead of tapping a button; the reward label is
    // read after a further wait.
    rate.OnRatePopUpClose(RatePopupController::RatingResult::RATED);
    EXPECT_EQ(Prefs::GetInt("isRated", 0), 1);
    runner.Wait(1);
    EXPECT_THAT(zorvane::CoinsEarnedPopupController::instance->label->text,
                testing::HasSubstr("10 coins\nfor rating"));
    EXPECT_NE(Event("isRated"), nullptr);
}

constexpr const char* STORE_BUTTON = "Canvas/MainMenu/MiddleMenuButtons/StoreButton";

using MenuExtras = zvtest::MainSceneFixture;

TEST_F(MenuExtras, TheSaleSashFollowsTheDiscount) {
    runner.Wait();
    engine::Node& sash = *runner.NodeAt(STORE_BUTTON).Find("SaleSash");
    EXPECT_FALSE(sash.activeSelf());
    zorvane::StoreController::SetDiscount(true);
    EXPECT_TRUE(sash.activeSelf()) << "set while the button is shown";
    zorvane::StoreController::SetDiscount(false);
    EXPECT_FALSE(sash.activeSelf());
    // Writing the preference directly bypasses SetDiscount, so the sash can only pick it up when
    // the button is switched off and on again.
    Prefs::SetInt("isdiscount", 1);
    engine::Node& button = runner.NodeAt(STORE_BUTTON);
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_TRUE(sash.activeSelf()) << "stored when the button is enabled";
}

TEST_F(MenuExtras, TheVersionAndTheCopyrightLineShowUnderTheMenu) {
    runner.Wait();
    EXPECT_EQ(runner.NodeAt("Canvas/MainMenu/VersionDisplay").GetComponent<engine::Text>()->text,
              "Ver. " + engine::SystemInfo::AppVersion());
    const std::string line =
        runner.NodeAt("Canvas/MainMenu/CopyrightView").GetComponent<engine::Text>()->text;
    // Only the start and the holder's name are compared, so the test still passes once the current
    // year turns the line into a span.
    EXPECT_EQ(line.rfind("© 2026", 0), 0u) << line;
    EXPECT_NE(line.find("Ondrathi"), std::string::npos) << line;
}

// The year is passed in, so the result doesn't depend on the clock. A span appears only when the
// first year is a number below this year; an equal, later or unreadable one leaves this year
// alone. A contact, when set, follows after a dot.
TEST(CopyrightLine, SpansFromTheFirstYearAndAddsTheContact) {
    struct Case {
        const char* firstYear;
        const char* contact;
        int thisYear;
        const char* line;
    };
    for (const Case& c :
         {Case{"2026", "", 2026, "© 2026 Ondrathi"}, Case{"2026", "", 2031, "© 2026–2031 Ondrathi"},
          Case{"2035", "", 2031, "© 2031 Ondrathi"}, Case{"soon", "", 2031, "© 2031 Ondrathi"},
          Case{"2026", "help@zorvane.example", 2027,
               "© 2026–2027 Ondrathi · help@zorvane.example"}}) {
        setenv("ZORVANE_COPYRIGHT_FIRSTYEAR", c.firstYear, 1);
        setenv("ZORVANE_COPYRIGHT_CONTACT", c.contact, 1);
        // Each case needs its own reload, or the line would be built from the previous case's
        // settings.
        engine::Settings::Reload();
        EXPECT_EQ(zorvane::CopyrightView::CopyrightLine(c.thisYear), c.line) << c.firstYear;
    }
    unsetenv("ZORVANE_COPYRIGHT_FIRSTYEAR");
    unsetenv("ZORVANE_COPYRIGHT_CONTACT");
    engine::Settings::Reload();
}

}  // namespace
