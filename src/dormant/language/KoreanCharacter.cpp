/*
 * Converts UTF-8 text between Hangul syllables and single letters. Both directions walk the text
 * by code point and rest on the same three letter tables, where a letter's position is its number
 * in the composition arithmetic. Composing gathers a run of letters in a queue and has do_compose
 * cut it into syllables whenever another character or the end of the text closes the run.
 * Decomposing needs no queue, since each syllable splits on its own. Characters that are neither
 * pass through unchanged.
 */
#include "src/dormant/language/KoreanCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

#include <array>
#include <map>

namespace zorvane {

// The order is part of the arithmetic: moving an entry would change every syllable composed or
// split with it. The code points have gaps because some letters, such as U+3133, can only end a
// syllable.
const std::array<char32_t, KoreanCharacter::NUMBER_OF_LEADING_CONSONANTS>
    KoreanCharacter::LEADING_CONSONANTS = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                           0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                           0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
// The vowels are contiguous from U+314F to U+3163 and already in composition order, so they can be
// counted out instead of listed.
const std::array<char32_t, KoreanCharacter::NUMBER_OF_VOWELS> KoreanCharacter::VOWELS = [] {
    std::array<char32_t, NUMBER_OF_VOWELS> vowels{};
    for (int i = 0; i < NUMBER_OF_VOWELS; ++i) {
        vowels[static_cast<size_t>(i)] = 0x314F + static_cast<char32_t>(i);
    }
    return vowels;
}();
// Not the leading list with additions: U+3138, for one, can lead a syllable but is absent here,
// while clusters such as U+3133 appear only here. The same letter can thus have two numbers:
// U+3131 is 0 as a leading consonant and 1 as a trailing one.
const std::array<char32_t, KoreanCharacter::NUMBER_OF_TRAILING_CONSONANTS>
    KoreanCharacter::TRAILING_CONSONANTS = {0x0000, 0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136,
                                            0x3137, 0x3139, 0x313A, 0x313B, 0x313C, 0x313D, 0x313E,
                                            0x313F, 0x3140, 0x3141, 0x3142, 0x3144, 0x3145, 0x3146,
                                            0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

namespace {

constexpr char32_t FIRST_JAMO = 0x3131;
constexpr char32_t LAST_JAMO = 0x3163;

// Filled at first use, so a composition never finds them empty; the letters' positions by
// code point, -1 for a letter of another kind.
struct IndexMaps {
    using Positions = std::array<int, LAST_JAMO - FIRST_JAMO + 1>;
    Positions leading = From(KoreanCharacter::CreateIndexDic(KoreanCharacter::LEADING_CONSONANTS));
    Positions vowel = From(KoreanCharacter::CreateIndexDic(KoreanCharacter::VOWELS));
    Positions trailing =
        From(KoreanCharacter::CreateIndexDic(KoreanCharacter::TRAILING_CONSONANTS));

    static Positions From(const std::map<char32_t, int>& index) {
        Positions positions;
        positions.fill(-1);
        for (const auto& [letter, position] : index) {
            // Skips the U+0000 entry of the trailing table, whose offset would fall outside the
            // array. As a result IsTrailing(0) is false, and callers treat a missing trailing
            // consonant separately.
            if (letter >= FIRST_JAMO) {
                positions[letter - FIRST_JAMO] = position;
            }
        }
        return positions;
    }
};

const IndexMaps& Maps() {
    static const IndexMaps maps;
    return maps;
}

// The range check comes first because the array covers only U+3131 to U+3163; a character outside
// it gets the same -1 as a letter of another kind.
int PositionIn(const IndexMaps::Positions& positions, char32_t c) {
    return c >= FIRST_JAMO && c <= LAST_JAMO ? positions[c - FIRST_JAMO] : -1;
}

bool IsLeading(char32_t c) {
    return PositionIn(Maps().leading, c) >= 0;
}
bool IsVowel(char32_t c) {
    return PositionIn(Maps().vowel, c) >= 0;
}
bool IsTrailing(char32_t c) {
    return PositionIn(Maps().trailing, c) >= 0;
}

// UTF-8 of one code point, appended.
void Append(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += engine::Utf::FromCodePoint(c);
    }
}

// Calls f with each code point of the text (a broken sequence as U+FFFD), allocating nothing.
template <class F>
void EachCodePoint(std::string_view text, F f) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
        if (length == 1) {
            f(static_cast<char32_t>(lead));
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text becomes one replacement character and ends the
        // walk, before a byte past the end is read.
        if (i + length > text.size()) {
            f(engine::Utf::ReplacementCharacter);
            return;
        }
        // Keeps only the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for
        // three and 0x07 for four.
        char32_t c = lead & (0x7F >> length);
        bool valid = true;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        f(valid ? c : engine::Utf::ReplacementCharacter);
        // After a broken sequence only the lead byte is skipped, so good characters behind it
        // survive: E3 41 42 gives U+FFFD, then A and B.
        i += valid ? length : 1;
    }
}

}  // namespace

bool KoreanCharacter::is_syllable(char32_t syllable) {
    return syllable >= BASE_OF_SYLLABLES &&
           syllable < BASE_OF_SYLLABLES + static_cast<char32_t>(NUMBER_OF_SYLLABLES);
}

// U+0000 counts as a letter here because it stands for no trailing consonant, so compose queues it
// like one.
bool KoreanCharacter::is_jamo_character(char32_t character) {
    return character == 0 || IsLeading(character) || IsVowel(character) || IsTrailing(character);
}

