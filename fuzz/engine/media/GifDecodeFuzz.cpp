#include "engine/media/GifDecoder.h"

#include <cstdlib>

// Any bytes either fail or give at most FrameCount whole frames of the screen's size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<engine::GifDecoder> decoder = engine::GifDecoder::Open({data, size});
    if (!decoder) {
        return 0;
    }
    int frames = 0;
    while (std::optional<engine::GifFrame> frame = decoder->Next()) {
        if (frame->pixels.size() != size_t(frame->width) * size_t(frame->height) * 4 ||
            ++frames > decoder->FrameCount()) {
            std::abort();
        }
    }
    return 0;
}
