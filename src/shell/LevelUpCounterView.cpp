#include "src/shell/LevelUpCounterView.h"

#include "engine/core/Node.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/shell/StandIn.h"

#include <fmt/format.h>

namespace zorvane {

void LevelUpCounterView::ShowCounter() {
    StandIn::Announce("LevelUpCounterView", "the counts show as one line of text");
    if (label) {
        label->text = fmt::format("{}  漢字 · {}  言葉", KanjiQueue::GetNumKanjiToNextLevel(),
                                  KanjiQueue::GetNumWordsToNextLevel());
    }
    node().SetActive(true);
}

}  // namespace zorvane
