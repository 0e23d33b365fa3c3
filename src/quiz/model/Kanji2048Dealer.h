#pragma once

#include "src/language/Kanji.h"

#include <optional>
#include <vector>

namespace zorvane {

// What the kanji 2048 page deals next: components of learning-list kanji, one at a time, drawn
// from a list that is topped up with a new kanji's deal components when one entry is left.
class Kanji2048Dealer {
  public:
    // Draws tried for a kanji with deal components when the list has run dry.
    static constexpr int maxRefillDraws = 64;

    // The component to deal, taken off the list; none when no draw gave a component.
    std::optional<Kanji> Next();

    std::vector<Kanji> addList;
};

}  // namespace zorvane
