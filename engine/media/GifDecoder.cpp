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
            const bool empty = at < bytes.size() && bytes[at] == 0;
            skipSubBlocks();
            if (empty) {  // giflib reads one more run of sub-blocks after an empty one
                skipSubBlocks();
            }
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

// The smallest rectangle holding both; an empty one adds nothing.
GifFrame::Rect Union(const GifFrame::Rect& a, const GifFrame::Rect& b) {
    if (a.width <= 0 || a.height <= 0) {
        return b;
    }
    if (b.width <= 0 || b.height <= 0) {
        return a;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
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

GifDecoder::GifDecoder(std::unique_ptr<File> file)
    : file(std::move(file)), canvas(this->file->gif->SWidth, this->file->gif->SHeight) {}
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
    return GifDecoder(std::move(file));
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
    const GifFrame::Rect area = Area(index);
    const GifFrame::Rect changed =
        index == 0 ? GifFrame::Rect{0, 0, gif->SWidth, gif->SHeight} : Union(disposed, area);
    std::vector<std::uint8_t> before;
    if (control.DisposalMode == DISPOSE_PREVIOUS) {
        before = canvas.Copy(area);
    }
    if (!Draw(index, control.TransparentColor, area)) {
        failed = true;
        LOG_WARNING(GifDecoder, "frame {} has no colour map", index);
        return std::nullopt;
    }
    GifFrame frame{gif->SWidth, gif->SHeight, canvas.Copy(changed), changed,
                   float(control.DelayTime) / 100.0f};
    Dispose(control.DisposalMode, area, before);
    return frame;
}

GifFrame::Rect GifDecoder::Area(int index) const {
    const GifFileType* gif = file->gif;
    const GifImageDesc& desc = gif->SavedImages[index].ImageDesc;
    const int left = std::clamp(desc.Left, 0, gif->SWidth);
    const int top = std::clamp(desc.Top, 0, gif->SHeight);
    return {left, top, std::clamp(desc.Left + desc.Width, 0, gif->SWidth) - left,
            std::clamp(desc.Top + desc.Height, 0, gif->SHeight) - top};
}

// Paints the part of one image that lies on the screen.
bool GifDecoder::Draw(int index, int transparent, const GifFrame::Rect& area) {
    GifFileType* gif = file->gif;
    const SavedImage& image = gif->SavedImages[index];
    const GifImageDesc& desc = image.ImageDesc;
    const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!colours) {
        return false;
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        const GifByteType* raster = image.RasterBits + size_t(y - desc.Top) * size_t(desc.Width);
        std::uint8_t* pixel = canvas.PixelAt(area.x, y);
        for (int x = area.x; x < area.x + area.width; ++x, pixel += 4) {
            const int colour = raster[x - desc.Left];
            // An index past the colour map is drawn as nothing rather than read out of bounds.
            if (colour == transparent || colour >= colours->ColorCount) {
                continue;
            }
            const GifColorType& rgb = colours->Colors[colour];
            pixel[0] = rgb.Red;
            pixel[1] = rgb.Green;
            pixel[2] = rgb.Blue;
            pixel[3] = 255;
        }
    }
    return true;
}

void GifDecoder::Dispose(int mode, const GifFrame::Rect& area,
                         std::span<const std::uint8_t> before) {
    disposed = {};
    if (mode == DISPOSE_PREVIOUS) {
        canvas.Paste(area, before);
        disposed = area;
    } else if (mode == DISPOSE_BACKGROUND) {
        // Cleared to transparent, as browsers do, rather than to the background colour.
        canvas.Clear(area);
        disposed = area;
    }
}

}  // namespace engine
