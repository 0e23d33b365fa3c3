#pragma once

#include "engine/ui/Renderer.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// One thing drawn in a frame, as a scene test asks about it.
struct DrawRecord {
    enum class Kind { Rect, Image, Text };
    Kind kind = Kind::Rect;
    Rect bounds;            // screen pixels, the axis-aligned box around it
    Color color;            // a shape's top-left colour; a text's own colour
    CornerColors colors;    // a shape's corners; a text's gradient
    std::string text;       // a text's visible characters, lines joined with "\n"
    Rect box;               // a text's own box on screen, which its lines should keep inside
    bool wordsCut = false;  // a text's word too long for its line was cut by characters
    float radius = 0;
    float outline = 0;
    float fillAmount = 1;
    DrawOrder order;
    std::optional<Rect> clip;
    bool visible = true;  // some of it lies on screen and inside its mask
};

// The headless renderer: draws nothing and keeps what each frame would have drawn. Texts are
// laid out by the caller with the real fonts (SDL_ttf needs no window), so bounds match the
// window's.
class RecordingRenderer : public Renderer {
  public:
    explicit RecordingRenderer(Vector2 size = {540, 960}) : size(size) {}

    Vector2 OutputSize() const override { return size; }
    void SetOutputSize(Vector2 newSize) { size = newSize; }
    void Draw(const DrawList& list, Color background) override;
    // Records one frame of the scene as the window would draw it (Screen takes this size).
    // Hook it after every frame: runner.OnAfterFrame.Add([&](int) { renderer.DrawScene(scene); }).
    void DrawScene(const Scene& scene);

    size_t FrameCount() const { return frameCount; }
    // The last frame's records (empty before the first frame).
    const std::vector<DrawRecord>& LastFrame() const;
    // A recent frame: 0 is the last, 1 the one before; up to KEPT_FRAMES back.
    const std::vector<DrawRecord>& FrameBack(size_t back) const;
    Color LastBackground() const { return background; }
    // The last frame's visible texts whose characters contain `part`, in drawing order.
    std::vector<const DrawRecord*> FindTexts(std::string_view part) const;

    static constexpr size_t KEPT_FRAMES = 16;

  private:
    Vector2 size;
    std::deque<std::vector<DrawRecord>> frames;
    size_t frameCount = 0;
    Color background;
};

}  // namespace engine
