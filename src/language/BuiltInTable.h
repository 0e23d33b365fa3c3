#pragma once

#include "src/language/SharedText.h"

#include <string>
#include <string_view>

namespace zorvane {

// The built-in tables the game ships as assets ("tables/literals", ...).
class BuiltInTable {
  public:
    // Fills an empty text with the table's text; a missing table is logged and leaves it empty.
    // A text the scene already set is kept. True when the built-in data was read.
    static bool FillIfEmpty(std::string& text, std::string_view name);
    // The same for a shared text; none counts as empty.
    static bool FillIfEmpty(SharedText& text, std::string_view name);
    // Fills an empty text with the table "tables/<table>" when it is the text the table manifest
    // lists for it; a missing or damaged table is logged and leaves the text empty.
    static void FillIfChecked(std::string& text, std::string_view table);
};

}  // namespace zorvane
