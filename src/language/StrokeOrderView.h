#pragma once

#include <string>

namespace zorvane {

// A stroke-order animation as a chooser of views sees it. The player itself lives in the game,
// above the modules that arrange several of them, so they reach it through this interface.
class StrokeOrderView {
  public:
    virtual ~StrokeOrderView() = default;
    // Shows the animation of this literal, a standalone kanji or a kanji part.
    virtual void UpdateLiteral(std::string lit, bool isKanjiStandalone) = 0;
    // Shows no literal.
    virtual void ClearGifTexture() = 0;
};

}  // namespace zorvane
