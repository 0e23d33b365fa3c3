#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <vector>

namespace zorvane {

// The block colours that block views and the round index into, published class-wide.
class ColorManager : public engine::Behaviour {
  public:
    std::vector<engine::Color> themePack_Gram = BlockColours();
    std::vector<engine::Color> themePack_Gram_orig;
    std::vector<engine::Color> themePack_Pastel = PastelColours();
    int activeTheme = 0;
    // Kept in the saved round; nothing else reads them.
    bool doFirstSwap = false;
    bool doSecondSwap = false;

    static inline std::vector<engine::Color> gramColor;
    static inline int gramIndex = 0;

    static std::vector<engine::Color> BlockColours();
    static std::vector<engine::Color> PastelColours();

    void Awake() override;
    // The published table back to the original colours (a new round).
    void SetupColors();
    void ManuallySetupColors(bool doFirst, bool doSecond);
    // The entry at index modulo the table's length.
    static engine::Color GetGramColor(int index);
    static engine::Color GetNextGramColor();
    void SwapGramColors(int a, int b);
    // One of the first six colours of the active theme's table (the older shape engine's).
    engine::Color TurnRandomColorFromTheme() const;
    static void ResetClassState();
};

}  // namespace zorvane
