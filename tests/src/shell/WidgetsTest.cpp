/*
 * Exercises five small interface components one at a time: fill bar, button lockout, canvas fader,
 * background streaks and text outline. Each test builds its component under one root through
 * Build, then steps the runner by hand and compares the visible values. Setting Time::timeScale to
 * 0 stops game time but not real time, and this separates the lockout's countdown from the fader's
 * steps.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/shell/BackgroundAnimController.h"
#include "src/shell/ButtonLockout.h"
#include "src/shell/CanvasFader.h"
#include "src/shell/FillBar.h"
#include "src/shell/TextOutline.h"
#include "tests/src/shell/ShellFixture.h"

#include <cmath>

namespace zorvane {
namespace {

using engine::Color;
using engine::Node;
using engine::Time;

class WidgetsTest : public zvtest::ShellFixture {
  protected:
    // Builds under a root named "Root" and runs the first frame.
    template <class Make>
    void Build(Make make) {
        runner.Build([&](engine::Scene& scene) { make(scene.CreateNode("Root")); });
        runner.Run(1);
    }
    // Rounds to the nearest whole frame; plain truncation would lose a frame whenever the quotient
    // came out just below an integer.
    void RunSeconds(double seconds) { runner.Run(int(std::lround(seconds / runner.step()))); }
};

TEST_F(WidgetsTest, FillBarShowsAtLeastASliverAndThePercentage) {
    FillBar* bar = nullptr;
    Build([&](Node& root) {
        bar = &root.AddComponent<FillBar>();
        bar->slider = root.CreateChild("Slider").AddComponent<engine::Slider>();
        bar->displayText = root.CreateChild("Text").AddComponent<engine::Text>();
    });
    EXPECT_EQ(bar->displayText->text, "0.00%");
    EXPECT_FLOAT_EQ(bar->slider->value(), FillBar::MIN_SHOWN);
    // Each case holds the value set, the slider position and the text. At 0.02 the slider is held
    // up at 0.075 while the text still says 2.00%; from 0.5 on the slider follows the value.
    const std::tuple<float, float, const char*> cases[] = {
        {0.02f, 0.075f, "2.00%"}, {0.5f, 0.5f, "50.00%"}, {1, 1, "100.00%"}};
    for (auto [value, shown, text] : cases) {
        bar->SetCurrentValue(value);
        // The bar gives back the value as it was set, not the raised one the slider shows.
        EXPECT_FLOAT_EQ(bar->CurrentValue(), value);
        EXPECT_FLOAT_EQ(bar->slider->value(), shown) << value;
        EXPECT_EQ(bar->displayText->text, text);
    }
}

TEST_F(WidgetsTest, ButtonLockoutCountsRealTimeAlsoWhileTheGameIsHeld) {
    engine::Button* button = nullptr;
    Build([&](Node& root) {
        button = &root.AddComponent<engine::Button>();
        root.AddComponent<ButtonLockout>();
    });
    Time::timeScale = 0;
    EXPECT_FALSE(button->interactable());
    // The two waits bracket the release: still locked after 2.4 s, open after 2.6 s.
    RunSeconds(2.4);
    EXPECT_FALSE(button->interactable());
    RunSeconds(0.2);
    EXPECT_TRUE(button->interactable());
}

TEST_F(WidgetsTest, CanvasFaderFadesInFixedStepsOfGameTime) {
    CanvasFader* fader = nullptr;
    engine::CanvasGroup* group = nullptr;
    Build([&](Node& root) {
        group = &root.AddComponent<engine::CanvasGroup>();
        fader = &root.AddComponent<CanvasFader>();
    });
    EXPECT_EQ(group->alpha, 0);
    fader->Activate();
    RunSeconds(0.1);
    // Falling from 1, five steps take off 0.2, which is 0.04 a step.
    EXPECT_NEAR(group->alpha, 0.8f, 1e-5f) << "five steps of 0.02 s";
    Time::timeScale = 0;
    RunSeconds(1);
    EXPECT_NEAR(group->alpha, 0.8f, 1e-5f);
    Time::timeScale = 1;
    // The remaining 0.8 needs 20 more steps, or 0.4 s, so half a second sees the fade through to
    // its end.
    RunSeconds(0.5);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(fader->timer, 0);
}

TEST_F(WidgetsTest, BackgroundStartsFilledAndDriftsToTheNextColoursEachEpoch) {
    BackgroundAnimController* background = nullptr;
    Build([&](Node& root) {
        engine::ParticleSystem& streaks = root.AddComponent<engine::ParticleSystem>();
        // With the automatic start off, the isPlaying check below shows that the controller
        // started the particles itself.
        streaks.playOnAwake = false;
        streaks.main().startLifetime = {10, 10};
        background = &root.AddComponent<BackgroundAnimController>();
        background->streaks = streaks;
    });
    EXPECT_GT(background->streaks->particleCount(), 20u) << "simulated one whole cycle ahead";
    EXPECT_TRUE(background->streaks->isPlaying());
    const int first = background->index;
    // Mixes two entries of the colour table; the alpha is replaced by 0.06 whatever the table
    // holds.
    auto expected = [&](int from, int to, float t) {
        Color c = Color::Lerp(background->firstColor[from], background->firstColor[to], t);
        c.a = 0.06f;
        return c;
    };
    // Compares by the summed difference of all four channels, as the interpolated values need not
    // match bit for bit.
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) +
                   std::abs(a.a - b.a) <
               1e-3f;
    };
    EXPECT_TRUE(background->streaks->main().startColor.either);
    // 120 frames of 0.25 s make 30 s, half of the 60 s epoch.
    for (int i = 0; i < 120; ++i) {
        runner.RunFrame(0.25);
    }
    // The colour was set before the last frame's 0.25 s went onto the timer, so with the timer at
    // 30 the mix is 29.75 / 60, about 0.496.
    EXPECT_TRUE(near(background->streaks->main().startColor.a,
                     expected(first, 1, (background->timer - 0.25f) / 60)));
    EXPECT_NEAR(background->timer, 30, 0.3f);
    // Another 31 s brings the total to 61 s, just past the end of the first epoch and far short of
    // a second one, so the index moves on once.
    for (int i = 0; i < 124; ++i) {
        runner.RunFrame(0.25);
    }
    EXPECT_EQ(background->index, (first + 1) % 3);
    EXPECT_EQ(background->nextIndex, 2);
}

TEST_F(WidgetsTest, TextOutlineCopiesTheTextAroundItByOneOrTwoPixels) {
    engine::Text* text = nullptr;
    TextOutline* outline = nullptr;
    Build([&](Node& root) {
        Node& camera = root.CreateChild("Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>();
        Node& label = root.CreateChild("Label");
        // Away from the origin, so that copies placed absolutely instead of relative to the label
        // would be noticed.
        label.localPosition = {1, 2, 0};
        text = &label.AddComponent<engine::Text>();
        text->text = "漢字";
        text->color = {1, 1, 1, 0.5f};
        text->sortingOrder = 3;
        outline = &label.AddComponent<TextOutline>();
    });
    // The offset is two pixels only when the screen is 1080 wide and the outline depends on the
    // resolution; either condition alone leaves it at one.
    for (auto [width, dependant, pixels] :
         {std::tuple{540, true, 1.0f}, {1080, false, 1.0f}, {1080, true, 2.0f}}) {
        engine::Screen::width = width;
        outline->resolutionDependant = dependant;
        runner.Run(1);
        const engine::Camera& camera = *engine::Camera::main();
        const engine::Vector3 at = camera.WorldToScreenPoint(text->node().position());
        const Node& label = text->node();
        // The count is the same on each pass, so a change of width or mode must not pile up
        // further copies. It also guards the GetChild calls below.
        ASSERT_EQ(label.childCount(), 8u);
        const engine::Vector2 expected[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            const Node& copy = label.GetChild(i);
            EXPECT_EQ(copy.name, "outline");
            const engine::Text& shown = *copy.GetComponent<engine::Text>();
            EXPECT_EQ(shown.text, "漢字");
            EXPECT_FLOAT_EQ(shown.color.a, 0.25f);
            // One below the label's 3, which keeps the copies behind the text.
            EXPECT_EQ(shown.sortingOrder, 2);
            const engine::Vector3 p = camera.WorldToScreenPoint(copy.position());
            EXPECT_NEAR(p.x - at.x, expected[i].x * pixels, 1e-3f) << width << " copy " << i;
            EXPECT_NEAR(p.y - at.y, expected[i].y * pixels, 1e-3f) << width << " copy " << i;
        }
    }
}

}  // namespace
}  // namespace zorvane
