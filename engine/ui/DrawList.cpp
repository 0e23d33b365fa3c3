/*
 * Collects drawing commands, each stamped with its order and the clip in force when it was added,
 * then sorts them for painting.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Add(ShapeCommand shape, DrawOrder order) {
    commands.push_back({std::move(shape), order,
                        clips.empty() ? std::nullopt : std::optional<Rect>(clips.back())});
}

void DrawList::Add(TextCommand text, DrawOrder order) {
    commands.push_back(
        {std::move(text), order, clips.empty() ? std::nullopt : std::optional<Rect>(clips.back())});
}

void DrawList::PushClip(Rect screenRect) {
    // Storing the intersection makes the top entry the whole nested mask, so Add copies just that
    // one.
    clips.push_back(clips.empty() ? screenRect : clips.back().Intersect(screenRect));
}

void DrawList::PopClip() {
    if (!clips.empty()) {
        clips.pop_back();
    }
}

void DrawList::Sort() {
    // A plain std::sort could swap commands of equal order and change which one ends up on top.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const DrawCommand& x, const DrawCommand& y) { return x.order < y.order; });
}

void DrawList::Clear() {
    commands.clear();
    clips.clear();
}

}  // namespace engine
