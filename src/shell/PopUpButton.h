#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Wired.h"

#include <string>
#include <string_view>

namespace zorvane {

// A menu button that opens the pop-up named `target` (PopUps), with the click and the dimming
// panel; its background shows turned over while that pop-up is the active one.
class PopUpButton : public engine::Behaviour, public engine::Wiring {
  public:
    std::string target;
    engine::Wired<engine::Node> buttonBG{this, "buttonBG"};

    void Open() { Open(target); }
    // The click, the named pop-up and the dimming panel, as a menu button opens it.
    static void Open(std::string_view name);
    void Update() override;
};

}  // namespace zorvane
