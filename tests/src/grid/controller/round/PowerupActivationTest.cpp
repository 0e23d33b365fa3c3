#include "src/grid/controller/round/PowerupActivation.h"

#include "src/grid/model/SpecialAttackModel.h"
#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvane {
namespace {

using Kind = PowerupSweep::Kind;

// The real catalogue; each power-up fires from the middle of an empty grid.
class PowerupActivationTest : public testing::Test {
  protected:
    PowerupActivationTest() { SpecialAttackModel::Init(); }

    PowerupActivation::Effect Fire(std::string_view literal) {
        return Fire(KanjiControl::CreateKanji(literal).value());
    }
    PowerupActivation::Effect Fire(const Kanji& kanji) {
        const SpecialAttackAction* action = SpecialAttackModel::Find(kanji);
        EXPECT_TRUE(action) << kanji.Literal();
        auto source = std::make_shared<KanjiBlock>(kanji);
        model.AddBlock(source, {2, 3});
        return PowerupActivation::Activate(round, *action, kanji, source, model);
    }

    // A component power-up by its index (the component is drawn outside the basic plane).
    static Kanji Component(int index) { return KanjiControl::CreateKanji(index).value(); }

    LanguageModelScene language;
    BlockGridModel model{5, 8};
    RoundState round;
};

TEST_F(PowerupActivationTest, EachKindGrantsAndSweepsAsItShould) {
    struct Case {
        const char* literal;
        Kind sweep;
        size_t cells;
        bool explain;
    };
    const Case cases[] = {
        {"並", Kind::SHAPE, 9, true},      // row
        {"右", Kind::DIRECTION, 2, true},  // right to the edge
        {"爆", Kind::RINGS, 5, true},      // explosion of 5 rings
        {"替", Kind::SHAPE, 9, false},     // a swap: the square, no explanation
        {"次", Kind::SHAPE, 9, true},      // next view: the square
    };
    for (const Case& c : cases) {
        model.ResetGrid();
        const PowerupActivation::Effect effect = Fire(c.literal);
        EXPECT_EQ(effect.sweep.kind, c.sweep) << c.literal;
        EXPECT_EQ(effect.sweep.groups.size(), c.cells) << c.literal;
        EXPECT_EQ(effect.explain, c.explain) << c.literal;
    }
}

TEST_F(PowerupActivationTest, GrantsLandInTheRoundAndTheHintPool) {
    // The swap of strength 3 (905) opens the picker for three swaps over the square.
    Fire("替");
    EXPECT_TRUE(round.powerupActions.setSwap);
    EXPECT_EQ(round.powerupActions.numSwaps, 3);

    SpecialAttackModel::blockMarkerAppearanceCounter = 1;
    model.ResetGrid();
    const PowerupActivation::Effect arrows = Fire(Component(-34));  // hint markers, strength 7
    EXPECT_EQ(SpecialAttackModel::blockMarkerAppearanceCounter, 8);
    EXPECT_EQ(arrows.sweep.groups.size(), 9u);

    model.ResetGrid();
    Fire("吉");  // lucky, strength 5
    EXPECT_EQ(round.powerupActions.numLuckyKanjiToAdd, 5);
    EXPECT_EQ(SpecialAttackModel::blockMarkerAppearanceCounter, 13);

    model.ResetGrid();
    Fire("破");  // removal, strength 6
    EXPECT_TRUE(round.powerupActions.setManualDestroy);
    EXPECT_EQ(round.powerupActions.numKanjiToDestroy, 6);

    model.ResetGrid();
    EXPECT_TRUE(Fire("遅").slowDown);
    model.ResetGrid();
    EXPECT_TRUE(Fire("二").doubleBonus);
    model.ResetGrid();
    EXPECT_TRUE(Fire("次").tripleNext);
}

}  // namespace
}  // namespace zorvane
