/*
 * Turns the power-up catalogue and counters of SpecialAttackModel into trophies, list rows and
 * short labels. Nothing is kept here: each call asks the model again, so the model has to be
 * initialised before the lists and totals have content.
 */
#include "src/grid/model/TrophyCounts.h"

#include "src/grid/model/SpecialAttackModel.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvane {

void TrophyCounts::Load() {
    // A total of zero stands for a catalogue not read yet, which makes repeated calls cheap.
    if (SpecialAttackModel::GetTotalPowerups() == 0) {
        SpecialAttackModel::Init();
    }
}

std::vector<TrophyCounts::Trophy> TrophyCounts::All() {
    std::vector<Trophy> trophies;
    for (const Kanji& kanji : SpecialAttackModel::GetOrderedListOfPowerupKanji()) {
        trophies.push_back({kanji, SpecialAttackModel::GetSpecialAttackCounter(kanji),
                            static_cast<int>(trophies.size()) + 1});
    }
    return trophies;
}

std::vector<TrophyCounts::Trophy> TrophyCounts::Row(int rowIndex, int rowSize) {
    std::vector<Trophy> all = All();
    // Both ends are clamped to the list: with 10 trophies and rowSize 4, row 2 covers 8 to 10, and
    // row 3 covers 10 to 10 and comes back empty.
    const size_t first = std::min(all.size(), static_cast<size_t>(std::max(0, rowIndex * rowSize)));
    const size_t last = std::min(all.size(), first + static_cast<size_t>(std::max(0, rowSize)));
    return {all.begin() + static_cast<std::ptrdiff_t>(first),
            all.begin() + static_cast<std::ptrdiff_t>(last)};
}

std::string TrophyCounts::RemainderText(int numRemaining) {
    return "x" + std::to_string(std::max(0, numRemaining));
}

std::string TrophyCounts::IndexLabel(int index) {
    return fmt::format("{:03}.", index);
}

std::string TrophyCounts::UnlockedOfTotal() {
    return fmt::format("{}/{}", SpecialAttackModel::GetTotalUnlocked(),
                       SpecialAttackModel::GetTotalPowerups());
}

}  // namespace zorvane
