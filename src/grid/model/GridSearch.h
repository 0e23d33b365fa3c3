#pragma once

#include "src/grid/model/KanjiBlock.h"
#include "src/grid/model/KanjiContainer.h"
#include "src/grid/model/WordContainer.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvane {

// A search of the grid for a word or a composable kanji, one group of touching blocks per step,
// largest group first. The groups are taken when it starts; a step after the last group ends it
// with nothing found, so a search of n groups ends within n + 1 steps (in the first with none).
class GridSearch {
  public:
    enum class Kind { NONE, KANJI, WORDS };

    GridSearch() = default;
    static GridSearch Kanji(std::vector<KanjiBlockList> groups);
    static GridSearch Words(std::vector<KanjiBlockList> groups, std::vector<std::string> preferred);

    // Examines the next group; true once the search has ended.
    bool Step();
    bool IsRunning() const { return kind != Kind::NONE && !ended; }
    Kind GetKind() const { return kind; }
    const std::optional<KanjiContainer>& FoundKanji() const { return kanji; }
    const std::optional<WordContainer>& FoundWord() const { return word; }

  private:
    GridSearch(Kind kind, std::vector<KanjiBlockList> groups, std::vector<std::string> preferred);

    Kind kind = Kind::NONE;
    std::vector<KanjiBlockList> groups;
    std::vector<std::string> preferred;
    size_t next = 0;
    bool ended = false;
    std::optional<KanjiContainer> kanji;
    std::optional<WordContainer> word;
};

}  // namespace zorvane
