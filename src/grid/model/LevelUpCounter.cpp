/*
 * Keeps a starting level in the preferences and shows the progress since then as a short text.
 */
#include "src/grid/model/LevelUpCounter.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/KanjiQueue.h"

namespace zorvane {

namespace {

constexpr const char* initialLevelKey = "initLevelForCounter";

}  // namespace

void LevelUpCounter::ResetInitialLevelForCounter() {
    engine::Prefs::SetInt(initialLevelKey, KanjiQueue::CalculateLevel(false));
}

int LevelUpCounter::GetInitialLevelForCounter() {
    // HasKey tells a stored level of 0 from no stored level.
    return engine::Prefs::HasKey(initialLevelKey) ? engine::Prefs::GetInt(initialLevelKey)
                                                  : KanjiQueue::CalculateLevel(false);
}

int LevelUpCounter::GetLevelUpViewMax() {
    return engine::Prefs::GetInt("levelupviewmax", 2);
}

std::string LevelUpCounter::CounterText() {
    const int gained = KanjiQueue::CalculateLevel(false) - GetInitialLevelForCounter();
    const int max = GetLevelUpViewMax();
    // From level 5 to 8 with a maximum of 2 this gives "1/2". Testing for 0 first avoids a
    // division by zero.
    return std::to_string(max == 0 ? gained : gained % max) + "/" + std::to_string(max);
}

}  // namespace zorvane
