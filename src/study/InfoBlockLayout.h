#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {
class Node;
}

namespace zorvane {

class InfoBlockController;

// What the detail panels' rows share.
class InfoBlockLayout {
  public:
    // Removes every child at the end of the frame and hides it now, so the buttons that
    // replace them in this frame stand alone in the row.
    static void ClearChildren(engine::Node& parent);
    // Every text gets the font of the interface language (by its index), a language past the
    // end of the fonts the last one.
    // A panel's arrows: shown, with the literal box at 0.75 and each arrow where it leads
    // somewhere in the host's list; hidden, with the box at full size.
    struct Arrows {
        engine::Node& holder;
        engine::Node& literalBox;
        engine::Node& back;
        engine::Node& forward;
    };
    static void ShowArrows(const Arrows& arrows, const InfoBlockController* host, bool isShowing);
    static void ApplyFonts(const std::vector<engine::Ref<engine::Text>>& texts,
                           const std::vector<engine::Font>& fonts);
};

}  // namespace zorvane
