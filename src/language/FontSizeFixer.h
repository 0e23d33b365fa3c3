#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace zorvane {

// Freezes the size that automatic font sizing picks for a label: sizing is turned on, and at
// the end of the frame the chosen size is kept, sizing turned off, and at the end of the next
// frame the kept size set as the label's fixed size.
class FontSizeFixer {
  public:
    // A text label that can size its font to fit its box.
    class AutoSizingLabel {
      public:
        virtual ~AutoSizingLabel() = default;
        virtual void SetAutoSizing(bool on) = 0;
        virtual float FontSize() const = 0;
        virtual void SetFontSize(float size) = 0;
    };

    // Does nothing unless source's node is active; the steps run as a routine on source.
    static void CheckFontSize(std::shared_ptr<AutoSizingLabel> tmp, engine::Behaviour& source);
};

}  // namespace zorvane
