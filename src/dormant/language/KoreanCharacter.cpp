#include "src/dormant/language/KoreanCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zorvane {

const std::array<char32_t, KoreanCharacter::NUMBER_OF_LEADING_CONSONANTS>
    KoreanCharacter::LEADING_CONSONANTS = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                           0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                           0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
const std::array<char32_t, KoreanCharacter::NUMBER_OF_VOWELS> KoreanCharacter::VOWELS = [] {
    std::array<char32_t, NUMBER_OF_VOWELS> vowels{};
    for (int i = 0; i < NUMBER_OF_VOWELS; ++i) {
        vowels[static_cast<size_t>(i)] = 0x314F + static_cast<char32_t>(i);
    }
    return vowels;
}();
const std::array<char32_t, KoreanCharacter::NUMBER_OF_TRAILING_CONSONANTS>
    KoreanCharacter::TRAILING_CONSONANTS = {0x0000, 0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136,
                                            0x3137, 0x3139, 0x313A, 0x313B, 0x313C, 0x313D, 0x313E,
                                            0x313F, 0x3140, 0x3141, 0x3142, 0x3144, 0x3145, 0x3146,
                                            0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

namespace {

// Filled at first use, so a composition never finds them empty.
struct IndexMaps {
    std::map<char32_t, int> leading =
        KoreanCharacter::CreateIndexDic(KoreanCharacter::LEADING_CONSONANTS);
    std::map<char32_t, int> vowel = KoreanCharacter::CreateIndexDic(KoreanCharacter::VOWELS);
    std::map<char32_t, int> trailing =
        KoreanCharacter::CreateIndexDic(KoreanCharacter::TRAILING_CONSONANTS);
};

const IndexMaps& Maps() {
    static const IndexMaps maps;
    return maps;
}

bool IsLeading(char32_t c) {
    return Maps().leading.count(c) != 0;
}
bool IsVowel(char32_t c) {
    return Maps().vowel.count(c) != 0;
}
bool IsTrailing(char32_t c) {
    return c != 0 && Maps().trailing.count(c) != 0;
}

}  // namespace

bool KoreanCharacter::is_syllable(char32_t syllable) {
    return syllable >= BASE_OF_SYLLABLES &&
           syllable < BASE_OF_SYLLABLES + static_cast<char32_t>(NUMBER_OF_SYLLABLES);
}

bool KoreanCharacter::is_jamo_character(char32_t character) {
    return IsLeading(character) || IsVowel(character) || Maps().trailing.count(character) != 0;
}

char32_t KoreanCharacter::compose_jamo_characters(char32_t leading_consonant, char32_t vowel,
                                                  char32_t trailing_consonant) {
    const IndexMaps& maps = Maps();
    const auto l = maps.leading.find(leading_consonant);
    const auto v = maps.vowel.find(vowel);
    const auto t = maps.trailing.find(trailing_consonant);
    if (l == maps.leading.end() || v == maps.vowel.end() || t == maps.trailing.end()) {
        LOG_ERROR(KoreanCharacter,
                  "Given jamo character contains invalid Hangul jamo character: U+{:04X} U+{:04X} "
                  "U+{:04X}",
                  static_cast<uint32_t>(leading_consonant), static_cast<uint32_t>(vowel),
                  static_cast<uint32_t>(trailing_consonant));
        return 0;
    }
    return BASE_OF_SYLLABLES +
           static_cast<char32_t>(l->second * NUMBER_OF_SYLLABLES_FOR_EACH_LEADING_CONSONANT +
                                 v->second * NUMBER_OF_TRAILING_CONSONANTS + t->second);
}

std::vector<char32_t> KoreanCharacter::decompose_syllable(char32_t syllable) {
    if (!is_syllable(syllable)) {
        LOG_ERROR(KoreanCharacter, "{} is not a Hangul syllable",
                  engine::Utf::FromCodePoint(syllable));
        return {};
    }
    const int a = static_cast<int>(syllable - BASE_OF_SYLLABLES);
    const int trailing = a % NUMBER_OF_TRAILING_CONSONANTS;
    std::vector<char32_t> letters = {
        LEADING_CONSONANTS[static_cast<size_t>(a / NUMBER_OF_SYLLABLES_FOR_EACH_LEADING_CONSONANT)],
        VOWELS[static_cast<size_t>(a % NUMBER_OF_SYLLABLES_FOR_EACH_LEADING_CONSONANT /
                                   NUMBER_OF_TRAILING_CONSONANTS)]};
    if (trailing != 0) {
        letters.push_back(TRAILING_CONSONANTS[static_cast<size_t>(trailing)]);
    }
    return letters;
}

std::string KoreanCharacter::compose(std::string_view text) {
    std::string result;
    std::deque<char32_t> queue;
    for (char32_t c : engine::Utf::CodePoints(text)) {
        if (is_jamo_character(c)) {
            queue.push_back(c);
        } else {
            result += do_compose(queue);
            result += engine::Utf::FromCodePoint(c);
        }
    }
    return result + do_compose(queue);
}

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
        if (n >= 4 && Composes(queue, 3) && IsLeading(queue[3])) {
            take = 3;
        } else if (n <= 3 && n >= 2 && Composes(queue, n)) {
            take = n;
        } else if (n >= 2) {
            if (n <= 3) {  // the whole run fails: said once, as the letters stay letters
                compose_jamo_characters(queue[0], queue[1], n == 3 ? queue[2] : 0);
            }
            take = Composes(queue, 2) ? 2 : 1;
        }
        result += engine::Utf::FromCodePoint(
            take == 1 ? queue.front()
                      : compose_jamo_characters(queue[0], queue[1], take == 3 ? queue[2] : 0));
        queue.erase(queue.begin(), queue.begin() + static_cast<long>(take));
    }
    return result;
}

std::string KoreanCharacter::decompose(std::string_view text) {
    std::string result;
    for (char32_t c : engine::Utf::CodePoints(text)) {
        if (is_syllable(c)) {
            for (char32_t letter : decompose_syllable(c)) {
                result += engine::Utf::FromCodePoint(letter);
            }
        } else {
            result += engine::Utf::FromCodePoint(c);
        }
    }
    return result;
}

}  // namespace zorvane
