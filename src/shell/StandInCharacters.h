#pragma once

#include <string_view>

namespace zorvane {

// Components outside the BMP (and the kana shape コ) stand in the kanji tables as private-use
// characters. The standard fonts draw each as the real character it takes the place of, as the
// built-in table "tables/standInCharacters" lists them; without this a stand-in draws as nothing.
class StandInCharacters {
  public:
    // Reads the table into the shared font library; a missing table changes nothing.
    static void Install();
    // The same from a table's text: one "stand-in TAB character" row a line.
    static void Install(std::string_view table);
};

}  // namespace zorvane
