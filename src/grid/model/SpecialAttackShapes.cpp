/*
 * Holds the table of cell shapes and hands them out by name as views, without copying the cells.
 * All lookups go through Named, which searches a table built once and kept until the program ends;
 * the two fixed shapes are simply names the table must contain.
 */
#include "src/grid/model/SpecialAttackShapes.h"

#include <vector>

namespace zorvane {

namespace {

// Owns the cells that the returned spans point to.
struct NamedShape {
    std::string_view name;
    std::vector<GridPosition> cells;
};

// The order of the cells is part of a shape, since a sweep follows it. "ten" and "stateofmind"
// cover the same five cells in different orders, so sorting the cells or merging such entries
// would change what the player sees. Read with dx to the right and dy upwards, "hook" starts at
// the upper left, moves down one cell and ends on the block's own cell.
const std::vector<NamedShape>& Shapes() {
    // Being a local static, the table is built at the first call, so it is ready even for callers
    // that run during static initialisation. It is const because a change to a vector could leave
    // spans already handed out dangling.
    static const std::vector<NamedShape> shapes = {
        {"house", {{0, 1}, {-1, 0}, {-1, -1}, {0, 0}, {1, 0}, {1, -1}}},
        {"crown", {{-1, 0}, {-1, -1}, {0, 0}, {1, 0}, {1, -1}}},
        {"schoolhouse", {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {-1, -1}, {0, 0}, {1, 0}, {1, -1}}},
        {"one", {{-1, 0}, {0, 0}, {1, 0}}},
        {"ten", {{-1, 0}, {0, 0}, {1, 0}, {0, 1}, {0, -1}}},
        {"stateofmind", {{-1, 0}, {1, 0}, {0, 1}, {0, 0}, {0, -1}}},
        {"stick", {{0, 1}, {0, 0}, {0, -1}}},
        {"pinnacle", {{0, 1}, {0, 0}, {0, -1}, {1, 1}, {1, 0}, {1, -1}}},
        {"saber", {{-1, 1}, {-1, 0}, {0, 1}, {0, 0}, {0, -1}, {-1, -1}}},
        {"self", {{-1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}, {0, -1}}},
        {"moon", {{-1, 1}, {0, 1}, {0, 0}, {0, -1}, {-1, -1}}},
        {"magicwand", {{0, 1}, {0, 0}, {0, -1}, {1, 0}}},
        {"mouth", {{0, 0}, {0, -1}, {1, 0}, {1, -1}}},
        {"hook", {{-1, 1}, {-1, 0}, {0, 0}}},
        {"drop", {{0, 0}, {1, -1}}},
        {"ricefield",
         {{-1, 1}, {-1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, 0}, {-1, -1}, {0, -1}}},
        {"fire", {{-1, 0}, {1, 0}, {0, 1}, {0, 0}, {-1, -1}, {1, -1}}},
        {"large", {{-1, 0}, {0, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}}},
        {"five", {{0, 2}, {0, 1}, {0, 0}, {0, -1}, {0, -2}}},
        {"hood", {{-1, 0}, {-1, -1}, {-1, -2}, {0, 0}, {1, 0}, {1, -1}, {1, -2}}},
        {"boundup", {{-1, 0}, {-1, -1}, {0, 0}, {1, 0}, {1, -1}, {1, -2}, {0, -2}}},
        {"umbrella", {{0, 0}, {-1, -1}, {1, -1}}},
        {"tophat", {{0, 1}, {-1, 0}, {0, 0}, {1, 0}}},
        {"ovenfire", {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}},
        {"person", {{0, 1}, {0, 0}, {-1, -1}, {1, -1}}},
        {"heart", {{-1, 0}, {0, 1}, {0, 0}, {0, -1}, {1, -1}, {1, 1}, {2, 0}}},
        {"animallegs", {{0, 0}, {-1, -1}, {1, 0}, {2, -1}}},
        {"humanlegs", {{0, 0}, {0, -1}, {-1, -1}, {1, 0}, {1, -1}, {2, -1}}},
        {"row", {{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"column",
         {{0, -7},
          {0, -6},
          {0, -5},
          {0, -4},
          {0, -3},
          {0, -2},
          {0, -1},
          {0, 0},
          {0, 1},
          {0, 2},
          {0, 3},
          {0, 4},
          {0, 5},
          {0, 6},
          {0, 7}}},
        {"defaultShape",
         {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, 0}}},
    };
    return shapes;
}

}  // namespace

// The result is dereferenced without a check, so an entry called "defaultShape" must stay in the
// table; renaming it there means renaming it here.
SpecialAttackShapes::Shape SpecialAttackShapes::DefaultShape() {
    return *Named("defaultShape");
}

// Depends on the entry "ten" in the same way.
SpecialAttackShapes::Shape SpecialAttackShapes::Ten() {
    return *Named("ten");
}

// Compares names exactly, from the top of the table down, so the first of two equal names would
// win.
std::optional<SpecialAttackShapes::Shape> SpecialAttackShapes::Named(std::string_view name) {
    for (const NamedShape& shape : Shapes()) {
        if (shape.name == name) {
            // The span refers to the table's own vector and stays valid for the rest of the run.
            return Shape(shape.cells);
        }
    }
    return std::nullopt;
}

}  // namespace zorvane
