/*
 * Takes pictures of the title and of what is reached from it: the statistics, the running game,
 * the dark theme and the language start-up. The plain cases run without a data server; the
 * language cases build on the same fixture but point the game at a server of their own.
 * Preferences written before Shoot decide which kind of start is played, and behaviours added to
 * the main scene act while it runs. The checks then use the returned picture and the recorded
 * texts.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "src/language/LanguageFileHandler.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/DataLoadMessageView.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/PopUpButton.h"
#include "tests/server/DataServerProcess.h"
#include "tests/src/shell/window/WindowFixture.h"

namespace {

using namespace engine;
using zvtest::Dim;
using zvtest::Later;
using zvtest::Picture;
using zvtest::Red;

using WindowTitle = zvtest::WindowFixture;

TEST_F(WindowTitle, TheTitleScreenShowsTheNameTheKanjiAndContinue) {
    Picture shot(Shoot("title-screen", 120));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Zorvane"), 1u);
    EXPECT_EQ(Shown("漢字"), 1u);
    EXPECT_EQ(Shown("Continue"), 1u);
    EXPECT_EQ(Shown("Restart"), 0u) << "hidden without a saved round";
    // The letters fill only part of their box of 280 by 65, or 18,200 pixels, so the bound is far
    // below the whole.
    EXPECT_GT(shot.Count(130, 150, 410, 215, zvtest::Blue), 2000) << "the name";
    EXPECT_GT(shot.Count(390, 90, 480, 140, zvtest::Red), 800) << "the kanji seal";
    EXPECT_GT(shot.Count(180, 885, 360, 940, zvtest::Red), 4000) << "the Continue button";
}

TEST_F(WindowTitle, TheStatisticsPopUpOpensOverTheDimmedTitle) {
    Picture shot(Shoot("statistics-popup", 120, Later([] {
                           for (auto* button :
                                Scene::Current()->FindObjectsOfType<zorvane::PopUpButton>()) {
                               // Only the button with this target is opened, since the search
                               // returns the buttons of other pop-ups as well.
                               if (button->target == "playerStatsPopUp") {
                                   button->Open();
                               }
                           }
                       })));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Statistics"), 1u);
    EXPECT_EQ(Shown("Games played"), 1u);
    EXPECT_GT(shot.Count(0, 0, 30, 960, zvtest::Dim), 20000) << "the dimmed edge outside the card";
    EXPECT_GT(shot.Count(60, 300, 480, 660,
                         [](int r, int g, int b) { return r > 240 && g > 240 && b > 230; }),
              60000)
        << "the card";
}

TEST_F(WindowTitle, ContinueZoomsIntoTheGridUnderTheInGameDisplay) {
    Picture shot(Shoot(
        "in-game", 200, Later([] {
            Scene::Current()->FindObjectOfType<zorvane::ContinueButton>()->OnClickContinueButton();
        })));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Score"), 1u);
    EXPECT_EQ(Shown("2200/2200"), 1u) << "all kanji unlocked outside a progress reset";
    EXPECT_EQ(Shown("Zorvane"), 0u);
}

TEST_F(WindowTitle, TheDarkThemeGreysTheBackground) {
    // The scene is built inside Shoot, so the theme has to be stored before that call.
    Prefs::SetInt("theme", 1);
    Picture shot(Shoot("dark-theme", 120));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Zorvane"), 1u);
    // The strip at the left edge has 60 by 350, or 21,000 pixels; the bound leaves room for things
    // drawn over the background.
    EXPECT_GT(shot.Count(0, 350, 60, 700, zvtest::Grey90), 15000) << "the grey camera background";
}

// The language start-up: a first start, or a later one in German, against the data server.
class WindowLanguage : public WindowTitle {
  protected:
    // The order matters: the base set-up opens the preferences, marks the language as chosen and
    // empties the server address. The lines after it replace these values for a first start with a
    // server.
    void SetUp() override {
        WindowTitle::SetUp();
        Prefs::SetInt("HasInitialLanguageBeenSelected", 0);
        server.PointGameHere();
    }
    void TearDown() override {
        zvtest::DataServerProcess::UnsetGameAddresses();
        WindowTitle::TearDown();
    }
    // A member, so each case gets its own server, which exists before SetUp and lasts until after
    // TearDown.
    zvtest::DataServerProcess server;
};

// Chooses German once the first check is over, then holds the box as the download shows it;
// the run ends a second of frames later.
class ChooseGermanAndHold : public Behaviour {
  public:
    // Moves through three stages: waiting for the first check, waiting for the download's box, and
    // counting frames. While the count runs, the other two branches can't match, because chosen is
    // true and held is not zero.
    void Update() override {
        // Asked for with true, as the box must be found while it is closed too: the branches below
        // call IsOpen on it.
        auto* box = Scene::Current()->FindObjectOfType<zorvane::DataLoadMessageView>(true);
        auto* view = Scene::Current()->FindObjectOfType<zorvane::LocalizationView>();
        // The count starts at 1 and the run ends when it reaches 121, so 120 frames after the box
        // was caught.
        if (held > 0 && ++held > 120) {
            FrameLoop::Quit();
        } else if (!chosen && zorvane::LocalizationView::HasCompletedOnce() && !box->IsOpen()) {
            // Set together with the choice, so that German is chosen once and not again on the
            // next frame.
            chosen = true;
            view->SetGerman();
        } else if (!held && chosen && box->IsOpen() &&
                   box->message().starts_with("Language update")) {
            // Disabling the handler and lifting the time limit keep the box open with its message
            // for the frames being counted.
            Scene::Current()->FindObjectOfType<zorvane::LanguageFileHandler>()->SetEnabled(false);
            box->IgnoreTimeLimit();
            held = 1;
        }
    }
    bool chosen = false;
    // Zero while nothing is held, then 1 in the frame the box is caught and one more on each frame
    // after it.
    int held = 0;
};

TEST_F(WindowLanguage, AFirstStartOpensTheLanguagePopUpOverTheDimmedTitle) {
    Picture shot(Shoot("language-popup", 150));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Choose your language"), 1u);
    EXPECT_EQ(Shown("🇩🇪"), 1u);
    EXPECT_EQ(Shown("🇻🇳"), 1u);
    EXPECT_EQ(Shown("Checking for updates!"), 0u) << "the check is over";
    EXPECT_GT(shot.Count(0, 0, 30, 960, Dim), 20000) << "the dimmed edge outside the card";
    EXPECT_GT(shot.Count(60, 300, 480, 660, Dim), 20000) << "the greyed flags";
}

TEST_F(WindowLanguage, TheBoxShowsTheGermanDownloadAboveEverything) {
    // The 12,000 frames are only an upper limit, about 100 s; the behaviour normally ends the run
    // much earlier.
    Picture shot(Shoot("language-download", 12000, [](Scene& main) {
        main.CreateNode("Script").AddComponent<ChooseGermanAndHold>();
    }));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Language update found!"), 1u);
    EXPECT_EQ(Shown("files left to download."), 1u);
    EXPECT_GT(shot.Count(60, 380, 480, 580,
                         [](int r, int g, int b) { return r > 240 && g > 240 && b > 230; }),
              30000)
        << "the box's card";
}

TEST_F(WindowLanguage, ALaterStartInGermanShowsTheTitleInGerman) {
    // Overrides the 0 written by this fixture's set-up, so the start takes the stored language and
    // does not ask for one.
    Prefs::SetInt("HasInitialLanguageBeenSelected", 1);
    Prefs::SetString("localization", "DE");
    // Longer than the other title cases, 7.5 s at 120 frames a second, to let the download finish
    // before the picture.
    Picture shot(Shoot("title-german", 900));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Weiter"), 1u);
    EXPECT_EQ(Shown("Continue"), 0u);
    EXPECT_EQ(Shown("Language update found!"), 0u) << "the download is over";
    // The button is recognised by its colour in the same box as on the English title, whatever its
    // caption.
    EXPECT_GT(shot.Count(180, 885, 360, 940, Red), 4000) << "the Continue button";
}

}  // namespace