char32_t KoreanCharacter::compose_jamo_characters(char32_t leading_consonant, char32_t vowel,
                                                  char32_t trailing_consonant) {
    const int l = PositionIn(Maps().leading, leading_consonant);
    const int v = PositionIn(Maps().vowel, vowel);
    // Zero is valid only in this place; a zero leading consonant or vowel is looked up, gets -1
    // and fails.
    const int t = trailing_consonant == 0 ? 0 : PositionIn(Maps().trailing, trailing_consonant);
    if (l < 0 || v < 0 || t < 0) {
        LOG_ERROR(KoreanCharacter,
                  "Given jamo character contains invalid Hangul jamo character: U+{:04X} U+{:04X} "
                  "U+{:04X}",
                  static_cast<uint32_t>(leading_consonant), static_cast<uint32_t>(vowel),
                  static_cast<uint32_t>(trailing_consonant));
        return 0;
    }
    // For U+314E, U+314F, U+3134 the positions are 18, 0 and 4, so the offset is 18 * 588 + 0 * 28
    // + 4 = 10588 and the syllable is U+D55C.
    return BASE_OF_SYLLABLES +
           static_cast<char32_t>(l * NUMBER_OF_SYLLABLES_FOR_EACH_LEADING_CONSONANT +
                                 v * NUMBER_OF_TRAILING_CONSONANTS + t);
}

// Undoes the composition arithmetic and must be given a syllable, as the positions are not
// checked. U+D55C has offset 10588: divided by 588 it gives leading 18, the remainder 4 divided by
// 28 gives vowel 0, and 10588 % 28 gives trailing 4. The third slot is U+0000 when the result is
// 2.
size_t KoreanCharacter::Letters(char32_t syllable, std::array<char32_t, 3>& letters) {
    const int a = static_cast<int>(syllable - BASE_OF_SYLLABLES);
    const int trailing = a % NUMBER_OF_TRAILING_CONSONANTS;
    letters[0] =
        LEADING_CONSONANTS[static_cast<size_t>(a / NUMBER_OF_SYLLABLES_FOR_EACH_LEADING_CONSONANT)];
    letters[1] = VOWELS[static_cast<size_t>(a % NUMBER_OF_SYLLABLES_FOR_EACH_LEADING_CONSONANT /
                                            NUMBER_OF_TRAILING_CONSONANTS)];
    letters[2] = TRAILING_CONSONANTS[static_cast<size_t>(trailing)];
    return trailing != 0 ? 3 : 2;
}

std::vector<char32_t> KoreanCharacter::decompose_syllable(char32_t syllable) {
    if (!is_syllable(syllable)) {
        LOG_ERROR(KoreanCharacter, "{} is not a Hangul syllable",
                  engine::Utf::FromCodePoint(syllable));
        return {};
    }
    std::array<char32_t, 3> letters;
    const size_t count = Letters(syllable, letters);
    return {letters.begin(), letters.begin() + static_cast<long>(count)};
}

std::string KoreanCharacter::compose(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::deque<char32_t> queue;
    EachCodePoint(text, [&](char32_t c) {
        if (is_jamo_character(c)) {
            queue.push_back(c);
        } else {
            // The run has to be written before the character that ended it, or the text would
            // change order. A finished syllable ends a run as well, so a loose consonant after it
            // is not merged into it.
            if (!queue.empty()) {
                result += do_compose(queue);
            }
            Append(result, c);
        }
    });
    return queue.empty() ? result : result + do_compose(queue);
}

// The queue must hold at least count letters, and count must be 2 or 3.
bool KoreanCharacter::Composes(const std::deque<char32_t>& queue, size_t count) {
    return IsLeading(queue[0]) && IsVowel(queue[1]) && (count == 2 || IsTrailing(queue[2]));
}

// Greedy: three letters when a fourth can lead the next syllable, else two. Letters that do
// not make a syllable are passed on one at a time, so a stray letter never spoils the syllable
// after it.
std::string KoreanCharacter::do_compose(std::deque<char32_t>& queue) {
    std::string result;
    while (!queue.empty()) {
        const size_t n = queue.size();
        size_t take = 1;
        // The fourth letter decides who owns the third. In ㅎㅏㄴㄱㅜㄱ it is a consonant, so 한 is taken
        // and 국 follows; in ㅎㅏㄴㅏ it is a vowel, so only 하 is taken and ㄴ is left to lead 나.
        if (n >= 4 && Composes(queue, 3) && IsLeading(queue[3])) {
            take = 3;
        } else if (n <= 3 && n >= 2 && Composes(queue, n)) {
            take = n;
        } else if (n >= 2) {
            if (n <= 3) {  // the whole run fails: said once, as the letters stay letters
                // Called only for the error it logs; the result is dropped.
                compose_jamo_characters(queue[0], queue[1], n == 3 ? queue[2] : 0);
            }
            // Saves what it can of a run that fails as a whole: ㅎㅏㅏ gives 하 and a loose ㅏ, while
            // ㄱㄱㅏ passes one ㄱ on and then gives 가.
            take = Composes(queue, 2) ? 2 : 1;
        }
        // Composes has already approved the two or three letters, so U+0000 is never appended as a
        // failed syllable.
        Append(result, take == 1
                           ? queue.front()
                           : compose_jamo_characters(queue[0], queue[1], take == 3 ? queue[2] : 0));
        queue.erase(queue.begin(), queue.begin() + static_cast<long>(take));
    }
    return result;
}

std::string KoreanCharacter::decompose(std::string_view text) {
    std::string result;
    // A three-byte syllable becomes at most three letters of three bytes each, so the result fits
    // without growing.
    result.reserve(text.size() * 3);
    EachCodePoint(text, [&](char32_t c) {
        if (!is_syllable(c)) {
            Append(result, c);
            return;
        }
        std::array<char32_t, 3> letters;
        for (size_t i = 0, n = Letters(c, letters); i < n; ++i) {
            Append(result, letters[i]);
        }
    });
    return result;
}

}  // namespace zorvane
