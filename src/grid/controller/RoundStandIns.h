#pragma once

#include "src/language/Kanji.h"

namespace zorvane {

// The power-up catalogue until the power-ups are built: the three power-up kanji the round
// deals itself (the two explosions and the slow-down).
class PowerupCatalogueStandIn {
  public:
    static bool IsPowerup(const Kanji& kanji) {
        return kanji.Index() == 174 || kanji.Index() == 1942 || kanji.Literal() == "遅";
    }
};

}  // namespace zorvane
