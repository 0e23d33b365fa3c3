#include "engine/media/GifDecoder.h"

#include "engine/core/Log.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Downloaded files are outside input: refuse pictures that would take unreasonable memory.
constexpr int kMaxSide = 4096;
constexpr size_t kMaxDecodedBytes = size_t(256) << 20;

struct Cursor {
    std::span<const std::uint8_t> bytes;
    size_t at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int wanted) {
    Cursor& cursor = *static_cast<Cursor*>(gif->UserData);
    const size_t count = std::min(size_t(std::max(wanted, 0)), cursor.bytes.size() - cursor.at);
    if (count > 0) {  // an empty span may have no data pointer at all
        std::memcpy(out, cursor.bytes.data() + cursor.at, count);
    }
    cursor.at += count;
    return int(count);
}

size_t ColourTableBytes(std::uint8_t packed) {
    return packed & 0x80 ? size_t(3) << ((packed & 7) + 1) : 0;
}

// DGifSlurp allocates every picture at the size its descriptor states before any check of ours
// runs, so the descriptors are read first. Only the block structure is followed; a file that
// breaks it is left for giflib to refuse.
bool PicturesFit(std::span<const std::uint8_t> bytes) {
    constexpr size_t kScreenEnd = 13;  // signature and screen descriptor
    if (bytes.size() < kScreenEnd) {
        return true;
    }
    size_t at = kScreenEnd + ColourTableBytes(bytes[10]);
    const auto skipSubBlocks = [&] {
        while (at < bytes.size() && bytes[at] != 0) {
            at += size_t(bytes[at]) + 1;
        }
        ++at;
    };
    size_t pixels = 0;
    while (at < bytes.size()) {
        if (bytes[at] == 0x21) {  // extension: label, then sub-blocks
            at += 2;
            skipSubBlocks();
        } else if (bytes[at] == 0x2C && at + 10 <= bytes.size()) {
            const size_t width = bytes[at + 5] | bytes[at + 6] << 8;
            const size_t height = bytes[at + 7] | bytes[at + 8] << 8;
            pixels += width * height;
            if (width > kMaxSide || height > kMaxSide || pixels > kMaxDecodedBytes) {
                return false;
            }
            at += 10 + ColourTableBytes(bytes[at + 9]) + 1;  // and the LZW code size
            skipSubBlocks();
        } else {
            return true;  // the trailer, or something giflib will refuse
        }
    }
    return true;
}

// giflib has no text for some codes.
const char* ErrorText(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "unknown error";
}

GraphicsControlBlock ControlOf(GifFileType* gif, int index) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    DGifSavedExtensionToGCB(gif, index, &control);  // leaves the defaults when there is none
    return control;
}

}  // namespace

struct GifDecoder::File {
    GifFileType* gif = nullptr;
    ~File() {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};

GifDecoder::GifDecoder(std::unique_ptr<File> file) : file(std::move(file)) {}
GifDecoder::GifDecoder(GifDecoder&&) noexcept = default;
GifDecoder& GifDecoder::operator=(GifDecoder&&) noexcept = default;
GifDecoder::~GifDecoder() = default;

std::optional<GifDecoder> GifDecoder::Open(std::span<const std::uint8_t> bytes) {
    if (!PicturesFit(bytes)) {
        LOG_WARNING(GifDecoder, "refused a GIF with pictures too large to decode");
        return std::nullopt;
    }
    Cursor cursor{bytes};
    int error = 0;
    auto file = std::make_unique<File>();
    file->gif = DGifOpen(&cursor, &ReadBytes, &error);
    if (!file->gif) {
        LOG_WARNING(GifDecoder, "not a GIF: {}", ErrorText(error));
        return std::nullopt;
    }
    GifFileType* gif = file->gif;
    if (DGifSlurp(gif) != GIF_OK) {
        LOG_WARNING(GifDecoder, "damaged GIF: {}", ErrorText(gif->Error));
        return std::nullopt;
    }
    gif->UserData = nullptr;  // the cursor dies with this call; everything has been read
    const size_t frameBytes =
        size_t(std::max(gif->SWidth, 0)) * size_t(std::max(gif->SHeight, 0)) * 4;
    if (gif->ImageCount < 1 || frameBytes == 0 || gif->SWidth > kMaxSide ||
        gif->SHeight > kMaxSide || frameBytes * size_t(gif->ImageCount) > kMaxDecodedBytes) {
        LOG_WARNING(GifDecoder, "refused a GIF of {} frames of {}x{}", gif->ImageCount, gif->SWidth,
                    gif->SHeight);
        return std::nullopt;
    }
    GifDecoder decoder(std::move(file));
    decoder.canvas.assign(frameBytes, 0);
    return decoder;
}

int GifDecoder::FrameCount() const {
    return file->gif->ImageCount;
}

std::optional<GifFrame> GifDecoder::Next() {
    GifFileType* gif = file->gif;
    if (failed || next >= gif->ImageCount) {
        return std::nullopt;
    }
    const int index = next++;
    const GraphicsControlBlock control = ControlOf(gif, index);
    std::vector<std::uint8_t> before;
    if (control.DisposalMode == DISPOSE_PREVIOUS) {
        before = canvas;
    }
    if (!Draw(index, control.TransparentColor)) {
        failed = true;
        LOG_WARNING(GifDecoder, "frame {} has no colour map", index);
        return std::nullopt;
    }
    GifFrame frame{gif->SWidth,
                   gif->SHeight,
                   canvas,
                   {0, 0, gif->SWidth, gif->SHeight},
                   float(control.DelayTime) / 100.0f};
    if (control.DisposalMode == DISPOSE_PREVIOUS) {
        canvas = std::move(before);
    } else if (control.DisposalMode == DISPOSE_BACKGROUND) {
        // Cleared to transparent, as browsers do, rather than to the background colour.
        const GifImageDesc& desc = gif->SavedImages[index].ImageDesc;
        const int left = std::clamp(desc.Left, 0, gif->SWidth);
        const int right = std::clamp(desc.Left + desc.Width, 0, gif->SWidth);
        for (int y = std::max(desc.Top, 0); y < std::min(desc.Top + desc.Height, gif->SHeight);
             ++y) {
            std::fill_n(canvas.begin() + (size_t(y) * gif->SWidth + left) * 4, (right - left) * 4,
                        0);
        }
    }
    return frame;
}

// Paints one image onto the canvas; parts outside the canvas are cut off.
bool GifDecoder::Draw(int index, int transparent) {
    GifFileType* gif = file->gif;
    const SavedImage& image = gif->SavedImages[index];
    const GifImageDesc& desc = image.ImageDesc;
    const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!colours) {
        return false;
    }
    for (int row = 0; row < desc.Height; ++row) {
        const int y = desc.Top + row;
        if (y < 0 || y >= gif->SHeight) {
            continue;
        }
        for (int column = 0; column < desc.Width; ++column) {
            const int x = desc.Left + column;
            const int colour = image.RasterBits[size_t(row) * desc.Width + column];
            // An index past the colour map is drawn as nothing rather than read out of bounds.
            if (x < 0 || x >= gif->SWidth || colour == transparent ||
                colour >= colours->ColorCount) {
                continue;
            }
            const GifColorType& rgb = colours->Colors[colour];
            std::uint8_t* pixel = &canvas[(size_t(y) * gif->SWidth + x) * 4];
            pixel[0] = rgb.Red;
            pixel[1] = rgb.Green;
            pixel[2] = rgb.Blue;
            pixel[3] = 255;
        }
    }
    return true;
}

}  // namespace engine
