#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace zorvane {

// One cell coordinate: column x from the left, row y from the bottom. May lie outside the grid.
struct GridPosition {
    int x = 0;
    int y = 0;

    bool operator==(const GridPosition&) const = default;
    size_t GetHashCode() const { return static_cast<size_t>(x * 1000 + y); }
    std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
};

}  // namespace zorvane

template <>
struct std::hash<zorvane::GridPosition> {
    size_t operator()(const zorvane::GridPosition& p) const { return p.GetHashCode(); }
};
