/*
 * Creates the copies once in Start, then in every LateUpdate gives them the text's current content
 * and look. Each copy is placed by going to screen space, adding its offset and coming back, so
 * the outline is measured in pixels and not in world units. Without a text on the node no copies
 * are made and drawing does nothing.
 */
#include "src/shell/TextOutline.h"

#include "engine/core/Node.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

namespace zorvane {

namespace {

// Around the clock from straight up.
constexpr engine::Vector2 OFFSETS[TextOutline::COPIES] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                                          {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

}  // namespace

void TextOutline::Start() {
    text = node().GetComponent<engine::Text>();
    if (!text) {
        return;
    }
    for (engine::Ref<engine::Text>& copy : copies) {
        copy = node().CreateChild("outline").AddComponent<engine::Text>();
    }
    Draw();
}

// With the default sizes and resolutionDependant set, a 1080 by 1920 screen gives 2 pixels; a side
// of exactly 1024 does not double.
float TextOutline::OffsetPixels() const {
    const bool large =
        engine::Screen::width > doubleResolution || engine::Screen::height > doubleResolution;
    return resolutionDependant && large ? pixelSize * 2 : pixelSize;
}

void TextOutline::Draw() {
    const engine::Camera* camera = engine::Camera::main();
    if (!text || !camera) {
        return;
    }
    // The depth in at.z is passed to the conversion back, which keeps the copies at the text's
    // distance from the camera.
    const engine::Vector3 at = camera->WorldToScreenPoint(node().position());
    const float s = OffsetPixels();
    engine::Color colour = outlineColor;
    // Squared so that the outline fades faster than the text: at a text alpha of 0.5 the copies
    // get 0.25. The alpha of outlineColor itself is replaced.
    colour.a = text->color.a * text->color.a;
    for (int i = 0; i < COPIES; ++i) {
        engine::Text* copy = copies[i].Get();
        if (!copy) {
            continue;
        }
        copy->text = text->text;
        copy->settings = text->settings;
        copy->size = text->size;
        copy->pivot = text->pivot;
        copy->color = colour;
        copy->sortingLayer = text->sortingLayer;
        copy->sortingOrder = text->sortingOrder - 1;
        const engine::Vector2 offset = OFFSETS[i] * s;
        // Screen y grows downwards.
        copy->node().SetPosition(
            camera->ScreenToWorldPoint({at.x + offset.x, at.y - offset.y, at.z}));
    }
}

}  // namespace zorvane
