#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The CLDR Japanese emoji annotations read for the kanji they name: an emoji is a candidate for
// a kanji when one of its Japanese keywords is that kanji. The hand-kept emoji list is reviewed
// from these candidates, and each of its entries must be one.
class EmojiCandidates {
  public:
    // jaXml and enXml: the CLDR annotation documents; isKanji tells the kanji of the tables.
    static EmojiCandidates Parse(const std::string& jaXml, const std::string& enXml,
                                 const std::function<bool(std::string_view)>& isKanji);

    // A pictograph, not a symbol such as ○ ∈ §.
    static bool IsEmoji(std::string_view text);
    bool IsCandidate(std::string_view kanji, std::string_view emoji) const;
    // "kanji<TAB>emoji<TAB>English name" lines, the kanji in the order CLDR first names them.
    std::string Listing() const;
    size_t KanjiCount() const { return byKanji.size(); }

  private:
    std::map<std::string, std::vector<std::string>, std::less<>> byKanji;
    std::vector<std::string> kanjiOrder;
    std::map<std::string, std::string, std::less<>> englishNames;
};

}  // namespace zorvane
