/*
 * Checks a counter panel that waits off screen and slides in for a moment when a new count is
 * given. The fixture hangs the view under a canvas. The test then drives it through static calls
 * and reads its horizontal place as a multiple of the parent's width while game time passes in
 * 0.02 s frames.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "src/grid/view/ArrowCounterView.h"
#include "tests/src/shell/ShellFixture.h"

#include <gtest/gtest.h>

namespace {

using zorvane::ArrowCounterView;

class ArrowCounterViewTest : public zvtest::ShellFixture {
  protected:
    ArrowCounterViewTest() : ShellFixture({.step = 0.02, .seed = 7}) {}
    void SetUp() override {
        ShellFixture::SetUp();
        runner.Build([this](engine::Scene& scene) {
            engine::Node& canvas = scene.CreateNode("Canvas");
            canvas.AddComponent<engine::Canvas>();
            view = &engine::Instantiate(zorvane::ArrowCounterTemplate, canvas);
        });
        runner.Run(1);
    }
    float X() const { return view->arrowViewTransform->anchoredPosition().x; }
    // Read from the parent at each call, so the same multiples still hold after the screen is
    // widened.
    float Width() const {
        return engine::RectTransform::Of(*view->arrowViewTransform->node().parent()).rect().width;
    }
    ArrowCounterView* view = nullptr;
};

TEST_F(ArrowCounterViewTest, ThePanelRestsOffScreenAndSlidesInForAMomentWithTheCount) {
    ASSERT_GT(Width(), 0);
    EXPECT_FLOAT_EQ(X(), 1.5f * Width()) << "off the right edge from its first frame";
    ArrowCounterView::AnimateArrowViewsLeft(3);
    EXPECT_EQ(view->arrowViewCountText->text, "3");
    runner.WaitSeconds(0.26);
    EXPECT_FLOAT_EQ(X(), 0.95f * Width()) << "in after 0.25 s";
    // The waits add up from the call: 0.96 s is still inside 0.25 + 0.75 s, and 1.18 s is past the
    // 1.15 s at which the slide out ends.
    runner.WaitSeconds(0.7);
    EXPECT_FLOAT_EQ(X(), 0.95f * Width()) << "stays 0.75 s";
    runner.WaitSeconds(0.22);
    EXPECT_FLOAT_EQ(X(), 1.5f * Width()) << "out again in 0.15 s";

    // A window made wider: the panel must not stand where the old width put it.
    engine::Screen::width = 3 * engine::Screen::width;
    runner.Run(1);
    EXPECT_FLOAT_EQ(X(), 1.5f * Width());
    ArrowCounterView::AnimateArrowViewsLeft(2);
    runner.WaitSeconds(0.26);
    EXPECT_FLOAT_EQ(X(), 0.95f * Width()) << "and slides in at the new width";
}

}  // namespace
