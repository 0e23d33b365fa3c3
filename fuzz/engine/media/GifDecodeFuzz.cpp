#include "engine/media/GifDecoder.h"

#include <cstdlib>

namespace {

bool OnScreen(const engine::GifFrame& frame) {
    const engine::GifFrame::Rect& r = frame.rect;
    return r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.x + r.width <= frame.width &&
           r.y + r.height <= frame.height &&
           frame.pixels.size() == size_t(r.width) * size_t(r.height) * 4;
}

}  // namespace

// Any bytes either fail or give at most FrameCount frames, each a rectangle on the screen, the
// first the whole screen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<engine::GifDecoder> decoder = engine::GifDecoder::Open({data, size});
    if (!decoder) {
        return 0;
    }
    int frames = 0;
    while (std::optional<engine::GifFrame> frame = decoder->Next()) {
        const bool whole = frame->rect == engine::GifFrame::Rect{0, 0, frame->width, frame->height};
        if (!OnScreen(*frame) || (frames == 0 && !whole) || ++frames > decoder->FrameCount()) {
            std::abort();
        }
    }
    return 0;
}
