/*
 * Writes a found word as literal, first pronunciation and first definition, then its blocks;
 * without a word just the blocks, and an empty list leaves its place blank.
 */
#include "src/grid/model/WordContainer.h"

namespace zorvane {

std::string WordContainer::ToString() const {
    if (!japaneseWord) {
        return ToLines(kanjiBlocks);
    }
    const auto& pronunciations = japaneseWord->GetPronunciations();
    const auto& definitions = japaneseWord->GetDefinitions();
    return japaneseWord->Literal() + " [" + (pronunciations.empty() ? "" : pronunciations[0]) +
           "] " + (definitions.empty() ? "" : definitions[0]) + "\n" + ToLines(kanjiBlocks);
}

}  // namespace zorvane
