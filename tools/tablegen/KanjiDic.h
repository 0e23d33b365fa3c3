#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The characters of KANJIDIC2 that the tables use: the textbook number (heisig6), readings in
// dictionary order, meanings per language, grade, stroke count and frequency.
class KanjiDic {
  public:
    struct Character {
        std::string literal;
        int heisig = 0;                        // 0 when the character has no number in 1..2200
        std::vector<std::string> onReadings;   // katakana
        std::vector<std::string> kunReadings;  // hiragana with okurigana dots
        std::map<std::string, std::vector<std::string>> meanings;  // "en", "fr", "es", "pt"
        int grade = -1;
        int strokeCount = -1;
        int frequency = -1;
    };

    // Parses the XML text; an error text when it is not a KANJIDIC2 document.
    static std::optional<KanjiDic> Parse(const std::string& xml, std::string& error);

    const std::vector<Character>& Characters() const { return characters; }
    const Character* Find(std::string_view literal) const;

  private:
    std::vector<Character> characters;
    std::map<std::string, size_t, std::less<>> byLiteral;
};

}  // namespace zorvane
