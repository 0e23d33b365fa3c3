/*
 * Collects from the Japanese annotations which emoji carry a kanji as a keyword, and from the
 * English ones the name of each emoji. Parse fills the maps in two passes; IsCandidate and Listing
 * then read them, with kanjiOrder keeping the kanji in the order of the document.
 */
#include "tools/tablegen/EmojiCandidates.h"

#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"

#include <pugixml.hpp>

#include <algorithm>

namespace zorvane {

namespace {

// Calls `visit(cp, text, isName)` for every annotation of a CLDR annotations document.
template <typename Visit>
void EachAnnotation(const std::string& xml, Visit visit) {
    pugi::xml_document document;
    // A document that cannot be read yields no visits, so the caller gets empty results and no
    // error.
    if (!document.load_buffer(xml.data(), xml.size())) {
        return;
    }
    for (const pugi::xml_node node :
         document.child("ldml").child("annotations").children("annotation")) {
        visit(std::string(node.attribute("cp").value()), std::string(node.child_value()),
              std::string_view(node.attribute("type").value()) == "tts");
    }
}

}  // namespace

// One code point in these ranges is enough, so a sequence with joiners or variation selectors
// counts. A keycap such as a digit with its enclosing mark has none and does not.
bool EmojiCandidates::IsEmoji(std::string_view text) {
    for (const char32_t point : engine::Utf::CodePoints(text)) {
        if (point >= 0x1F000 || (point >= 0x2600 && point <= 0x27BF) ||
            (point >= 0x2300 && point <= 0x23FF) || point == 0x2B50 || point == 0x2B55) {
            return true;
        }
    }
    return false;
}

EmojiCandidates EmojiCandidates::Parse(const std::string& jaXml, const std::string& enXml,
                                       const std::function<bool(std::string_view)>& isKanji) {
    EmojiCandidates candidates;
    EachAnnotation(jaXml, [&](const std::string& emoji, const std::string& text, bool) {
        if (!IsEmoji(emoji)) {
            return;
        }
        for (const std::string& keyword : DataText::Split(text, "|")) {
            const std::string kanji(DataText::Trim(keyword));
            if (!isKanji(kanji)) {
                continue;
            }
            std::vector<std::string>& list = candidates.byKanji[kanji];
            // The list is empty just at the first sight of a kanji, as an emoji is added right
            // below; this puts each kanji into kanjiOrder once.
            if (list.empty()) {
                candidates.kanjiOrder.push_back(kanji);
            }
            // An emoji can have a keyword annotation and a name annotation, and both are read
            // here, so the same kanji may come up twice for it.
            if (std::find(list.begin(), list.end(), emoji) == list.end()) {
                list.push_back(emoji);
            }
        }
    });
    EachAnnotation(enXml, [&](const std::string& emoji, const std::string& text, bool isName) {
        if (isName) {
            candidates.englishNames[emoji] = text;
        }
    });
    return candidates;
}

bool EmojiCandidates::IsCandidate(std::string_view kanji, std::string_view emoji) const {
    const auto found = byKanji.find(kanji);
    return found != byKanji.end() &&
           std::find(found->second.begin(), found->second.end(), emoji) != found->second.end();
}

std::string EmojiCandidates::Listing() const {
    std::string listing;
    for (const std::string& kanji : kanjiOrder) {
        // Each kanji in kanjiOrder has an entry in byKanji, so at finds it. An emoji without an
        // English name still gets its line, with the third field empty.
        for (const std::string& emoji : byKanji.at(kanji)) {
            const auto name = englishNames.find(emoji);
            listing += kanji + "\t" + emoji + "\t" +
                       (name == englishNames.end() ? "" : name->second) + "\n";
        }
    }
    return listing;
}

}  // namespace zorvane
