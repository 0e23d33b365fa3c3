/*
 * Reads a KANJIDIC2 document with pugixml into a list of characters in document order. Parse fills
 * the list and, in step with it, a map from each literal to its position, through which Find looks
 * a character up. Elements that are absent come back from pugixml as null nodes and empty text, so
 * a sparse character keeps its defaults instead of failing.
 */
#include "tools/tablegen/KanjiDic.h"

#include <pugixml.hpp>

#include <charconv>

namespace zorvane {

namespace {

// The whole text has to be a number in int range: "12" gives 12, while "12a", an empty text and an
// overflowing number give the fallback.
int ParseInt(const char* text, int fallback) {
    int value = fallback;
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size() ? value : fallback;
}

}  // namespace

std::optional<KanjiDic> KanjiDic::Parse(const std::string& xml, std::string& error) {
    pugi::xml_document document;
    // Default options: the internal DTD subset is skipped and no external entity is loaded.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("kanjidic2");
    if (!root) {
        error = "no kanjidic2 element";
        return std::nullopt;
    }
    KanjiDic dic;
    for (const pugi::xml_node node : root.children("character")) {
        Character character;
        character.literal = node.child_value("literal");
        for (const pugi::xml_node ref : node.child("dic_number").children("dic_ref")) {
            if (std::string_view(ref.attribute("dr_type").value()) == "heisig6") {
                const int number = ParseInt(ref.child_value(), 0);
                // A number outside the range is stored as 0, so 2201 looks the same as having no
                // number.
                character.heisig = number >= 1 && number <= 2200 ? number : 0;
            }
        }
        const pugi::xml_node misc = node.child("misc");
        character.grade = ParseInt(misc.child_value("grade"), -1);
        character.strokeCount = ParseInt(misc.child_value("stroke_count"), -1);
        character.frequency = ParseInt(misc.child_value("freq"), -1);
        for (const pugi::xml_node group : node.child("reading_meaning").children("rmgroup")) {
            for (const pugi::xml_node reading : group.children("reading")) {
                const std::string_view type = reading.attribute("r_type").value();
                if (type == "ja_on") {
                    character.onReadings.emplace_back(reading.child_value());
                } else if (type == "ja_kun") {
                    character.kunReadings.emplace_back(reading.child_value());
                }
            }
            for (const pugi::xml_node meaning : group.children("meaning")) {
                const pugi::xml_attribute language = meaning.attribute("m_lang");
                // A meaning without m_lang is English, the default language of KANJIDIC2.
                character.meanings[language ? language.value() : "en"].emplace_back(
                    meaning.child_value());
            }
        }
        // The position is taken before push_back, so it is the index the character is about to
        // get; emplace keeps the first position when a literal comes twice.
        dic.byLiteral.emplace(character.literal, dic.characters.size());
        dic.characters.push_back(std::move(character));
    }
    return dic;
}

// The pointer goes into this object's own list and must not outlive it.
const KanjiDic::Character* KanjiDic::Find(std::string_view literal) const {
    const auto found = byLiteral.find(literal);
    return found == byLiteral.end() ? nullptr : &characters[found->second];
}

}  // namespace zorvane
