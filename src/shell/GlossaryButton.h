#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"

namespace zorvane {

// The title's book button, which opens the glossary (a PopUpButton beside it does the opening),
// and its arrow, which points a new player to the history once it holds two records, until the
// glossary is first opened with them. It also closes the glossary (the card's close button),
// not within a second after it shows again, so a tap that brought the title back does not close
// a glossary opened with it.
class GlossaryButton : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr float closeLockoutSeconds = 1;

    engine::Wired<engine::Node> attentionArrow{this, "attentionArrow"};
    bool lockoutCloseFunction = false;

    void OnClickGlossaryButton();
    // With alsoHideIfClickedOutside, a glossary opened from the game hands play back.
    void Close(bool alsoHideIfClickedOutside);
    void RemoveLockout() { lockoutCloseFunction = false; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { lockoutCloseFunction = true; }
    void Update() override;

  private:
    float lockoutLeft = 0;  // unscaled seconds
};

}  // namespace zorvane
