#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers of world graphics, drawn in the order they are defined.
class SortingLayer {
  public:
    // The layer's value: its place in the definition order; 0 ("Default") for an unknown name.
    static int ValueOf(std::string_view name);
    static const std::string& NameOf(int value);
    // Replaces the layers ("Default" stays first when the list leaves it out).
    static void Define(std::vector<std::string> names);
    // Back to the fresh-install values of the class-wide fields: "Default" and "UI".
    static void ResetClassState();

  private:
    static std::vector<std::string>& Layers();
};

}  // namespace engine
