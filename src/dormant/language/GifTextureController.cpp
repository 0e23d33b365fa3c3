/*
 * Shows one of several groups of stroke-order views, chosen by the number of literals, and passes
 * the literals to that group's views. Groups and views are looked up in the node tree on every
 * call, so nothing here goes stale when the tree changes.
 */
#include "src/dormant/language/GifTextureController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "src/language/StrokeOrderView.h"

#include <algorithm>

namespace zorvane {

void GifTextureController::ActivateGifTextures(std::span<const std::string> lits,
                                               bool isStandalone) {
    if (lits.empty()) {
        return;
    }
    if (lits.size() > node().childCount()) {
        LOG_WARNING(GifTextureController, "no group for {} literals", lits.size());
        return;
    }
    // Three literals pick child 2. The empty check above keeps the subtraction from wrapping
    // around.
    const size_t group = lits.size() - 1;
    ShowOnly(group);
    const std::vector<StrokeOrderView*> views = Views(group);
    // A group may hold fewer views than its position promises; literals beyond the last view are
    // then left out.
    for (size_t i = 0; i < std::min(views.size(), lits.size()); ++i) {
        views[i]->UpdateLiteral(lits[i], isStandalone);
    }
}

void GifTextureController::ResetGifTextures() {
    ShowOnly(0);
    // Hidden groups are cleared too, so none of them brings back an old literal when it is next
    // shown.
    for (size_t group = 0; group < node().childCount(); ++group) {
        for (StrokeOrderView* view : Views(group)) {
            view->ClearGifTexture();
        }
    }
}

// Exactly one child ends up active, provided the position exists; a position past the end would
// hide them all.
void GifTextureController::ShowOnly(size_t group) {
    for (size_t i = 0; i < node().childCount(); ++i) {
        node().GetChild(i).SetActive(i == group);
    }
}

std::vector<StrokeOrderView*> GifTextureController::Views(size_t group) const {
    std::vector<StrokeOrderView*> views;
    if (group >= node().childCount()) {
        return views;
    }
    const engine::Node& groupNode = node().GetChild(group);
    for (size_t i = 0; i < groupNode.childCount(); ++i) {
        if (auto* view = groupNode.GetChild(i).GetComponent<StrokeOrderView>()) {
            views.push_back(view);
        }
    }
    return views;
}

}  // namespace zorvane
