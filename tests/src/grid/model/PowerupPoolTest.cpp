/*
 * Checks the drawing of power-up kanji: what is dealt under a bound must be in the catalogue and
 * first appear below that bound, and an unfilled catalogue yields index 0.
 */
#include "src/grid/model/PowerupPool.h"

#include "engine/core/Random.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/language/KanjiControl.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

class PowerupPoolTest : public GridModelTest {};

// A negative index is no place in the order itself, so its first appearance is looked up; the
// result is dereferenced unchecked, so the index must be in that table.
int AppearanceOf(const Kanji& kanji) {
    return kanji.Index() > 0 ? kanji.Index()
                             : *KanjiControl::negativeIndexFirstAppearanceDic.Find(kanji.Index());
}

TEST_F(PowerupPoolTest, UnlockedPowerupsAppearBelowTheBound) {
    SpecialAttackModel::Init();
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const Kanji dealt = PowerupPool::GetUnlockedPowerup(100);
        ASSERT_TRUE(SpecialAttackModel::IsPowerup(dealt));
        EXPECT_LT(AppearanceOf(dealt), 100) << dealt.Index();
    }
    // Below the first power-up's place, one of the whole catalogue.
    EXPECT_TRUE(SpecialAttackModel::IsPowerup(PowerupPool::GetUnlockedPowerup(1)));
}

// Unlike the test above, this one does not call SpecialAttackModel::Init(), so there is nothing to
// draw from whatever the bound.
TEST_F(PowerupPoolTest, AnEmptyCatalogueDealsNoPowerup) {
    for (const int bound : {0, 1, 2000}) {
        EXPECT_EQ(PowerupPool::GetRandomPowerupBasedOnLevel(bound).Index(), 0) << bound;
    }
}

}  // namespace
}  // namespace zorvane
