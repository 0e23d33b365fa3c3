#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"

namespace zorvane {

class BonusWordScrollerController;

// The bonus-words page of the deck: the round's bonus words change without telling the list, so
// the list is rebuilt every time the page shows.
class BonusWordsListView : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<BonusWordScrollerController> bonusWordScrollerController{
        this, "bonusWordScrollerController"};

    void Start() override { isStarted = true; }
    void OnEnable() override;

  private:
    // The list builds on its own first frame.
    bool isStarted = false;
};

}  // namespace zorvane
