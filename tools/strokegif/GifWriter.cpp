/*
 * Writes a GIF into a string by giving giflib an output callback. Encode opens the file, writes
 * the screen with its colour table and the loop block, then one image per frame, each compared
 * with the frame before it. The first failing step stops the work and sets the error text. Later
 * frames build on the picture already shown, so their order matters.
 */
#include "tools/strokegif/GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace zorvane::strokegif {
namespace {

struct Rectangle {
    int left;
    int top;
    int width;
    int height;
};

// The smallest rectangle holding every pixel that differs; one pixel when none does.
Rectangle ChangedRectangle(int size, const std::vector<std::uint8_t>& before,
                           const std::vector<std::uint8_t>& after) {
    int left = size, top = size, right = -1, bottom = -1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const size_t at = size_t(y) * size + x;
            if (before[at] != after[at]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // An image needs at least one pixel, so an unchanged frame still gets written and keeps its
    // display time. Changes at (3, 5) and (7, 6) give left 3, top 5, width 5 and height 2.
    return right < 0 ? Rectangle{0, 0, 1, 1}
                     : Rectangle{left, top, right - left + 1, bottom - top + 1};
}

// The output callback: UserData is the string passed to EGifOpen, and giflib takes a returned
// count other than the one asked for as a write error.
int Append(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(bytes), size_t(count));
    return count;
}

// Closes the file when Encode leaves early; the normal end closes it directly to see the result.
struct Closer {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};

bool PutLoop(GifFileType* gif) {
    static const GifByteType application[] = "NETSCAPE2.0";
    static const GifByteType forever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, forever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutFrame(GifFileType* gif, int size, const GifWriter::Frame& frame,
              const std::vector<std::uint8_t>* before, std::uint8_t transparent) {
    // Leaving the old picture in place is what lets transparent pixels show it. The first frame
    // has nothing beneath it, so it declares no transparent entry.
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, frame.centiseconds,
                                 before ? int(transparent) : NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    const Rectangle r =
        before ? ChangedRectangle(size, *before, frame.indices) : Rectangle{0, 0, size, size};
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK ||
        EGifPutImageDesc(gif, r.left, r.top, r.width, r.height, false, nullptr) != GIF_OK) {
        return false;
    }
    std::vector<GifPixelType> line(size_t(r.width));
    for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x) {
            const size_t at = size_t(y) * size + x;
            const bool unchanged = before && (*before)[at] == frame.indices[at];
            // A changed pixel must not itself use the transparent index, or the old colour would
            // show through.
            line[size_t(x - r.left)] = unchanged ? transparent : frame.indices[at];
        }
        if (EGifPutLine(gif, line.data(), r.width) != GIF_OK) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> GifWriter::Encode(int size, const std::vector<std::uint8_t>& colours,
                                             std::uint8_t transparent,
                                             const std::vector<Frame>& frames, std::string& error) {
    // Declared before gif and so destroyed after it, because closing on an early return can still
    // append to this string.
    std::string bytes;
    int code = 0;
    std::unique_ptr<GifFileType, Closer> gif(EGifOpen(&bytes, &Append, &code));
    const int count = int(colours.size() / 3);
    // GifMakeMapObject returns null when count is not a power of two, which ends in the error
    // below.
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(
        gif ? GifMakeMapObject(count, reinterpret_cast<const GifColorType*>(colours.data()))
            : nullptr,
        &GifFreeMapObject);
    if (!gif || !map) {
        error = "giflib cannot start a file";
        return std::nullopt;
    }
    EGifSetGifVersion(gif.get(), true);
    bool ok = EGifPutScreenDesc(gif.get(), size, size, map->BitsPerPixel, 0, map.get()) == GIF_OK &&
              PutLoop(gif.get());
    for (size_t i = 0; ok && i < frames.size(); ++i) {
        ok = PutFrame(gif.get(), size, frames[i], i > 0 ? &frames[i - 1].indices : nullptr,
                      transparent);
    }
    if (!ok) {
        error = GifErrorString(gif->Error) ? GifErrorString(gif->Error) : "giflib failed";
        return std::nullopt;
    }
    int closeError = 0;
    // release keeps Closer from closing a second time. The close writes the end of the file, so
    // bytes is complete only after it.
    if (EGifCloseFile(gif.release(), &closeError) != GIF_OK) {
        error = "giflib cannot end the file";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace zorvane::strokegif
