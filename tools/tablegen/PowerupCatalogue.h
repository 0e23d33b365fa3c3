#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The power-up catalogue of the hand-kept list (kind, shape, direction or strength, key), its
// keys resolved to the tables' indices. A key is a character: a component of the tables, or a
// kanji written with its number and a word of its meanings, both checked, so that neither a
// change of the numbering nor a wrong character goes unseen. Every key must name an item of
// the tables, and none may come twice.
class PowerupCatalogue {
  public:
    // indexOf: a kanji's or component's index, 0 for a character the tables do not hold;
    // meaningsOf: the English meanings of a kanji.
    static PowerupCatalogue Build(std::string_view list,
                                  const std::function<int(std::string_view)>& indexOf,
                                  const std::function<std::string(int)>& meaningsOf);

    // The table the game reads: "index TAB kind TAB argument" per entry in catalogue order.
    const std::string& Table() const { return table; }
    int Size() const { return size; }
    const std::vector<std::string>& Errors() const { return errors; }

  private:
    void Add(const std::vector<std::string_view>& columns,
             const std::function<int(std::string_view)>& indexOf,
             const std::function<std::string(int)>& meaningsOf);

    std::string table;
    std::vector<int> indices;
    int size = 0;
    std::vector<std::string> errors;
};

}  // namespace zorvane
