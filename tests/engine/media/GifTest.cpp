/*
 * Writes small GIFs in memory with giflib's encoder, then checks what the decoder and the loader
 * make of them. A decoded frame carries the rectangle that changed and its RGBA pixels, so the
 * tests paste frames one after another onto a canvas and compare the pictures that result. The
 * loader tests feed the same kind of bytes through the immediate and the worker path. A worker's
 * results arrive through the main-thread queue, so those tests call Adopt first and see nothing
 * until they call Drain.
 */
#include "engine/core/MainThread.h"
#include "engine/media/GifCanvas.h"
#include "engine/media/GifDecoder.h"
#include "engine/media/GifFrames.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

namespace {

using engine::GifFrame;
using engine::GifFrames;
using LoadState = GifFrames::LoadState;
using Rgba = std::array<std::uint8_t, 4>;

// --- Writing test files with giflib's encoder ----------------------------------------------

struct Picture {
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    // One colour index per pixel, row by row. EncodeGif slices rows out of it without a bounds
    // check, so it needs at least width * height entries.
    std::vector<GifPixelType> indices;
    std::vector<GifColorType> localColours;  // empty: the global map
    int disposal = DISPOSE_DO_NOT;
    // Colour index whose pixels leave the picture below visible.
    int transparent = NO_TRANSPARENT_COLOR;
    // Hundredths of a second, the format's unit: 10 is decoded as 0.1 s.
    int delayCs = 0;
};

// Output callback for giflib, which finds the target vector through UserData. Returning the full
// count reports success; a smaller number would count as a write error.
int WriteBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out.insert(out.end(), bytes, bytes + count);
    return count;
}

// The caller frees the result. giflib makes maps only for power-of-two sizes, so a list of three
// colours would come back as null, just like an empty one.
ColorMapObject* MapOf(const std::vector<GifColorType>& colours) {
    return colours.empty() ? nullptr : GifMakeMapObject(int(colours.size()), colours.data());
}

// Interlaced pictures are written in the order of the four passes, as the format stores them.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    // For height 10 the passes give 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. A plain picture
    // makes a single pass with step 1.
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < (interlaced ? 4 : 1); ++pass) {
        for (int y = interlaced ? starts[pass] : 0; y < height; y += interlaced ? steps[pass] : 1) {
            rows.push_back(y);
        }
    }
    return rows;
}

// Returns the bytes of a complete GIF. The giflib calls follow the order of the format: screen,
// then for each picture its control extension, its descriptor and its rows, and last the close.
std::vector<std::uint8_t> EncodeGif(int width, int height, const std::vector<GifColorType>& global,
                                    const std::vector<Picture>& pictures, bool interlaced = false) {
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, &WriteBytes, &error);
    ColorMapObject* globalMap = MapOf(global);
    // Selects GIF89a, the version that has the graphics control extension written for each picture
    // below.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, globalMap);
    for (const Picture& picture : pictures) {
        GraphicsControlBlock control{picture.disposal, false, picture.delayCs, picture.transparent};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        // The control block applies to the picture that follows it, so it has to be written before
        // that picture's descriptor.
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        ColorMapObject* local = MapOf(picture.localColours);
        if (!local && gif->Image.ColorMap) {
            // giflib 5.2 forgets the previous picture's map here without freeing it.
            GifFreeMapObject(gif->Image.ColorMap);
            gif->Image.ColorMap = nullptr;
        }
        EGifPutImageDesc(gif, picture.left, picture.top, picture.width, picture.height, interlaced,
                         local);
        std::vector<GifPixelType> row;
        for (const int y : RowOrder(picture.height, interlaced)) {
            // EGifPutLine takes a writable pointer, so the row is copied out and the const picture
            // stays untouched.
            row.assign(picture.indices.begin() + y * picture.width,
                       picture.indices.begin() + (y + 1) * picture.width);
            EGifPutLine(gif, row.data(), picture.width);
        }
        // giflib keeps its own copy of a map it is handed, so the one made here is still ours to
        // free. The same holds for the global map after the close.
        GifFreeMapObject(local);
    }
    // Closing writes the file's trailer through the callback, so the vector is complete only after
    // this call.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(globalMap);
    return out;
}

