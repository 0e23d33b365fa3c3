#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Hangul syllables composed from and decomposed into compatibility jamo (the letters a keyboard
// gives), by the Unicode composition arithmetic. Text is UTF-8; letters are code points.
class KoreanCharacter {
  public:
    static constexpr char32_t BASE_OF_SYLLABLES = 0xAC00;
    static constexpr int NUMBER_OF_LEADING_CONSONANTS = 19;
    static constexpr int NUMBER_OF_VOWELS = 21;
    static constexpr int NUMBER_OF_TRAILING_CONSONANTS = 28;
    static constexpr int NUMBER_OF_SYLLABLES_FOR_EACH_LEADING_CONSONANT =
        NUMBER_OF_VOWELS * NUMBER_OF_TRAILING_CONSONANTS;
    static constexpr int NUMBER_OF_SYLLABLES =
        NUMBER_OF_LEADING_CONSONANTS * NUMBER_OF_SYLLABLES_FOR_EACH_LEADING_CONSONANT;

    static const std::array<char32_t, NUMBER_OF_LEADING_CONSONANTS> LEADING_CONSONANTS;
    static const std::array<char32_t, NUMBER_OF_VOWELS> VOWELS;
    // Position 0 (U+0000) stands for no trailing consonant.
    static const std::array<char32_t, NUMBER_OF_TRAILING_CONSONANTS> TRAILING_CONSONANTS;

    template <size_t N>
    static std::map<char32_t, int> CreateIndexDic(const std::array<char32_t, N>& jamoArray) {
        std::map<char32_t, int> index;
        for (size_t i = 0; i < N; ++i) {
            index.emplace(jamoArray[i], static_cast<int>(i));
        }
        return index;
    }

    static bool is_syllable(char32_t syllable);
    static bool is_jamo_character(char32_t character);
    // The syllable, or U+0000 (logged) when a letter is not of its kind.
    static char32_t compose_jamo_characters(char32_t leading_consonant, char32_t vowel,
                                            char32_t trailing_consonant);
    // Two or three letters; none (logged) for a character that is not a syllable.
    static std::vector<char32_t> decompose_syllable(char32_t syllable);
    static std::string compose(std::string_view text);
    // Composes the queued letters and empties the queue.
    static std::string do_compose(std::deque<char32_t>& queue);
    static std::string decompose(std::string_view text);

  private:
    // The letters of a syllable; returns their number.
    static size_t Letters(char32_t syllable, std::array<char32_t, 3>& letters);
    static bool Composes(const std::deque<char32_t>& queue, size_t count);
};

}  // namespace zorvane
