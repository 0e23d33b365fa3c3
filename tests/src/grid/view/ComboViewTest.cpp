/*
 * Checks the big text shown for a combo or a limit break, and the two-layer text component it is
 * made of. The combo tests call static methods, then follow the single text node frame by frame
 * through growing, settling, rising and removal. The text tests place the component directly from
 * its template and check its two separate ways of fading: through the alpha of the whole text and
 * through the alphas of the gradient's corners.
 */
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "tests/src/grid/view/FeedbackScene.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using engine::Color;
using zorvane::BlockGridController;
using zorvane::ComboView;
using zorvane::TMPShadow;

class ComboViewTest : public zvtest::FeedbackScene {
  protected:
    // Texts already marked for destruction are left out, so one that has just been replaced does
    // not count. With no text at all, at() throws before anything is dereferenced.
    TMPShadow& Only() {
        const auto texts = Children("ComboText");
        EXPECT_EQ(texts.size(), 1u);
        return *texts.at(0)->GetComponent<TMPShadow>();
    }
    // Scale and height of the one text every frame until it is gone.
    struct Track {
        float peak = 0;
        float settled = 0;  // at 0.75 s
        float risen = 0;    // height above the start at its last frame
        double life = 0;
    };
    // Values are read before each step, so the last ones kept come from the last frame on which
    // the text was alive. The 2 s limit ends the loop if the text never goes.
    Track Follow() {
        Track track;
        TMPShadow& text = Only();
        // The text is destroyed while the loop runs, so the loop tests this Ref and does not touch
        // the plain reference again.
        engine::Ref<engine::Node> node(text.node());
        const float startY = node->localPosition.y;
        const double start = engine::Time::time;
        while (node && !node->IsDestroyRequested() && engine::Time::time - start < 2) {
            const double t = engine::Time::time - start;
            // 1/12 s is about 0.083 s, so the frames at 0 to 0.08 s must still have a scale of 0.
            if (t < 1.0 / 12 - 1e-6) {
                EXPECT_EQ(node->localScale.x, 0) << "hidden at " << t;
            }
            track.peak = std::max(track.peak, node->localScale.x);
            // 0.76 s is the 38th step of 0.02 s. The tolerance is needed because the time is a
            // difference of floating-point sums.
            if (std::abs(t - 0.76) < 1e-6) {
                track.settled = node->localScale.x;
            }
            track.risen = node->localPosition.y - startY;
            runner.Run(1);
        }
        track.life = engine::Time::time - start;
        return track;
    }
};

TEST_F(ComboViewTest, TheScaleCurveGrowsTo125PercentOfItsBaseAndSettles) {
    struct Case {
        int combo;
        float base;
    };
    // Combos of four or more share the base 70, and anything below two has the base 0.
    for (const Case c :
         {Case{2, 25}, Case{3, 50}, Case{4, 70}, Case{9, 70}, Case{1, 0}, Case{0, 0}}) {
        EXPECT_FLOAT_EQ(ComboView::ComboBase(c.combo), c.base) << c.combo;
    }
    EXPECT_EQ(ComboView::ScaleAt(0.08f, 25), 0);
    // The peak comes at a third of a second: 25 * 1.25 = 31.25. By half a second the curve is back
    // at its base.
    EXPECT_NEAR(ComboView::ScaleAt(1.0f / 3, 25), 31.25f, 1e-3);
    EXPECT_NEAR(ComboView::ScaleAt(0.5f - 1e-4f, 25), 25, 1e-2);
    EXPECT_FLOAT_EQ(ComboView::ScaleAt(0.7f, 70), 70);
}

TEST_F(ComboViewTest, ACombosTextOverTheSpawnCellGrowsRisesFadesAndIsGoneAfterASecond) {
    ComboView::AnimateCombo(2);
    TMPShadow& text = Only();
    EXPECT_EQ(text.mainText->text, "2 COMBO!");
    EXPECT_EQ(text.shadowText->text, "2 COMBO!");
    engine::Vector3 spawn =
        BlockGridController::GridToPosition(zorvane::GridGeometry::spawnPosition);
    EXPECT_EQ(text.node().localPosition, spawn);
    const Track track = Follow();
    // The peak can fall between two frames, so the largest scale seen may be a little under 31.25
    // but never over it.
    EXPECT_GT(track.peak, 30.5f);
    EXPECT_LE(track.peak, 31.25f);
    EXPECT_NEAR(track.settled, 25, 1) << "about its base once settled";
    EXPECT_NEAR(track.risen, 4, 0.2) << "rises four units while fading";
    EXPECT_NEAR(track.life, 1.02, 0.021) << "a frame's wait, then one second";
}

TEST_F(ComboViewTest, TheBiggestComboIsKeptAndALimitBreakLeavesIt) {
    ComboView::AnimateCombo(5);
    // The first text lives for about a second, so at 0.6 s it is still there and the next call has
    // to replace it.
    runner.WaitSeconds(0.6);
    ComboView::AnimateCombo(3);
    EXPECT_EQ(engine::Prefs::GetInt("biggestCombo", 0), 5);
    EXPECT_EQ(Only().mainText->text, "3 COMBO!") << "the newer takes the older's place at once";
    ComboView::AnimateLimitBreak("AWESOME\nPOWER!");
    EXPECT_EQ(engine::Prefs::GetInt("biggestCombo", 0), 5);
    runner.WaitSeconds(1.1);
    EXPECT_TRUE(Children("ComboText").empty());
    ComboView::AnimateCombo(9);
    EXPECT_EQ(engine::Prefs::GetInt("biggestCombo", 0), 9);
}

