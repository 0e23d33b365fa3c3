#pragma once

namespace engine {

// Where a line may end. Japanese text breaks between any two characters except before
// characters that may not start a line (。、small kana, closing brackets, the long-vowel mark)
// and after those that may not end one (opening brackets); other scripts break after spaces
// and hyphens.
class LineBreaker {
  public:
    static bool IsSpace(char32_t c);
    static bool IsNoStart(char32_t c);
    static bool IsNoEnd(char32_t c);
    // Ideographs, kana, CJK punctuation, full-width forms and emoji: breakable on either side.
    static bool IsBreakAnywhere(char32_t c);
    // Marks that belong to the character before them (combining marks, variation selectors,
    // joiners, emoji modifiers).
    static bool IsAttached(char32_t c);
    // May a line break fall between `before` and `after`?
    static bool CanBreakBetween(char32_t before, char32_t after);
    // Only where a word ends (after a blank, a hyphen or a slash), not inside Japanese text.
    static bool CanBreakBetweenWords(char32_t before, char32_t after);

  private:
    static bool MayBreak(char32_t before, char32_t after);
    static bool EndsWord(char32_t before, char32_t after);
};

}  // namespace engine
