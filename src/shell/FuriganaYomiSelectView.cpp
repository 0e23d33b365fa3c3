/*
 * Reads the stored reading kind as a toggle index and passes a new choice to KanjiControl.
 */
#include "src/shell/FuriganaYomiSelectView.h"

#include "engine/store/Prefs.h"
#include "src/language/KanjiControl.h"

namespace zorvane {

int FuriganaYomiSelectView::StoredChoice() const {
    const int kind = engine::Prefs::GetInt("furiganaYomi", 0);
    // Any other stored number, such as 7, selects 0.
    return kind == 1 || kind == 2 ? kind : 0;
}

void FuriganaYomiSelectView::Choose(int value) {
    KanjiControl::SetFuriganaYomi(static_cast<Kanji::ReadingKanaType>(value));
}

}  // namespace zorvane
