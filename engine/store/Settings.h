#pragma once

#include <string>
#include <string_view>

namespace engine {

// Deployment settings (server addresses, credentials, identifiers) from settings.ini, found like
// an asset (Assets). The file is INI: "[section]" headers, "key = value" lines, whole-line comments
// starting with '#' or ';'. A setting is named "section.key"; the environment variable
// ZORVANE_<SECTION>_<KEY> (upper-cased, every other character than a letter or digit turned into
// '_') overrides it whenever it is set, even to an empty value. Values are never logged.
class Settings {
  public:
    static std::string Get(std::string_view key, std::string_view defaultValue = "");
    // Reads the file again on the next Get (tests that add an asset root).
    static void Reload();
};

}  // namespace engine
