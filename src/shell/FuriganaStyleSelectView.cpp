/*
 * Translates between the stored furigana text, the toggle index and the grid controller's type;
 * reading goes through STATES, choosing through TYPES.
 */
#include "src/shell/FuriganaStyleSelectView.h"

#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"

#include <array>

namespace zorvane {

namespace {
using Type = BlockGridController::FURIGANA_TYPE;
// In toggle order.
constexpr std::array<const char*, 3> STATES{"romaji", "kana", "none"};
// Must keep the order of STATES, as one index serves both: "kana" is 1 and so is Type::KANA.
constexpr std::array<Type, 3> TYPES{Type::ROMAJI, Type::KANA, Type::NONE};
}  // namespace

int FuriganaStyleSelectView::StoredChoice() const {
    const std::string stored = engine::Prefs::GetString("furiganaState", "romaji");
    for (size_t i = 0; i < STATES.size(); ++i) {
        if (stored == STATES[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void FuriganaStyleSelectView::Choose(int value) {
    BlockGridController::furiganaType = TYPES[value];
}

}  // namespace zorvane
