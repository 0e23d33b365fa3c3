#pragma once

#include <string>
#include <vector>

namespace zorvane {

// What the glossary's search reads of one kanji or word: its searchable text, case folded, and
// the indices of its kanji (a kanji's own, a word's in the order they stand).
struct SearchableItem {
    std::string text;
    std::vector<int> kanji;
};

}  // namespace zorvane