TEST_F(ComboViewTest, ALimitBreakIsTwoTightLinesInARedToOrangeGradientAtBase70) {
    ComboView::AnimateLimitBreak("AWESOME\nPOWER!");
    TMPShadow& text = Only();
    EXPECT_EQ(text.mainText->text, "<line-height=75%>AWESOME\nPOWER!");
    const Color red{1, 0, 0, 1};
    const Color orange{1, 114.0f / 255, 0, 1};
    EXPECT_EQ(text.mainText->colorGradient, engine::CornerColors::Vertical(red, orange));
    EXPECT_NE(text.shadowText->colorGradient.topLeft, red) << "the shadow keeps its colours";
    // 70 * 1.25 = 87.5, with room for a peak that falls between frames.
    EXPECT_NEAR(Follow().peak, 87.5f, 1.5f);
}

class TMPShadowTest : public zvtest::FeedbackScene {
  protected:
    void SetUp() override {
        FeedbackScene::SetUp();
        text = &engine::Instantiate(zorvane::ComboTextTemplate, *feedback);
        // Red goes to the two top corners and blue to the two bottom ones, in the main text only.
        text->SetMainTextColors({1, 0, 0, 1}, {0, 0, 1, 1});
    }
    float Alpha(TMPShadow::Corner corner, bool main = true) const {
        const engine::CornerColors& g = (main ? text->mainText : text->shadowText)->colorGradient;
        // The enum's value is the index here, so this list must keep the order of
        // TMPShadow::Corner.
        const Color colors[] = {g.topLeft, g.topRight, g.bottomLeft, g.bottomRight};
        return colors[static_cast<int>(corner)].a;
    }
    TMPShadow* text = nullptr;
};

using Corner = TMPShadow::Corner;

TEST_F(TMPShadowTest, CornerAlphasChangeInBothTextsAndKeepTheirColours) {
    text->SetAlpha(Corner::TOP_RIGHT, 0.3f);
    for (bool main : {true, false}) {
        EXPECT_FLOAT_EQ(Alpha(Corner::TOP_RIGHT, main), 0.3f);
        EXPECT_FLOAT_EQ(Alpha(Corner::TOP_LEFT, main), 1);
        EXPECT_FLOAT_EQ(Alpha(Corner::BOTTOM_RIGHT, main), 1);
    }
    EXPECT_EQ(text->mainText->colorGradient.topRight, (Color{1, 0, 0, 0.3f}));
    // The expected alphas fit the given alpha times a sum of nearness in x and in y. At {1, 1} the
    // top right gets 1 + 1 = 2, which is not clamped, and the bottom left 0 + 0 = 0. At the centre
    // each corner gets 0.4 * (0.5 + 0.5) = 0.4.
    text->SetAlpha(engine::Vector2{1, 1}, 1);
    EXPECT_FLOAT_EQ(Alpha(Corner::TOP_RIGHT), 2);
    EXPECT_FLOAT_EQ(Alpha(Corner::BOTTOM_LEFT), 0);
    EXPECT_FLOAT_EQ(Alpha(Corner::TOP_LEFT), 1);
    EXPECT_FLOAT_EQ(Alpha(Corner::BOTTOM_RIGHT), 1);
    text->SetAlpha(engine::Vector2{0.5f, 0.5f}, 0.4f);
    for (Corner c :
         {Corner::TOP_LEFT, Corner::TOP_RIGHT, Corner::BOTTOM_LEFT, Corner::BOTTOM_RIGHT}) {
        EXPECT_FLOAT_EQ(Alpha(c), 0.4f);
    }
}

TEST_F(TMPShadowTest, FadeTakesTheWholeTextsAlphaToZeroAndLeavesTheGradients) {
    ASSERT_TRUE(text->particleSystem);
    EXPECT_TRUE(text->particleSystem->isPlaying());
    text->Fade(0.5f);
    EXPECT_FALSE(text->particleSystem->isPlaying()) << "the sparks stop as the fade begins";
    EXPECT_FLOAT_EQ(text->mainText->color.a, 1) << "opaque on its first frame";
    runner.WaitSeconds(0.26);
    EXPECT_NEAR(text->mainText->color.a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(text->mainText->color.a, text->shadowText->color.a);
    runner.WaitSeconds(0.26);
    EXPECT_EQ(text->mainText->color.a, 0);
    EXPECT_EQ(text->shadowText->color.a, 0);
    runner.WaitSeconds(0.2);
    EXPECT_EQ(text->mainText->color.a, 0) << "and leaves it there";
    // The fade works on the text's own colour, so the gradient's corners are still opaque.
    EXPECT_FLOAT_EQ(Alpha(Corner::BOTTOM_LEFT), 1);
}

TEST_F(TMPShadowTest, DiagonalFadeWipesFromTheTopLeftInThreeStages) {
    text->DiagonalFade(0.9f);
    // Each stage takes a third of 0.9 s. The checks at 0.32, 0.62 and 0.92 s each come just after
    // a stage ends: top left, then the two middle corners together, then bottom right.
    runner.WaitSeconds(0.32);
    EXPECT_EQ(Alpha(Corner::TOP_LEFT), 0);
    EXPECT_FLOAT_EQ(Alpha(Corner::BOTTOM_RIGHT), 1);
    runner.WaitSeconds(0.3);
    for (bool main : {true, false}) {
        EXPECT_EQ(Alpha(Corner::BOTTOM_LEFT, main), 0);
        EXPECT_EQ(Alpha(Corner::TOP_RIGHT, main), 0);
    }
    EXPECT_GT(Alpha(Corner::BOTTOM_RIGHT), 0);
    runner.WaitSeconds(0.3);
    EXPECT_EQ(Alpha(Corner::BOTTOM_RIGHT), 0);
    EXPECT_FLOAT_EQ(text->mainText->color.a, 1) << "only the corners fade";
}

}  // namespace
