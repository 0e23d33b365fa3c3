#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListRow.h"
#include "engine/ui/Text.h"
#include "src/grid/model/LearningListEntry.h"

namespace zorvane {

class GlossaryRow;

// A row of the learning-list tab: the kanji's card, its rank or "-", and its four buttons
// (suspend, exclude or include, to top, bury). Each press changes the learning list, whose change
// rebuilds the tab, so every row is filled again.
class LearningListEntryController : public engine::RecyclingListRow, public engine::Wiring {
  public:
    static constexpr float HEIGHT = 330;
    static const engine::Template<LearningListEntryController> Template;

    engine::Wired<GlossaryRow> compactInfoBlockController{this, "compactInfoBlockController"};
    engine::Wired<engine::Node> deselectedOverlay{this, "deselectedOverlay"};
    engine::Wired<engine::Text> rankText{this, "rankText"};
    engine::Wired<engine::Button> suspendButton{this, "suspendButton"};
    engine::Wired<engine::Button> excludeButton{this, "excludeButton"};
    engine::Wired<engine::Button> toTopButton{this, "toTopButton"};
    engine::Wired<engine::Button> buryButton{this, "buryButton"};
    engine::Wired<engine::Text> suspendButtonText{this, "suspendButtonText"};
    engine::Wired<engine::Text> excludeButtonText{this, "excludeButtonText"};

    // rank: the entry's position from 1 in the list with the available entries on top.
    void Init(const LearningListEntry& learningListEntry, int rank);
    void UpdateButtonText();

    void ToggleSuspend();
    void ToggleExclude();
    void MoveToTop();
    void Bury();

  private:
    LearningListEntry lle;
};

}  // namespace zorvane
