#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Times the load of an XML document, and reads a list of riddles ("document" of "row"s, each
// holding a riddle and an answer "string").
class ParseXML {
  public:
    using Riddle = std::map<std::string, std::string>;  // "riddle", "ans"

    // Seconds to load the document whole; none when it is not well-formed XML.
    static std::optional<double> LoadTime(std::string_view xml, std::string& error);
    // The riddles in row order; a row with fewer than two strings gives none.
    static std::optional<std::vector<Riddle>> parseFile(std::string_view xml, std::string& error);
};

}  // namespace zorvane
