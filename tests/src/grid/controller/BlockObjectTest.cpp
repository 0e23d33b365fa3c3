/*
 * Checks how a kanji block looks and moves within a round: its reading and callout, the falling
 * pulse, power-ups, key repeat, the shove from a clear and the merge animation. Tests spawn blocks
 * through the round or let it drop them from a fixed queue, then read the view that belongs to the
 * block. Preferences choose parts of the look, so tests set them before the call that reads them.
 * Animations advance with the runner, and the waits are chosen to fall just before or after a
 * known moment.
 */
#include "engine/core/Node.h"
#include "engine/core/Utf.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/language/WordBreakHandler.h"
#include "src/shell/ColorManager.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace zvtest;
using engine::Key;
using engine::Prefs;
using zorvane::GridPosition;
using zorvane::KanjiBlockController;
using zorvane::KanjiBlockView;

class BlockObjectTest : public RoundFixture {
  protected:
    // Spawns the block in the round and then finds its object by grid position. The lookup goes by
    // cell alone, so a test that needs several blocks gives each its own cell.
    KanjiBlockController& Block(std::string_view literal, GridPosition at = {0, 0}) {
        Round().SpawnKanjiBlock(Index(literal), at);
        for (const auto& [block, object] : Views().Blocks()) {
            if (block->gridPosition == at) {
                return *object;
            }
        }
        throw std::logic_error("no block");
    }
};

