/*
 * Deals random power-up kanji, mostly from those already unlocked. The catalogue is indexed once
 * by the kanji at which each power-up first appears; a draw then gathers the entries below a bound
 * and picks one. If none qualifies, the whole catalogue is used.
 */
#include "src/grid/model/PowerupPool.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/language/KanjiControl.h"

namespace zorvane {

namespace {

const bool resetRegistered =
    engine::ClassState::Register("PowerupPool", &PowerupPool::ResetClassState);

// Draws up to this value use the unlocked pool, and the rest use the whole catalogue, which can
// also yield an unlocked power-up.
constexpr float includeOnlyBelow = 0.95f;

int Bound(int overrideIndex) {
    return overrideIndex == 0 ? KanjiQueue::maxIndex : overrideIndex;
}

// A standalone kanji (or an index that names nothing) appears at its own index, a component
// at the first kanji holding it; 0 for a component that occurs nowhere.
int AppearanceIndex(int index) {
    if (!KanjiControl::IsValidIndex(index) || index > 0) {
        return index;
    }
    // A component -7 first held by kanji 40 would appear at 40.
    const int* first = KanjiControl::negativeIndexFirstAppearanceDic.Find(index);
    return first ? *first : 0;
}

}  // namespace

void PowerupPool::ResetClassState() {
    IS_DEBUG = false;
    appearanceDic = {};
    // The flag must fall together with the map; left set, it would block the rebuild and keep the
    // pool empty.
    appearanceDicSet = false;
}

void PowerupPool::SetAppearanceDic() {
    // An empty catalogue leaves the flag unset, so a later call tries again. Once built, the index
    // ignores new catalogue entries until ResetClassState.
    if (appearanceDicSet || SpecialAttackModel::SpecialAttackDictionary.Count() == 0) {
        return;
    }
    for (const auto& [index, action] : SpecialAttackModel::SpecialAttackDictionary) {
        const int appearance = AppearanceIndex(index);
        if (appearance == 0) {
            continue;
        }
        if (IS_DEBUG) {
            LOG(PowerupPool, "Adding ({},{})", appearance, index);
        }
        appearanceDic[appearance].push_back(index);
    }
    appearanceDicSet = true;
}

Kanji PowerupPool::AnyPowerup() {
    const auto& catalogue = SpecialAttackModel::SpecialAttackDictionary;
    // An empty catalogue gives a default Kanji, as there is no entry to draw.
    if (catalogue.Count() == 0) {
        return Kanji();
    }
    const int drawn = engine::Random::Range(0, static_cast<int>(catalogue.Count()));
    return (catalogue.begin() + drawn)->second.kanji;
}

Kanji PowerupPool::GetUnlockedPowerup(int overrideIndex) {
    SetAppearanceDic();
    const int bound = Bound(overrideIndex);
    std::vector<int> unlocked;
    // The bound is exclusive: 50 admits appearances 1 to 49.
    for (int appearance = 1; appearance < bound; ++appearance) {
        if (const std::vector<int>* available = appearanceDic.Find(appearance)) {
            unlocked.insert(unlocked.end(), available->begin(), available->end());
        }
    }
    if (IS_DEBUG) {
        LOG(PowerupPool, "[maxIndex={}] unlockedCount={}", bound, unlocked.size());
    }
    if (unlocked.empty()) {
        LOG_WARNING(PowerupPool, "no power-up appears below {}; one of all is dealt", bound);
        return AnyPowerup();
    }
    const int drawn = engine::Random::Range(0, static_cast<int>(unlocked.size()));
    return SpecialAttackModel::SpecialAttackDictionary.Find(unlocked[drawn])->kanji;
}

Kanji PowerupPool::GetRandomPowerupBasedOnLevel(int overrideIndex) {
    const float v = engine::Random::Value();
    if (IS_DEBUG) {
        LOG(PowerupPool, "[maxIndex={}] p_checkBelow={}; includeOnlyBelow={}", Bound(overrideIndex),
            includeOnlyBelow, v <= includeOnlyBelow);
    }
    return v <= includeOnlyBelow ? GetUnlockedPowerup(overrideIndex) : AnyPowerup();
}

}  // namespace zorvane
