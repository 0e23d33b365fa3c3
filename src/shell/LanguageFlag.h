#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorvane {

// One flag button of the language pop-up. Colour emoji take no tint, so a flag is greyed by a
// half-black shade laid over it, which looks the same on its opaque pixels.
class LanguageFlag : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr float shadeAlpha = 0.5f;

    engine::Wired<engine::Button> button{this, "button"};
    engine::Wired<engine::Text> picture{this, "picture"};
    engine::Wired<engine::Image> shade{this, "shade"};

    void Grey() { shade->node().SetActive(true); }
    // Full colour, and the selected button.
    void ShowColour();
    bool IsGrey() const { return shade->node().activeSelf(); }
};

}  // namespace zorvane
