#include "engine/ui/Raycaster.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

struct Raycaster::Walk {
    Vector2 point;
    std::vector<RaycastResult> hits;
    int serial = 0;

    void Visit(const Node& node, const Canvas* canvas, bool blocked) {
        if (!node.ActiveInHierarchy()) {
            return;
        }
        if (const auto* own = node.GetComponent<Canvas>(); own && own->enabled()) {
            canvas = own;
        }
        for (size_t i = 0; i < node.componentCount(); ++i) {
            if (const auto* group = dynamic_cast<const CanvasGroup*>(&node.GetComponentAt(i))) {
                blocked = (blocked && !group->ignoreParentGroups) || !group->blocksRaycasts;
            }
        }
        if (const auto* mask = node.GetComponent<Mask>();
            mask && mask->enabled() && !Contains(node, point)) {
            return;
        }
        for (size_t i = 0; i < node.componentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&node.GetComponentAt(i));
            if (!graphic || !graphic->IsActiveAndEnabled()) {
                continue;
            }
            ++serial;
            if (canvas && !blocked && graphic->raycastTarget && Hit(*graphic)) {
                hits.push_back({graphic, canvas->Order(), serial});
            }
        }
        for (size_t i = 0; i < node.childCount(); ++i) {
            Visit(node.GetChild(i), canvas, blocked);
        }
    }

    bool Hit(const Graphic& graphic) const {
        const auto* rect = graphic.node().GetComponent<RectTransform>();
        return InRect(graphic.node(), rect ? rect->rect() : graphic.LocalRect(), point);
    }
};

bool Raycaster::InRect(const Node& node, Rect local, Vector2 screenPoint) {
    const Affine2D toScreen = RectTransform::LocalToScreen(node);
    if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0) {
        return false;  // folded to a line or a point (a panel shrunk away) covers nothing
    }
    Vector2 p = toScreen.Inverse().Apply(screenPoint);
    return p.x >= local.x && p.x < local.Right() && p.y >= local.y && p.y < local.Bottom();
}

bool Raycaster::Contains(const Node& node, Vector2 screenPoint) {
    if (const auto* rect = node.GetComponent<RectTransform>()) {
        return InRect(node, rect->rect(), screenPoint);
    }
    if (const auto* graphic = node.GetComponent<Graphic>()) {
        return InRect(node, graphic->LocalRect(), screenPoint);
    }
    return true;
}

std::vector<RaycastResult> Raycaster::RaycastAll(const Scene& scene, Vector2 screenPoint) {
    Walk walk{screenPoint, {}, 0};
    for (const Node* root : scene.Roots()) {
        walk.Visit(*root, nullptr, false);
    }
    std::stable_sort(walk.hits.begin(), walk.hits.end(), [](const auto& a, const auto& b) {
        return std::tie(a.order, a.serial) > std::tie(b.order, b.serial);
    });
    return walk.hits;
}

Graphic* Raycaster::Raycast(const Scene& scene, Vector2 screenPoint) {
    auto hits = RaycastAll(scene, screenPoint);
    return hits.empty() ? nullptr : hits.front().graphic;
}

}  // namespace engine