TEST_F(BlockObjectTest, AKanjiShowsItsReadingAComponentItsCutMeaningInItalicsAndAGreyCallout) {
    KanjiBlockView& kanji = Block("明", {0, 0}).View();
    EXPECT_EQ(kanji.Literal().text, "明");
    EXPECT_EQ(kanji.Furigana().text, "MEI") << "romaji by default";
    EXPECT_EQ(kanji.CalloutText().color, (engine::Color{0, 0, 0, 1}));
    KanjiBlockView& component = Block("亻", {1, 0}).View();
    const std::string line = component.Furigana().text;
    EXPECT_THAT(line, testing::MatchesRegex("<i>.*</i>"));
    // The tags <i> and </i> take 3 + 4 = 7 characters, so what remains is the visible meaning.
    EXPECT_LE(engine::Utf::Utf16Length(line) - 7, 8u) << "cut to 8 characters";
    EXPECT_EQ(component.CalloutText().color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    Prefs::SetString("furiganaState", "none");
    // The component is told to read the preference again and the kanji is not, so the size ratio
    // below sets a block without a reading line against one that has it, 177 / 175 or about 1.011.
    component.SetFuriganaState();
    EXPECT_EQ(component.Furigana().text, "");
    EXPECT_FALSE(component.Furigana().node().activeSelf());
    EXPECT_NEAR(component.Literal().settings.size / kanji.Literal().settings.size, 177.0 / 175,
                1e-4)
        << "the component's size without a reading line";
}

TEST_F(BlockObjectTest, CalloutsWrapAfterHyphensAndSlashesAndInsideLongWords) {
    zorvane::WordBreakHandler& breaks =
        runner.scene().CreateNode("Breaks").AddComponent<zorvane::WordBreakHandler>();
    struct Case {
        const char* meaning;
        const char* shown;
    };
    // Outer spaces and brackets are dropped, and a space after a hyphen or slash gives the text a
    // place to wrap. A word may also be split with a hyphen of its own, as "person" is, while
    // "bright" stays whole.
    const Case cases[] = {{" self-evident ", "self- evident"},
                          {"sun/day", "sun/ day"},
                          {"(person) radical", "per- son radical"},
                          {"bright", "bright"}};
    for (const Case& c : cases) {
        EXPECT_EQ(KanjiBlockView::FormatCallout(c.meaning, &breaks), c.shown) << c.meaning;
    }
    const std::string longWord = KanjiBlockView::FormatCallout("photosynthesis", &breaks);
    EXPECT_THAT(longWord, testing::HasSubstr("- ")) << longWord;
    // Without a break table a long word is left in one piece.
    EXPECT_EQ(KanjiBlockView::FormatCallout("photosynthesis", nullptr), "photosynthesis");
}

// The main scene's own break table serves the callouts and the quiz cards.
TEST_F(BlockObjectTest, TheMainScenesWordBreaksWrapALongCalloutWordAtASyllable) {
    engine::Node* tagged = runner.scene().FindWithTag("WordBreakHandler");
    ASSERT_NE(tagged, nullptr);
    ASSERT_EQ(KanjiBlockView::wordBreaks.Get(), tagged->GetComponent<zorvane::WordBreakHandler>());
    KanjiBlockView& view = Block("木").View();
    view.SetCalloutTextDisplay("responsibility");
    // The word has 14 letters, so a cut in the middle would come after the seventh, "respons"; the
    // table's cut comes after the eighth.
    EXPECT_EQ(view.CalloutText().text, "responsi- bility") << "a syllable, not the middle";
}

TEST_F(BlockObjectTest, TheFallingLookPulsesOnlyWithEmojiAndLeavesTheLiteralWhite) {
    SetQueue({"木", "木", "木"});
    Prefs::SetInt("showEmoji", 1);
    Play();
    KanjiBlockController& falling = *FallingObject();
    EXPECT_TRUE(falling.View().Literal().shadow.has_value());
    runner.WaitSeconds(0.3);
    EXPECT_LT(falling.View().LiteralColor().r, 1.0f) << "light cyan part of the pulse";
    // The interval of 0.8 s times the multiplier of 2.5 makes a pulse of 2 s, so the 0.3 s waited
    // above lies early in the first one.
    EXPECT_FLOAT_EQ(falling.PulseTime(), 0.8f * 2.5f);
    // A tinted, partly clear colour is set by hand so that the reset shows: red goes back to 1
    // while the alpha of 0.6 is kept.
    falling.View().SetLiteralColor({0.9f, 1, 1, 0.6f});
    falling.SetMovingView(false);
    EXPECT_EQ(falling.View().LiteralColor(), (engine::Color{1, 1, 1, 0.6f}));
    EXPECT_FALSE(falling.View().Literal().shadow.has_value());

    Prefs::SetInt("showEmoji", 0);
    falling.SetMovingView(true);
    // Starting from plain white, any pulse during the wait would show as a change of colour.
    falling.View().SetLiteralColor({1, 1, 1, 1});
    runner.WaitSeconds(0.3);
    EXPECT_EQ(falling.View().LiteralColor(), (engine::Color{1, 1, 1, 1})) << "no pulse";
    EXPECT_TRUE(falling.View().Literal().shadow.has_value()) << "the shadow still shows";
}

// The round tells the pulse the interval in force: the fast drop quickens it, a new block's
// normal interval slows it again.
TEST_F(BlockObjectTest, TheFallingPulseFollowsTheFastDropAndTheNextSpawn) {
    SetQueue({"木", "木", "木"});
    Play();
    WaitForInput();
    Hold(Key::Down, true);
    runner.Wait(2);
    EXPECT_FLOAT_EQ(FallingObject()->PulseTime(), BlockGridController::fastTransitionInterval *
                                                      KanjiBlockController::pulseTimeMultiplier);
    ASSERT_TRUE(WaitFor([] { return Round().State() != State::CONTROLLED_FALL; }, 3));
    // The key goes up before the next block falls, so the interval read below is not the fast one.
    Hold(Key::Down, false);
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::CONTROLLED_FALL; }));
    EXPECT_FLOAT_EQ(FallingObject()->PulseTime(), Round().Value().normalTransitionInterval *
                                                      KanjiBlockController::pulseTimeMultiplier);
}

