#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <array>

namespace zorvane {

// An outline for a world-space text: eight copies of it in the outline colour, each a few
// screen pixels off in one of the eight directions, drawn just below it.
class TextOutline : public engine::Behaviour {
  public:
    static constexpr int COPIES = 8;

    float pixelSize = 1;
    engine::Color outlineColor{0, 0, 0, 1};
    // Doubles the offset on screens wider or taller than doubleResolution pixels.
    bool resolutionDependant = false;
    int doubleResolution = 1024;

    void Start() override;
    void LateUpdate() override { Draw(); }

    // The copies' offset in pixels on the current screen.
    float OffsetPixels() const;

  private:
    void Draw();

    engine::Ref<engine::Text> text;
    std::array<engine::Ref<engine::Text>, COPIES> copies;
};

}  // namespace zorvane
