/*
 * Picks the table lines that have an emoji and steps an index through such entries. Both steps
 * clamp the index, and the label reads the entry it points to.
 */
#include "src/devtools/EmojiTest.h"

#include "src/devtools/DataText.h"

#include <algorithm>

namespace zorvane {

std::vector<std::string> EmojiTest::GetIndexAndEmoji(std::string_view textData,
                                                     size_t emojiColumn) {
    std::vector<std::string> entries;
    for (const std::string& line : DataText::Split(textData, "\n")) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        // The size test comes first, so lines too short for the column are skipped.
        if (columns.size() > emojiColumn && !DataText::Trim(columns[emojiColumn]).empty()) {
            entries.push_back(columns[0] + "\t" + columns[emojiColumn]);
        }
    }
    return entries;
}

void EmojiTest::Down() {
    // Without entries the last index would be -1; raising it to 0 keeps the index from going
    // negative.
    index = std::min(index + 1, std::max(static_cast<int>(emojiData.size()) - 1, 0));
}

void EmojiTest::Up() {
    index = std::max(index - 1, 0);
}

std::string EmojiTest::Label() const {
    if (emojiData.empty()) {
        return {};
    }
    return "[" + std::to_string(index) + "]\t" + emojiData[static_cast<size_t>(index)];
}

}  // namespace zorvane
