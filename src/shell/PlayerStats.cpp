/*
 * Resets the counters and formats the kanji progress; the counters exist both in the struct and in
 * the preferences store, so a reset writes both.
 */
#include "src/shell/PlayerStats.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/language/KanjiControl.h"

#include <fmt/format.h>

namespace zorvane {

void PlayerStats::ClearStats() {
    highScore = timeSpent = numberOfGames = 0;
    for (const char* key : {"highScore", "timeSpent", "numberOfGames"}) {
        engine::Prefs::SetInt(key, 0);
    }
}

std::string PlayerStats::UnlockedKanjiText() {
    return fmt::format("{}/{}", KanjiQueue::maxIndex, KanjiControl::MAX_KANJI_INDEX);
}

}  // namespace zorvane
