#pragma once

#include <string>

namespace zorvane {

class Kanji;

// Steps a kanji card through the indices: right up to the last kanji, left down to the last
// component; an index that names nothing (0, -44) moves on but leaves the card as it was.
class TestFlyin {
  public:
    struct Card {
        std::string meaning, literal, emoji, index;
    };
    static constexpr std::string_view lineControl = "<line-height=75%>";

    explicit TestFlyin(int start = 1223);
    void Right();
    void Left();
    void SetFlyin(const Kanji& k);

    int i;
    Card card;

  private:
    void Show();
};

}  // namespace zorvane
