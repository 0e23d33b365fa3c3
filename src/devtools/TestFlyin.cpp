/*
 * Moves an index one step at a time within KanjiControl's limits and refills the card from it
 * after each step.
 */
#include "src/devtools/TestFlyin.h"

#include "src/language/Kanji.h"
#include "src/language/KanjiControl.h"

#include <algorithm>

namespace zorvane {

TestFlyin::TestFlyin(int start) : i(start) {
    Show();
}

void TestFlyin::Right() {
    i = std::min(i + 1, KanjiControl::MAX_KANJI_INDEX);
    Show();
}

void TestFlyin::Left() {
    i = std::max(i - 1, KanjiControl::MIN_KANJI_INDEX);
    Show();
}

void TestFlyin::Show() {
    // An invalid start index leaves the card's strings empty.
    if (KanjiControl::IsValidIndex(i)) {
        SetFlyin(Kanji(i));
    }
}

// Called directly, this changes the card but not i.
void TestFlyin::SetFlyin(const Kanji& k) {
    card = {k.GetFirstMeaning(false, true), k.Literal(), std::string(lineControl) + k.Emoji(),
            std::to_string(k.Index())};
}

}  // namespace zorvane
