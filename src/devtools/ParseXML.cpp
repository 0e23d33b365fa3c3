/*
 * Loads XML text with pugixml, either to time the load or to pull riddle and answer pairs out of
 * it. Both entry points go through one loader, so malformed input ends the same way in both: no
 * value, and the parser's description in the caller's error text. No state is kept between calls.
 */
#include "src/devtools/ParseXML.h"

#include "engine/core/Log.h"
#include "engine/core/SteadyClock.h"
#include "src/devtools/DataText.h"

#include <pugixml.hpp>

#include <sstream>

namespace zorvane {

namespace {

// Entities stay as written (no declared entity is ever expanded); a document type is skipped.
bool Load(pugi::xml_document& document, std::string_view xml, std::string& error) {
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype);
    if (!parsed) {
        error = parsed.description();
    }
    return static_cast<bool>(parsed);
}

// Printing the node instead of taking its text keeps markup nested inside the string; just the
// string tags are then cut away. The raw format adds no indentation or line breaks.
std::string OuterText(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return DataText::ReplaceAll(DataText::ReplaceAll(out.str(), "<string>", ""), "</string>", "");
}

}  // namespace

std::optional<double> ParseXML::LoadTime(std::string_view xml, std::string& error) {
    engine::SteadyClock clock;
    const double start = clock.Now();
    pugi::xml_document document;
    if (!Load(document, xml, error)) {
        return std::nullopt;
    }
    const double seconds = clock.Now() - start;
    LOG(ParseXML, "XML Parse Time = {}", seconds);
    return seconds;
}

std::optional<std::vector<ParseXML::Riddle>> ParseXML::parseFile(std::string_view xml,
                                                                 std::string& error) {
    pugi::xml_document document;
    if (!Load(document, xml, error)) {
        return std::nullopt;
    }
    std::vector<Riddle> riddles;
    // A missing root is a null node without children, so well-formed XML of another shape gives an
    // empty list, not a failure.
    for (const pugi::xml_node& row : document.child("document").children("row")) {
        const pugi::xml_node riddle = row.child("string");
        const pugi::xml_node answer = riddle.next_sibling("string");
        if (riddle && answer) {
            riddles.push_back({{"riddle", OuterText(riddle)}, {"ans", OuterText(answer)}});
        }
    }
    return riddles;
}

}  // namespace zorvane
