#include "src/shell/PlayerStats.h"

#include "engine/core/ClassState.h"
#include "engine/store/Prefs.h"
#include "src/language/KanjiControl.h"

#include <fmt/format.h>

namespace zorvane {

namespace {

// The kanji a fresh install has unlocked (the kanji queue's start).
constexpr int FRESH_UNLOCKED_KANJI = 50;

const bool resetRegistered =
    engine::ClassState::Register("PlayerStats", [] { PlayerStats::unlockedKanjiIndex = nullptr; });

}  // namespace

void PlayerStats::ClearStats() {
    highScore = timeSpent = numberOfGames = 0;
    for (const char* key : {"highScore", "timeSpent", "numberOfGames"}) {
        engine::Prefs::SetInt(key, 0);
    }
}

std::string PlayerStats::UnlockedKanjiText() {
    const int index = unlockedKanjiIndex ? unlockedKanjiIndex() : FRESH_UNLOCKED_KANJI;
    return fmt::format("{}/{}", index, KanjiControl::MAX_KANJI_INDEX);
}

}  // namespace zorvane
