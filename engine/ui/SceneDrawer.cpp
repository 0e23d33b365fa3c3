#include "engine/ui/SceneDrawer.h"

#include "engine/core/Scene.h"
#include "engine/ui/AlphaSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectSource.h"
#include "engine/ui/ShapeMesh.h"

namespace engine {

namespace {

// The mask's rectangle on screen, from the node's graphic or rect source.
std::optional<Rect> MaskRect(const Node& node, const DrawContext& context) {
    Rect local;
    if (const auto* graphic = node.GetComponent<Graphic>()) {
        local = graphic->DrawingRect();
    } else if (const auto* source = node.GetComponent<RectSource>()) {
        Rect r = source->LocalRect();
        local = {r.x, -(r.y + r.height), r.width, r.height};
    } else {
        return std::nullopt;
    }
    return ShapeMesh::Quad(Graphic::ToScreen(node, context), local, {}).Bounds();
}

}  // namespace

Color SceneDrawer::Collect(const Scene& scene, Vector2 screen, DrawList& list) {
    Camera* camera = Camera::main();
    DrawContext context{list, screen, camera ? camera->View(screen) : Affine2D{}, nullptr, {},
                        1,    0};
    for (Node* root : scene.Roots()) {
        Visit(*root, context);
    }
    list.Sort();
    return camera ? camera->backgroundColor : Color::Black();
}

void SceneDrawer::Visit(Node& node, DrawContext context) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        context.canvas = canvas;
        context.order = canvas->Order();
        if (canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
            context.worldToScreen =
                canvas->ToScreen(context.screen) * Affine2D::Project(node.LocalToWorld().Inverse());
        }
    }
    for (size_t i = 0; i < node.componentCount(); ++i) {
        if (const auto* source = dynamic_cast<const AlphaSource*>(&node.GetComponentAt(i))) {
            context.alpha *= source->Alpha();
        }
    }
    auto* mask = node.GetComponent<Mask>();
    bool masking = mask && mask->enabled();
    for (size_t i = 0; i < node.componentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&node.GetComponentAt(i));
        if (graphic && graphic->IsActiveAndEnabled() && !(masking && !mask->showMaskGraphic)) {
            graphic->Draw(context);
        }
    }
    std::optional<Rect> clip = masking ? MaskRect(node, context) : std::nullopt;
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
