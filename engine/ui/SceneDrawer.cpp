/*
 * Walks the scene's active nodes from the roots down and fills a draw list, which is sorted once
 * at the end. Each visit gets its own copy of the draw context, so the transform, alpha, canvas
 * and order a node sets reach its subtree but not its siblings. The draw list is shared by all the
 * copies, so a clip pushed on it must be popped again before the visit returns.
 */
#include "engine/ui/SceneDrawer.h"

#include "engine/core/Scene.h"
#include "engine/ui/AlphaSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeMesh.h"

namespace engine {

namespace {

// What a node holds that changes how it and its subtree draw.
struct NodeParts {
    // For canvas and mask the first component of the kind counts.
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    const RectSource* rect = nullptr;
    float alpha = 1;
    std::vector<Graphic*> graphics;
};

// One pass over the components (dynamic casts are the cost of a frame's walk).
void Classify(Node& node, NodeParts& parts) {
    for (size_t i = 0; i < node.componentCount(); ++i) {
        Component& c = node.GetComponentAt(i);
        if (auto* graphic = dynamic_cast<Graphic*>(&c)) {
            parts.graphics.push_back(graphic);
            // A graphic is not looked at for the other roles.
            continue;
        }
        if (auto* canvas = dynamic_cast<Canvas*>(&c); canvas && !parts.canvas) {
            parts.canvas = canvas;
        }
        if (auto* mask = dynamic_cast<Mask*>(&c); mask && !parts.mask) {
            parts.mask = mask;
        }
        // A rect transform wins over the other rect sources (a canvas on the same node).
        if (const auto* source = dynamic_cast<const RectSource*>(&c);
            source && (!parts.rect || dynamic_cast<const RectTransform*>(source))) {
            parts.rect = source;
        }
        if (const auto* source = dynamic_cast<const AlphaSource*>(&c)) {
            // Several alpha sources on one node multiply: 0.5 and 0.5 give 0.25.
            parts.alpha *= source->Alpha();
        }
    }
}

// The mask's rectangle on screen, from the node's graphic or rect source.
std::optional<Rect> MaskRect(const NodeParts& parts, const DrawContext& context) {
    Rect local;
    if (!parts.graphics.empty()) {
        local = parts.graphics.front()->DrawingRect();
    } else if (parts.rect) {
        Rect r = parts.rect->LocalRect();
        // Flips the y axis from the rect source's space to the drawing one: a rect from y 0 to 100
        // becomes one from -100 to 0.
        local = {r.x, -(r.y + r.height), r.width, r.height};
    } else {
        return std::nullopt;
    }
    return ShapeMesh::Bounds(Graphic::ToScreen(context), local);
}

}  // namespace

Color SceneDrawer::Collect(const Scene& scene, Vector2 screen, DrawList& list) {
    // With no main camera the view is a default transform and the background black; the scene is
    // still walked.
    Camera* camera = Camera::MainIn(scene);
    DrawContext context{list, screen, camera ? camera->View(screen) : Affine2D{}, nullptr, {}, 1,
                        0,    {}};
    for (Node* root : scene.Roots()) {
        Visit(*root, context);
    }
    list.Sort();
    return camera ? camera->backgroundColor : Color::Black();
}

void SceneDrawer::Visit(Node& node, DrawContext context) {
    // Leaves out the node's whole subtree, not just the node.
    if (!node.ActiveInHierarchy()) {
        return;
    }
    // Has to come before the canvas step below, which inverts this matrix.
    context.nodeToWorld =
        context.nodeToWorld *
        Affine::FromTRS(node.localPosition, node.localEulerAngles, node.localScale);
    NodeParts parts;
    Classify(node, parts);
    if (parts.canvas && parts.canvas->enabled()) {
        // The outermost canvas places the tree; one nested inside it only sorts what it holds.
        const bool outermost = context.canvas == nullptr;
        context.canvas = parts.canvas;
        context.order = parts.canvas->Order();
        if (outermost && parts.canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
            // The inverse cancels the canvas node's own place in the world, so what lies under it
            // is positioned relative to the canvas and then mapped to the screen. The camera's
            // view no longer plays a part in this subtree.
            context.worldToScreen = parts.canvas->ToScreen(context.screen) *
                                    Affine2D::Project(context.nodeToWorld.Inverse());
        }
    }
    context.alpha *= parts.alpha;
    bool masking = parts.mask && parts.mask->enabled();
    // A hidden mask graphic is not drawn, but the clip below is still taken from it.
    if (!(masking && !parts.mask->showMaskGraphic)) {
        for (Graphic* graphic : parts.graphics) {
            if (graphic->IsActiveAndEnabled()) {
                graphic->Draw(context);
            }
        }
    }
    std::optional<Rect> clip = masking ? MaskRect(parts, context) : std::nullopt;
    // Pushed after the node's own graphics are drawn, so the mask applies to the children alone. A
    // mask with neither a graphic nor a rect source gives no clip, and the children draw
    // unclipped.
    if (clip) {
        context.list.PushClip(*clip);
    }
    for (size_t i = 0; i < node.childCount(); ++i) {
        Visit(node.GetChild(i), context);
    }
    if (clip) {
        context.list.PopClip();
    }
}

}  // namespace engine
