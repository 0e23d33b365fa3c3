#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// What the favorites' paste box makes of a pasted text: read a slice at a time (in kanji mode
// each UTF-16 unit that is a kanji the tables know, in word mode each line, trimmed, that the
// dictionary holds), then added to the favorites or put in their place as one change
// (Favorites::Paste), so a replace never leaves the favorites half cleared and the learning list
// is rebuilt once. Nothing changes until Apply.
class FavoritesPaste {
  public:
    enum class Mode { KANJI, WORDS };
    static constexpr int refreshCount = 50;  // units or lines read per frame

    FavoritesPaste(std::string_view text, Mode mode);
    FavoritesPaste(const FavoritesPaste&) = delete;  // the lines are views of its own copy
    FavoritesPaste& operator=(const FavoritesPaste&) = delete;

    // Reads up to count more units or lines; true once the whole text is read.
    bool Step(int count = refreshCount);
    bool IsDone() const { return read == pieces; }
    // Every accepted kanji character or line, repeats and present favorites included.
    int Count() const { return static_cast<int>(found.size()); }
    // Adds what was read, or replaces every favorite with it (an empty paste empties them).
    void Apply(bool replacing) const;
    // "Added 3 kanji to Favorites!", "Added 2 words to Favorites!".
    std::string ClosingMessage() const;

    // The paste box's placeholder for the lower-cased interface language code: the mode's
    // explanation, in English for every language until its translations are written, and the
    // character limit in the language's own words.
    static std::string PlaceholderText(std::string_view languageCode, Mode mode,
                                       int characterLimit);
    static const std::string_view kanjiPlaceholder;
    static const std::string_view wordPlaceholder;

  private:
    void ReadOne();

    Mode mode;
    std::u16string units;                 // kanji mode
    std::vector<std::string_view> lines;  // word mode, views of text
    std::string text;
    size_t pieces = 0;
    size_t read = 0;
    // Stored forms: no kanji value is made for the thousands of characters a paste may hold.
    std::vector<std::string> found;
};

}  // namespace zorvane