const GifColorType kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};
const GifColorType kBlack{0, 0, 0}, kYellow{255, 255, 0};

// Four frames on a 4×4 screen, optimised the way encoders do it:
// 0: all red (kept); 1: a 2×2 patch at (1,1) from a local map, its corners yellow and the rest
//    transparent, then restored to what was before; 2: one blue pixel at (3,3), then cleared;
// 3: one green pixel at (0,0).
std::vector<std::uint8_t> OptimisedAnimation() {
    // With this global map index 0 is red, 1 green and 2 blue. The patch has a map of its own in
    // which index 0 is the transparent one, so its black entry should never show up in a picture.
    return EncodeGif(4, 4, {kRed, kGreen, kBlue, kWhite},
                     {
                         {0,
                          0,
                          4,
                          4,
                          std::vector<GifPixelType>(16, 0),
                          {},
                          DISPOSE_DO_NOT,
                          NO_TRANSPARENT_COLOR,
                          10},
                         {1, 1, 2, 2, {1, 0, 0, 1}, {kBlack, kYellow}, DISPOSE_PREVIOUS, 0, 20},
                         {3, 3, 1, 1, {2}, {}, DISPOSE_BACKGROUND, NO_TRANSPARENT_COLOR, 5},
                         {0, 0, 1, 1, {1}, {}, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, 0},
                     });
}

constexpr Rgba kRedPixel{255, 0, 0, 255}, kYellowPixel{255, 255, 0, 255};
constexpr Rgba kBluePixel{0, 0, 255, 255}, kGreenPixel{0, 255, 0, 255}, kClear{0, 0, 0, 0};

// Stops at the first empty result, whatever the reason, and returns an empty list if the file does
// not open. Callers therefore assert the number of frames before they index into them.
std::vector<GifFrame> DecodeAll(const std::vector<std::uint8_t>& bytes) {
    std::vector<GifFrame> frames;
    auto decoder = engine::GifDecoder::Open(bytes);
    EXPECT_TRUE(decoder);
    while (decoder) {
        std::optional<GifFrame> frame = decoder->Next();
        if (!frame) {
            break;
        }
        frames.push_back(std::move(*frame));
    }
    return frames;
}

// The whole picture after each frame, painting the frames in the order given over one screen.
std::vector<engine::GifCanvas> Play(const std::vector<GifFrame>& frames,
                                    const std::vector<int>& order) {
    std::vector<engine::GifCanvas> pictures;
    // The first frame gives the screen size, and at() throws if there are no frames. The order may
    // name a frame more than once, which is how a loop is replayed.
    engine::GifCanvas screen(frames.at(0).width, frames.at(0).height);
    for (const int index : order) {
        const GifFrame& frame = frames.at(size_t(index));
        // Pixels are packed to the frame's own rectangle, four bytes each: a 2×2 patch on a 4×4
        // screen has 16 bytes, not 64.
        EXPECT_EQ(frame.pixels.size(), size_t(frame.rect.width) * size_t(frame.rect.height) * 4);
        screen.Paste(frame.rect, frame.pixels);
        // Stores a copy, so pictures[n] keeps the screen as it was after step n while later frames
        // are pasted on.
        pictures.push_back(screen);
    }
    return pictures;
}

std::vector<engine::GifCanvas> Play(const std::vector<GifFrame>& frames) {
    std::vector<int> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    return Play(frames, order);
}

