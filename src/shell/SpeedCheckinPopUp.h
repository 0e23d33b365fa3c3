#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/study/CompactInfoBlockController.h"

namespace zorvane {

// The speed check-in's card: a first page to keep the speed, a second with the message interval
// and the demonstration card. The speed chooser on the managers runs it.
class SpeedCheckinPopUp : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Node> firstPage{this, "firstPage"};
    engine::Wired<engine::Node> secondPage{this, "secondPage"};
    engine::Wired<engine::Slider> intervalSlider{this, "intervalSlider"};
    engine::Wired<engine::InputField> intervalInput{this, "intervalInput"};
    // The demonstration card and its literal.
    engine::Wired<engine::Node> displayInfoBlock{this, "displayInfoBlock"};
    engine::Wired<CompactInfoBlockController> displayCard{this, "displayCard"};
    engine::Wired<engine::Text> displayText{this, "displayText"};
};

}  // namespace zorvane
