#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The emoji viewer: the kanji that have an emoji, one entry at a time, stepped down and up and
// held at both ends.
class EmojiTest {
  public:
    explicit EmojiTest(std::vector<std::string> emojiData) : emojiData(std::move(emojiData)) {}

    // "index<TAB>emoji" of every line whose emoji column, trimmed, is not empty.
    static std::vector<std::string> GetIndexAndEmoji(std::string_view textData, size_t emojiColumn);
    void Down();
    void Up();
    // "[index]<TAB>" and the entry shown; empty when there is no entry.
    std::string Label() const;

    int index = 0;

  private:
    std::vector<std::string> emojiData;
};

}  // namespace zorvane