Rgba Pixel(engine::GifCanvas& picture, int x, int y) {
    const std::uint8_t* pixel = picture.PixelAt(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(GifDecoderTest, GivesWhatEachOptimisedFrameChangesOverThePictureBefore) {
    // The four frames cover the three disposal modes. A disposal takes effect when the next frame
    // is made, so its result is checked one frame later than the picture it belongs to.
    const std::vector<GifFrame> frames = DecodeAll(OptimisedAnimation());
    ASSERT_EQ(frames.size(), 4u);
    for (const GifFrame& frame : frames) {
        EXPECT_EQ(frame.width, 4);
        EXPECT_EQ(frame.height, 4);
    }
    EXPECT_FLOAT_EQ(frames[0].delay, 0.1f);
    EXPECT_FLOAT_EQ(frames[1].delay, 0.2f);
    EXPECT_FLOAT_EQ(frames[3].delay, 0.0f);
    // A frame changes its own picture and whatever the disposal of the one before took away.
    EXPECT_EQ(frames[0].rect, (GifFrame::Rect{0, 0, 4, 4}));
    EXPECT_EQ(frames[1].rect, (GifFrame::Rect{1, 1, 2, 2}));
    // The patch covers 1 to 2 on both axes and the new pixel sits at 3, so the joint box runs from
    // 1 to 3: three wide, three high.
    EXPECT_EQ(frames[2].rect, (GifFrame::Rect{1, 1, 3, 3})) << "the restored patch and the pixel";
    // The corners (3,3) and (0,0) both change, and one rectangle around them is the whole screen,
    // though just two pixels differ.
    EXPECT_EQ(frames[3].rect, (GifFrame::Rect{0, 0, 4, 4})) << "the cleared pixel and (0,0)";

    std::vector<engine::GifCanvas> pictures = Play(frames);
    struct Case {
        int frame, x, y;
        Rgba expected;
        const char* why;
    };
    // Pixel (3,3) shows the whole chain: red in frame 0, blue in frame 2, transparent in frame 3
    // once the background disposal has run.
    const Case cases[] = {
        {0, 3, 3, kRedPixel, "first frame fills the screen"},
        {1, 1, 1, kYellowPixel, "patch drawn at its offset from the local map"},
        {1, 2, 2, kYellowPixel, "patch's last pixel"},
        {1, 2, 1, kRedPixel, "transparent patch pixel shows the frame below"},
        {1, 0, 0, kRedPixel, "outside the patch stays"},
        {2, 1, 1, kRedPixel, "restore-to-previous took the patch away"},
        {2, 3, 3, kBluePixel, "global map again after a local one"},
        {3, 3, 3, kClear, "background disposal cleared to transparent"},
        {3, 0, 0, kGreenPixel, "last frame drawn"},
        {3, 2, 2, kRedPixel, "untouched area carried through every frame"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pixel(pictures[size_t(c.frame)], c.x, c.y), c.expected) << c.why;
    }
}

// The loop plays the first frame again over the last one's picture.
TEST(GifDecoderTest, TheFirstFrameCoversTheWholeScreenSoTheLoopStartsAfresh) {
    const std::vector<GifFrame> frames =
        DecodeAll(EncodeGif(3, 1, {kRed, kBlue},
                            {{0, 0, 1, 1, {0}, {}, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, 0},
                             {2, 0, 1, 1, {1}, {}, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, 0}}));
    ASSERT_EQ(frames.size(), 2u);
    // The encoded picture is a single pixel, yet the frame spans the 3×1 screen: the two pixels it
    // does not paint have to be carried as transparent ones.
    EXPECT_EQ(frames[0].rect, (GifFrame::Rect{0, 0, 3, 1}));
    EXPECT_EQ(frames[1].rect, (GifFrame::Rect{2, 0, 1, 1}));
    // Frame 0 is pasted a second time over the blue pixel at (2,0). The picture matches the first
    // one only if Paste overwrites with transparent pixels instead of blending them.
    std::vector<engine::GifCanvas> pictures = Play(frames, {0, 1, 0});
    EXPECT_EQ(Pixel(pictures[1], 2, 0), kBluePixel);
    EXPECT_EQ(pictures[2].Bytes(), pictures[0].Bytes());
    EXPECT_EQ(Pixel(pictures[2], 2, 0), kClear);
}

TEST(GifDecoderTest, PicturesReachingPastTheScreenAreCut) {
    // The first picture starts at (1,1) on a 2×2 screen, so one of its four pixels is visible. The
    // second starts at x = 1 and is three wide, so one column is left of it.
    const std::vector<GifFrame> frames = DecodeAll(
        EncodeGif(2, 2, {kRed, kGreen},
                  {{1, 1, 2, 2, {1, 1, 1, 1}, {}, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, 0},
                   {1, 0, 3, 1, {0, 0, 0}, {}, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, 0}}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].rect, (GifFrame::Rect{1, 0, 1, 1}));
    std::vector<engine::GifCanvas> pictures = Play(frames);
    EXPECT_EQ(Pixel(pictures[0], 1, 1), kGreenPixel);
    EXPECT_EQ(Pixel(pictures[0], 0, 0), kClear);
    EXPECT_EQ(Pixel(pictures[1], 1, 0), kRedPixel);
}

// Rows stored in the four passes of an interlaced picture land in their own places.
TEST(GifDecoderTest, InterlacedPicturesComeOutRowByRowInPlace) {
    std::vector<GifPixelType> rows(10);
    for (size_t y = 0; y < rows.size(); ++y) {
        // Neighbouring rows get different colours, so a row in the wrong place shows. Row 8 is
        // stored second and is red; left at y = 1 it would stand where green is expected.
        rows[y] = GifPixelType(y % 4);
    }
    const std::vector<GifFrame> frames = DecodeAll(
        EncodeGif(1, 10, {kRed, kGreen, kBlue, kWhite},
                  {{0, 0, 1, 10, rows, {}, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, 0}}, true));
    ASSERT_EQ(frames.size(), 1u);
    std::vector<engine::GifCanvas> pictures = Play(frames);
    const Rgba colours[] = {kRedPixel, kGreenPixel, kBluePixel, {255, 255, 255, 255}};
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(Pixel(pictures[0], 0, y), colours[y % 4]) << y;
    }
}

TEST(GifDecoderTest, RefusesBrokenAndOversizedFiles) {
    std::vector<std::uint8_t> truncated = OptimisedAnimation();
    truncated.resize(truncated.size() / 2);
    // The picture itself is one pixel, so the refusal has to come from the size of the screen.
    const std::vector<std::uint8_t> huge =
        EncodeGif(5000, 5000, {kRed, kGreen}, {{0, 0, 1, 1, {0}, {}, DISPOSE_DO_NOT, -1, 0}});
    // The reverse case: a tiny screen whose picture descriptor asks for a very wide row.
    const std::vector<std::uint8_t> widePicture =
        EncodeGif(2, 2, {kRed, kGreen},
                  {{0, 0, 4097, 1, std::vector<GifPixelType>(4097, 0), {}, DISPOSE_DO_NOT, -1, 0}});
    // giflib reads on past an empty extension: the picture behind must be found all the same.
    std::vector<std::uint8_t> hiddenPicture = widePicture;
    // The header takes 6 bytes of signature and 7 of screen descriptor, then come two colours of 3
    // bytes: offset 19, where the first block starts. The sum holds only for a global map of two
    // colours.
    const size_t afterColours = 13 + 2 * 3;
    // An extension introducer, a label and a zero block length, followed by one more zero byte.
    hiddenPicture.insert(hiddenPicture.begin() + afterColours, {0x21, 0x04, 0x00, 0x00});
    // Neither a global nor a local map is written, so the picture's indices have no colours to
    // refer to.
    const std::vector<std::uint8_t> noColours =
        EncodeGif(1, 1, {}, {{0, 0, 1, 1, {0}, {}, DISPOSE_DO_NOT, -1, 0}});
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"not a GIF", {'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"cut in half", truncated},
        {"5000×5000 screen", huge},
        {"4097-wide picture on a 2×2 screen", widePicture},
        {"the same behind an empty extension", hiddenPicture},
        {"no colour map at all", noColours},
    };
    for (const auto& [name, bytes] : cases) {
        GifFrames frames;
        // Load finishes before it returns, so the state can be checked without draining. A new
        // object per case keeps one result from hiding the next.
        frames.Load(bytes);
        EXPECT_EQ(frames.State(), LoadState::Failed) << name;
    }
}

// --- Loading --------------------------------------------------------------------------------

// Drains the main-thread queue until the load settles (or two seconds pass).
void DrainUntilSettled(const GifFrames& frames) {
    // Running out of time is not reported here. The state is then still InProgress, and the
    // caller's own check on it fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (frames.State() == LoadState::InProgress && std::chrono::steady_clock::now() < deadline) {
        // The worker's results are taken over on this thread, inside Drain. Without this call the
        // loop would wait out the full two seconds.
        engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(GifFramesTest, LoadsAtOnceOrOnAWorkerWithTheSameFrames) {
    engine::MainThread::Adopt();
    GifFrames now;
    EXPECT_EQ(now.State(), LoadState::Idle);
    now.Load(OptimisedAnimation());
    ASSERT_EQ(now.State(), LoadState::Succeeded);
    EXPECT_EQ(now.FrameCount(), 4);
    EXPECT_EQ(now.DecodedCount(), 4);
    // Valid indices run from 0 to 3; one past the end and a negative index both give null instead
    // of failing.
    EXPECT_EQ(now.Frame(4), nullptr);
    EXPECT_EQ(now.Frame(-1), nullptr);

    GifFrames later;
    later.LoadAsync(OptimisedAnimation());
    EXPECT_EQ(later.State(), LoadState::InProgress);
    // Holds even if the worker has already finished, because this thread has not drained the queue
    // since LoadAsync.
    EXPECT_EQ(later.DecodedCount(), 0) << "nothing arrives before the main thread takes it";
    DrainUntilSettled(later);
    ASSERT_EQ(later.State(), LoadState::Succeeded);
    // Has to be an ASSERT: the loop dereferences Frame(i), which is null for an index out of
    // range.
    ASSERT_EQ(later.DecodedCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(later.Frame(i)->pixels, now.Frame(i)->pixels) << i;
        EXPECT_EQ(later.Frame(i)->delay, now.Frame(i)->delay) << i;
    }
}

TEST(GifFramesTest, AWorkerThatFailsReportsFailure) {
    engine::MainThread::Adopt();
    GifFrames frames;
    // Just the six signature bytes: it looks like a GIF but ends before the screen descriptor. The
    // failure too is reported through the queue, hence the drain.
    frames.LoadAsync({'G', 'I', 'F', '8', '9', 'a'});
    DrainUntilSettled(frames);
    EXPECT_EQ(frames.State(), LoadState::Failed);
    EXPECT_EQ(frames.DecodedCount(), 0);
}

TEST(GifFramesTest, DisposeDropsFramesAndWhatWasStillInFlight) {
    engine::MainThread::Adopt();
    // Sixty frames of 64 × 64 pixels give the worker enough to do that Dispose is likely to catch
    // it in the middle.
    std::vector<Picture> many(60, Picture{0,
                                          0,
                                          64,
                                          64,
                                          std::vector<GifPixelType>(64 * 64, 1),
                                          {},
                                          DISPOSE_DO_NOT,
                                          NO_TRANSPARENT_COLOR,
                                          4});
    const std::vector<std::uint8_t> bytes = EncodeGif(64, 64, {kRed, kGreen}, many);

    GifFrames frames;
    frames.LoadAsync(bytes);
    // Lets the worker get going. The checks below do not depend on the timing: they have to hold
    // whether it has decoded none, some or all of the frames by then.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    frames.Dispose();
    engine::MainThread::Drain();  // hand-overs posted before Dispose must not land
    EXPECT_EQ(frames.State(), LoadState::Idle);
    EXPECT_EQ(frames.DecodedCount(), 0);
    EXPECT_EQ(frames.FrameCount(), 0);

    // The same object loads again afterwards, and a destroyed one leaves nothing behind.
    frames.LoadAsync(bytes);
    DrainUntilSettled(frames);
    EXPECT_EQ(frames.State(), LoadState::Succeeded);
    EXPECT_EQ(frames.DecodedCount(), 60);
    {
        // Destroyed right after the load starts, while hand-overs may still be on their way. The
        // drain that follows has no expectation of its own; it passes if no queued work touches
        // the dead object.
        GifFrames shortLived;
        shortLived.LoadAsync(bytes);
    }
    engine::MainThread::Drain();
}

}  // namespace