TEST_F(BlockObjectTest, APowerUpAtopTheQueueSpawnsWithItsLookAndLowersTheCount) {
    // The count covers the head of the queue: Play spawns one block from it, which takes the 2
    // down to 1.
    Prefs::SetInt("numpowerupsatopqueue", 2);
    Round().GetKanjiQueue()->SetIndexList({174, Index("木"), Index("木"), Index("木")});
    Play();
    KanjiBlockView& view = FallingObject()->View();
    EXPECT_TRUE(Round().ControlledBlock()->isPoweredUp);
    EXPECT_TRUE(view.Sparkle().activeSelf());
    EXPECT_EQ(BlockGridController::GetNumPowerupsAtopQueue(), 1);
    view.SetPowerupView(false);
    EXPECT_EQ(view.GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1})) << "its colour back";
}

TEST_F(BlockObjectTest, TheHeightPairSkipsFullColumns) {
    EXPECT_EQ(Round().GetBlockHeight(), (std::array<int, 2>{0, 0}));
    const int heights[] = {3, 0, 5, 2, 8};
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < heights[column]; ++row) {
            Round().SpawnKanjiBlock(Index("木"), {column, row});
        }
    }
    // Column 4 with its 8 blocks is full and left out. The others hold 3, 0, 5 and 2, so the pair
    // is the lowest and the highest of these, 0 and 5.
    EXPECT_EQ(Round().GetBlockHeight(), (std::array<int, 2>{0, 5}));
}

TEST_F(BlockObjectTest, AHeldKeyRepeatsAndASlideInTheLandingGraceIsTaken) {
    SetQueue({"木", "木", "木"});
    Play();
    WaitForInput();
    Hold(Key::Right, true);
    runner.Wait(1);
    // The first step answers the press itself, so it must come within 0.2 s; the repeat is timed
    // from here.
    ASSERT_TRUE(WaitFor([this] { return Falling().x == 3; }, 0.2));
    const double first = engine::Time::time;
    ASSERT_TRUE(WaitFor([this] { return Falling().x == 4; }, 1));
    // After the 0.25 s, the step takes the remaining 0.08 s or so.
    EXPECT_NEAR(engine::Time::time - first, 0.33, 0.03) << "0.25 s of active input, then a step";
    Hold(Key::Right, false);
    Hold(Key::Down, true);
    ASSERT_TRUE(WaitFor([this] { return Falling().y == 0; }, 1));
    Hold(Key::Down, false);
    // The block is already in row 0 and stays under control for a short while, so the tap after
    // these two frames tests a late slide from column 4 to 3.
    runner.Wait(2);
    runner.Key(Key::Left);
    ASSERT_TRUE(WaitFor([this] { return Falling().x == 3; }, 0.3)) << "taken in the grace";
    EXPECT_EQ(Round().State(), State::CONTROLLED_FALL);
}

