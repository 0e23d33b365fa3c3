/*
 * Walks the scene's node tree depth first and collects each graphic whose rectangle holds a screen
 * point, then sorts the hits so that the last drawn comes first. The current canvas and the
 * blocked flag pass down by value, so what a node changes reaches its own subtree and not its
 * siblings. The hit list and the serial counter are shared by the whole walk. Point tests map the
 * screen point back into the node's space instead of projecting the rectangle out.
 */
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
        // Components are told apart by their kind bits: a dynamic_cast per component and node
        // made this walk most of a frame's work.
        if (const uint32_t kinds = node.componentKinds(); kinds != 0) {
            if (kinds & ComponentKind::CANVAS) {
                // A disabled canvas is passed over, so the graphics below still count towards the
                // canvas further up, or towards none.
                if (const auto* own = First<Canvas>(node, ComponentKind::CANVAS); own->enabled()) {
                    canvas = own;
                }
            }
            if (kinds & ComponentKind::CANVAS_GROUP) {
                for (size_t i = 0; i < node.componentCount(); ++i) {
                    if (const auto* group =
                            As<CanvasGroup>(node.GetComponentAt(i), ComponentKind::CANVAS_GROUP)) {
                        // Groups on one node apply in component order. With blocked true from
                        // above, a group that ignores its parents and blocks raycasts gives (true
                        // && false) || false, so its subtree can be hit again.
                        blocked = (blocked && !group->ignoreParentGroups) || !group->blocksRaycasts;
                    }
                }
            }
            if (kinds & ComponentKind::MASK) {
                // A point outside an enabled mask ends the visit here, before the node's own
                // graphics and children are tried.
                if (const auto* mask = First<Mask>(node, ComponentKind::MASK);
                    mask->enabled() && !Contains(node, point)) {
                    return;
                }
            }
            if (kinds & ComponentKind::GRAPHIC) {
                VisitGraphics(node, canvas, blocked);
            }
        }
        for (size_t i = 0; i < node.childCount(); ++i) {
            Visit(node.GetChild(i), canvas, blocked);
        }
    }

    void VisitGraphics(const Node& node, const Canvas* canvas, bool blocked) {
        for (size_t i = 0; i < node.componentCount(); ++i) {
            auto* graphic = As<Graphic>(node.GetComponentAt(i), ComponentKind::GRAPHIC);
            if (!graphic || !graphic->IsActiveAndEnabled()) {
                continue;
            }
            // Counted before the hit test, so serials follow walk order: a parent's graphic gets a
            // lower number than its children's and lies beneath them.
            ++serial;
            if (canvas && !blocked && graphic->raycastTarget && Hit(*graphic)) {
                hits.push_back({graphic, canvas->Order(), serial});
            }
        }
    }

    template <class T>
    static T* As(Component& component, uint32_t kind) {
        return (component.kinds() & kind) ? static_cast<T*>(&component) : nullptr;
    }
    // The node's first component of the kind; the node has one.
    template <class T>
    static T* First(const Node& node, uint32_t kind) {
        // The loop has no end test: call it only once componentKinds() has shown the kind to be
        // present.
        for (size_t i = 0;; ++i) {
            if (T* found = As<T>(node.GetComponentAt(i), kind)) {
                return found;
            }
        }
    }

    bool Hit(const Graphic& graphic) const {
        const Node& node = graphic.node();
        const auto* rect = node.componentKinds() & ComponentKind::RECT_TRANSFORM
                               ? First<RectTransform>(node, ComponentKind::RECT_TRANSFORM)
                               : nullptr;
        return InRect(node, rect ? rect->rect() : graphic.LocalRect(), point);
    }
};

bool Raycaster::InRect(const Node& node, Rect local, Vector2 screenPoint) {
    const Affine2D toScreen = RectTransform::LocalToScreen(node);
    // A zero determinant has no inverse, so this test must come before Inverse().
    if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0) {
        return false;  // folded to a line or a point (a panel shrunk away) covers nothing
    }
    Vector2 p = toScreen.Inverse().Apply(screenPoint);
    // Left and lower edges count, right and upper ones do not: of two rectangles spanning 0 to 10
    // and 10 to 20, x = 10 hits only the second.
    return p.x >= local.x && p.x < local.Right() && p.y >= local.y && p.y < local.Bottom();
}

bool Raycaster::Contains(const Node& node, Vector2 screenPoint) {
    if (const auto* rect = node.GetComponent<RectTransform>()) {
        return InRect(node, rect->rect(), screenPoint);
    }
    if (const auto* graphic = node.GetComponent<Graphic>()) {
        return InRect(node, graphic->LocalRect(), screenPoint);
    }
    // With no rectangle to test against, a mask on such a node cuts nothing off.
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
