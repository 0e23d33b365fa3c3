/*
 * Converts each draw command into a plain DrawRecord and keeps the records of recent frames,
 * newest first, for queries. DrawScene collects a scene into a list and passes it to Draw, which
 * can also be called directly with a finished list. The queries return references and pointers
 * into the stored frames, so a result must not be used once its frame has been dropped.
 */
#include "engine/backend/headless/RecordingRenderer.h"

#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ShapeMesh.h"

namespace engine {

namespace {

// Needs a shared area above zero: on a 540 wide screen, a box starting at x = 540 only touches the
// edge and counts as hidden.
bool IsVisible(const Rect& bounds, const std::optional<Rect>& clip, Vector2 screen) {
    Rect area{0, 0, screen.x, screen.y};
    if (clip) {
        area = area.Intersect(*clip);
    }
    Rect hit = area.Intersect(bounds);
    return hit.width > 0 && hit.height > 0;
}

DrawRecord Record(const ShapeCommand& shape) {
    DrawRecord r;
    r.kind = shape.texture ? DrawRecord::Kind::Image : DrawRecord::Kind::Rect;
    r.bounds = ShapeMesh::Bounds(shape.transform, shape.rect);  // the whole box
    r.color = shape.colors.topLeft;
    r.colors = shape.colors;
    r.radius = shape.radius;
    r.outline = shape.outline;
    r.fillAmount = shape.fillAmount;
    return r;
}

DrawRecord Record(const TextCommand& text) {
    DrawRecord r;
    r.kind = DrawRecord::Kind::Text;
    r.color = text.color;
    r.colors = text.gradient;
    // Without a layout the text and bounds stay empty, which makes Draw mark the record invisible.
    if (text.layout) {
        r.text = text.layout->PlainText();
        r.bounds = ShapeMesh::Bounds(text.transform, text.layout->bounds);
        r.box = ShapeMesh::Bounds(text.transform, {0, 0, text.layout->box.x, text.layout->box.y});
        r.wordsCut = text.layout->wordsCut;
    }
    return r;
}

}  // namespace

void RecordingRenderer::Draw(const DrawList& list, Color clear) {
    background = clear;
    std::vector<DrawRecord> records;
    records.reserve(list.Size());
    for (const DrawCommand& command : list.Commands()) {
        DrawRecord r = std::visit([](const auto& item) { return Record(item); }, command.item);
        r.order = command.order;
        r.clip = command.clip;
        // Only position, mask and, for a text, having characters count here; a fully transparent
        // item is still recorded as visible.
        r.visible = IsVisible(r.bounds, r.clip, size) &&
                    (r.kind != DrawRecord::Kind::Text || !r.text.empty());
        records.push_back(std::move(r));
    }
    // Pushing at the front makes the index equal to the number of frames back. It leaves
    // references to older frames valid, so a frame's records live until the 16th Draw after it.
    frames.push_front(std::move(records));
    if (frames.size() > KEPT_FRAMES) {
        frames.pop_back();
    }
    ++frameCount;
}

void RecordingRenderer::DrawScene(const Scene& scene) {
    // Set before collecting, so that code reading Screen meanwhile sees the size being recorded.
    Screen::width = static_cast<int>(size.x);
    Screen::height = static_cast<int>(size.y);
    DrawList list;
    Color clear = SceneDrawer::Collect(scene, size, list);
    Draw(list, clear);
}

const std::vector<DrawRecord>& RecordingRenderer::LastFrame() const {
    return FrameBack(0);
}

const std::vector<DrawRecord>& RecordingRenderer::FrameBack(size_t back) const {
    // A lasting empty list, so that asking too far back still returns a valid reference.
    static const std::vector<DrawRecord> none;
    return back < frames.size() ? frames[back] : none;
}

std::vector<const DrawRecord*> RecordingRenderer::FindTexts(std::string_view part) const {
    std::vector<const DrawRecord*> found;
    for (const DrawRecord& r : LastFrame()) {
        if (r.kind == DrawRecord::Kind::Text && r.visible &&
            r.text.find(part) != std::string::npos) {
            found.push_back(&r);
        }
    }
    return found;
}

}  // namespace engine