// A clear's shove: nearer blocks shrink more, none is pushed from its own place or from more
// than three units away, and each comes back to rest where it was.
TEST_F(BlockObjectTest, AShoveShrinksNearBlocksAwayFromTheClearAndBringsThemBack) {
    struct Case {
        GridPosition cell;
        float distance;
        float towardScale;  // the scale the first half heads for; 2 means no shove
    };
    // The scales follow 0.75 times the distance, capped at the resting scale of 2: distance 1
    // gives 0.75, 2 gives 1.5, and 3 would give 2.25 and so stays at 2. Distances 0 and 3.5 get no
    // shove at all.
    const Case cases[] = {
        {{0, 0}, 0, 2}, {{1, 1}, 1, 0.75f}, {{2, 2}, 2, 1.5f}, {{3, 3}, 3, 2}, {{4, 4}, 3.5f, 2}};
    std::vector<KanjiBlockView*> views;
    for (const Case& c : cases) {
        KanjiBlockView& view = Block("木", c.cell).View();
        const engine::Vector3 at = view.node().localPosition;
        // Every block gets an origin of its own, the given distance to its left at the same
        // height, so a push can only show as a move to the right.
        view.BlowOut(engine::Vector2{at.x - c.distance, at.y});
        views.push_back(&view);
    }
    runner.WaitSeconds(0.1);
    for (size_t i = 0; i < views.size(); ++i) {
        const Case& c = cases[i];
        const float scale = views[i]->node().localScale.x;
        const float moved =
            views[i]->node().localPosition.x - BlockGridController::GridToPosition(c.cell).x;
        // The limit is inclusive: a block at exactly 3 units is still pushed, while one at 3.5 is
        // not.
        if (c.distance == 0 || c.distance > 3) {
            EXPECT_EQ(scale, 2) << c.distance;
            EXPECT_EQ(moved, 0) << c.distance;
            continue;
        }
        EXPECT_GT(moved, 0) << "pushed away from the clear, " << c.distance;
        EXPECT_FALSE(views[i]->IsAtRest());
        EXPECT_GE(scale, c.towardScale) << c.distance;
        EXPECT_LE(scale, 2) << c.distance;
        // At distance 3 the target equals the resting scale, so that block moves without shrinking
        // and the strict check would fail.
        if (c.towardScale < 2) {
            EXPECT_LT(scale, 2) << c.distance;
        }
    }
    runner.WaitSeconds(0.55);
    for (size_t i = 0; i < views.size(); ++i) {
        const engine::Node& node = views[i]->node();
        // These are exact comparisons, since the way back has to end on the resting values
        // themselves and not merely near them. By now 0.1 + 0.55 = 0.65 s have passed.
        EXPECT_EQ(node.localScale.x, 2) << cases[i].distance;
        EXPECT_EQ(node.localEulerAngles.z, 0);
        EXPECT_EQ(node.localPosition.x, BlockGridController::GridToPosition(cases[i].cell).x);
        EXPECT_TRUE(views[i]->IsAtRest());
    }
}

// The merge: the literal flips to the new kanji half-way through the settle, the callback comes
// at its end, and only a merge of plain blocks sends a tile to the meter.
TEST_F(BlockObjectTest, AMergeFlipsTheLiteralCallsBackOnceAndSendsATileOnlyWhenNothingWasPowered) {
    for (const bool powered : {false, true}) {
        // The powered pass uses the next column, as the block of the plain pass still stands in
        // the first.
        KanjiBlockView& view = Block("亻", {powered ? 1 : 0, 0}).View();
        int calls = 0;
        const engine::Color green = zorvane::ColorManager::GetGramColor(2);
        view.AnimateColorAndText(
            green, Make("休"), "きゅう", "kyuu", [&] { ++calls; }, false, powered, 0.75f, -1);
        const double started = engine::Time::time;
        // The settle begins after 0.75 s and ends at 1.25 s, so its middle is at 1 s. This wait
        // stops at 0.95 s, just before the flip, and the next one at 1.05 s, just after it.
        runner.WaitSeconds(0.75 + 0.2);
        EXPECT_EQ(view.Literal().text, "亻") << "before the flip's middle";
        runner.WaitSeconds(0.1);
        EXPECT_EQ(view.Literal().text, "休");
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(WaitFor([&] { return calls > 0; }, 1));
        // The tolerance is two frames at 120 a second, because the callback can only be noticed on
        // a frame.
        EXPECT_NEAR(engine::Time::time - started, 1.25, 2.0 / 120);
        EXPECT_EQ(view.GetColor(), green);
        EXPECT_EQ(view.node().localScale.x, KanjiBlockView::m);
        // The tile is looked for by name among the children of the block parent. The plain pass
        // runs first, so its tile must be gone before the powered pass looks, or that merge would
        // seem to have sent one.
        bool flying = false;
        for (size_t i = 0; i < Views().blockParent->childCount(); ++i) {
            flying |= Views().blockParent->GetChild(i).name == "MeterProjectile";
        }
        EXPECT_EQ(flying, !powered) << (powered ? "powered" : "plain");
        // Another half second shows that the callback does not come again.
        runner.WaitSeconds(0.5);
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
