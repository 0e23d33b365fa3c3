/*
 * Opens the kana chart in the running program, takes a picture of each of its two tabs and checks
 * the texts shown, once for each player look. A script node drives the program frame by frame and
 * ends the frame loop when the chart is filled.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/ui/TabGroup.h"
#include "src/language/LocalizationController.h"
#include "src/shell/PopUps.h"
#include "src/study/KanaController.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <string>

namespace zvtest {
namespace {

// Once the start is over: the language, the kana chart on the given tab, and the picture
// once its cells are there.
class OpenTheChart : public engine::Behaviour {
  public:
    const char* language = "EN";
    int tab = 0;

    // Works in stages over several frames: wait for the start, open the chart once, then wait for
    // its cells. The language is set before the pop-up opens, and a set kana pointer marks the
    // chart as opened.
    void Update() override {
        if (!zvtest::StartedUp()) {
            return;
        }
        if (!kana) {
            zorvane::LocalizationController::SetLanguage(language);
            zorvane::PopUps::Open("kanaPopUp");
            kana = node().scene().FindObjectOfType<zorvane::KanaController>();
            kana->node().GetComponentInChildren<engine::TabGroup>()->SwitchToTab(tab);
            return;
        }
        engine::Node& chart = tab == 0 ? *kana->hiraganaParent : *kana->katakanaParent;
        // Frames count only once the chosen tab has cells, and the sixth such frame ends the loop.
        if (chart.childCount() > 0 && ++framesShown > 5) {
            engine::FrameLoop::Quit();
        }
    }

  private:
    zorvane::KanaController* kana = nullptr;
    int framesShown = 0;
};

class WindowKanaChart : public LookWindowFixture {
  protected:
    void ShootTab(const char* name, int tab) {
        Picture shot(Shoot(std::string(GetParam().name) + "-" + name, 2000, [&](Scene& main) {
            OpenTheChart& open = main.CreateNode("Script").AddComponent<OpenTheChart>();
            open.language = GetParam().language;
            open.tab = tab;
        }));
        // A failed assertion leaves only ShootTab, so the caller's own check still runs.
        ASSERT_TRUE(shot.Loaded());
        EXPECT_EQ(Shown(InGerman() ? "Kana-Tabelle" : "Kana chart"), 1u);
    }
};

TEST_P(WindowKanaChart, Hiragana) {
    ShootTab("kana-hiragana", 0);
    EXPECT_EQ(Shown("あ (a)"), 1u);
}

TEST_P(WindowKanaChart, Katakana) {
    ShootTab("kana-katakana", 1);
    EXPECT_EQ(Shown("ア (a)"), 1u);
}

INSTANTIATE_TEST_SUITE_P(WindowLooks, WindowKanaChart, testing::ValuesIn(PlayerLooks()), LookName);

}  // namespace
}  // namespace zvtest
