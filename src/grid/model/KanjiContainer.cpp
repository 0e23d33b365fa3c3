/*
 * Formats a found kanji for diagnostics; without a reading the brackets stay empty, and the blocks
 * follow one per line.
 */
#include "src/grid/model/KanjiContainer.h"

namespace zorvane {

std::string KanjiContainer::ToString() const {
    const auto reading =
        kanji.GetReading(Kanji::ReadingReturnType::ROMAJI, Kanji::ReadingAmountType::FIRST_READING,
                         Kanji::ReadingKanaType::DEFAULT);
    return kanji.Literal() + " [" + reading.value_or("") + "] " +
           kanji.GetFirstMeaning(false, false) + "\n" + ToLines(kanjiBlocks);
}

}  // namespace zorvane
