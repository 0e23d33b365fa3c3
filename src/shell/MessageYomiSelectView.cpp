/*
 * The stored number is the choice when it is 1 or 2, and 0 otherwise; KanjiControl takes a new
 * choice.
 */
#include "src/shell/MessageYomiSelectView.h"

#include "engine/store/Prefs.h"
#include "src/language/KanjiControl.h"

namespace zorvane {

int MessageYomiSelectView::StoredChoice() const {
    const int kind = engine::Prefs::GetInt("messageDisplayYomi", 0);
    return kind == 1 || kind == 2 ? kind : 0;
}

void MessageYomiSelectView::Choose(int value) {
    KanjiControl::SetMessageDisplayYomi(static_cast<Kanji::ReadingKanaType>(value));
}

}  // namespace zorvane
