/*
 * Tests the making of stroke-order GIFs, both as whole runs on short literal lists and in its
 * pieces: pairing strokes with outlines, least-cost assignment and the flattening of SVG paths.
 * Whole runs write into a test home and are judged by their report, the files left there and the
 * frames the engine's decoder reads back. They take stroke data and fonts from fixed system paths
 * and outlines from the cache in the source tree, so these must be in place first.
 */
#include "tools/strokegif/StrokeGifGenerator.h"

#include "engine/media/GifDecoder.h"
#include "engine/store/AtomicFile.h"
#include "tests/support/TestHome.h"
#include "tools/strokegif/StrokeAnimator.h"
#include "tools/strokegif/StrokeMatcher.h"
#include "tools/strokegif/SvgPath.h"

#include <gtest/gtest.h>

namespace zorvane::strokegif {
namespace {

// Writes the literal list into the home before the options are handed out, since the generator
// reads it from there. The write is checked with EXPECT because ASSERT returns without a value and
// cannot stand in a function that returns one.
StrokeGifGenerator::Options Inputs(const std::filesystem::path& home, std::string literals) {
    StrokeGifGenerator::Options options;
    options.strokeOrder = "/usr/lib/python3/dist-packages/kanjidraw/data.json";
    options.outlines = std::filesystem::path(ZV_SOURCE_DIR) / ".cache/npm-data/hanzi-writer-data";
    options.literals = home / "literals.txt";
    options.ideographFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    options.digitFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    options.out = home / "strokegifs";
    options.threads = 2;
    EXPECT_TRUE(engine::AtomicFile::Write(options.literals, literals));
    return options;
}

int DecodedFrames(const std::filesystem::path& file) {
    const std::string bytes = engine::AtomicFile::Read(file).value_or("");
    auto decoder = engine::GifDecoder::Open(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    int frames = 0;
    // Next() gives false both at the end and on an error, so Failed() is asked afterwards. A file
    // that breaks off then counts as -1 and not as a shorter animation.
    while (decoder && decoder->Next()) {
        ++frames;
    }
    return decoder && !decoder->Failed() ? frames : -1;
}

// 日 pairs with its outlines; 黒 has none in the package; 右's first stroke is another form
// there, so it falls back to the stroke ends. Components are left out.
TEST(StrokeGifGenerator, AnimatesEachKanjiTheWayItsDataAllowsAndTheDecoderReadsEveryFrame) {
    zvtest::TestHome home;
    StrokeGifGenerator generator(Inputs(home.Path(), "1\t日\n2\t黒\n3\t右\n-1\t亠\n"));
    const StrokeGifGenerator::Report report = generator.Run();
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(report.alongOutlines, 1u);
    EXPECT_EQ(report.fromStrokeEnds, 2u);
    const std::filesystem::path out = home.Path() / "strokegifs";
    // Files are named by the code point in five hex digits, so 日 (U+65E5) is 065e5. FrameCount
    // takes the number of strokes: 4 for 日, 11 for 黒 and 5 for 右.
    EXPECT_EQ(DecodedFrames(out / "065e5_anim.gif"), StrokeAnimator::FrameCount(4));
    EXPECT_EQ(DecodedFrames(out / "09ed2_anim.gif"), StrokeAnimator::FrameCount(11));
    EXPECT_EQ(DecodedFrames(out / "053f3_anim.gif"), StrokeAnimator::FrameCount(5));
    // Three files for four lines: the component with index -1 gets none, and nothing else is left
    // in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 3);
}

// The folder changes as a whole or not at all. 日 could be drawn, yet one literal without stroke
// order keeps its file out as well and leaves the old contents alone.
TEST(StrokeGifGenerator, AKanjiWithoutStrokeOrderFailsTheRunAndKeepsTheOldFolder) {
    zvtest::TestHome home;
    const std::filesystem::path out = home.Path() / "strokegifs";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(engine::AtomicFile::Write(out / "kept", "from the last build"));
    const StrokeGifGenerator::Report report =
        StrokeGifGenerator(Inputs(home.Path(), "1\t日\n2\tＡ\n")).Run();
    EXPECT_EQ(report.failures, std::vector<std::string>{"Ａ: no stroke order"});
    EXPECT_TRUE(std::filesystem::exists(out / "kept"));
    EXPECT_FALSE(std::filesystem::exists(out / "065e5_anim.gif"));
}

// Two strokes of the outlines written the other way round pair crosswise; a stroke drawn the
// other way, or one stroke too many, leaves no order.
TEST(StrokeMatcher, PairsStrokesByTheirEndsOnlyWhereTheFormsAgree) {
    // A horizontal stroke from left to right and a vertical one from top to bottom, in box units
    // with y growing downwards.
    const std::vector<StrokeOrderData::Stroke> japanese = {{{20, 30}, {200, 30}},
                                                           {{100, 10}, {100, 240}}};
    // Builds the package's JSON from medians given in box units. The point {102, 14} becomes
    // [408,844], from 102 * 4 and 900 - 14 * 4. Each stroke gets the same triangle as its shape,
    // so the cases differ in their medians alone.
    const auto outlines = [](std::vector<std::vector<std::array<int, 2>>> medians) {
        std::string json = R"({"strokes": [)";
        std::string points;
        for (size_t i = 0; i < medians.size(); ++i) {
            json += std::string(i ? "," : "") + R"("M 0 0 L 10 0 L 10 10 Z")";
            points += i ? "," : "";
            points += "[";
            for (size_t j = 0; j < medians[i].size(); ++j) {
                // Package units: 4 a box unit, y up from 900.
                points += (j ? ",[" : "[") + std::to_string(medians[i][j][0] * 4) + "," +
                          std::to_string(900 - medians[i][j][1] * 4) + "]";
            }
            points += "]";
        }
        return StrokeOutlines::Parse(json + R"(], "medians": [)" + points + "]}").value();
    };
    // The result holds an outline index for each Japanese stroke. Here the vertical comes first in
    // the outlines, so stroke 0 takes outline 1 and stroke 1 takes outline 0.
    EXPECT_EQ(
        StrokeMatcher::Match(japanese, outlines({{{102, 14}, {98, 230}}, {{24, 36}, {190, 28}}})),
        (std::vector<int>{1, 0}));
    EXPECT_EQ(
        StrokeMatcher::Match(japanese, outlines({{{24, 36}, {190, 28}}, {{98, 230}, {102, 14}}})),
        std::nullopt);
    EXPECT_EQ(StrokeMatcher::Match(
                  japanese,
                  outlines({{{24, 36}, {190, 28}}, {{102, 14}, {98, 230}}, {{50, 50}, {60, 60}}})),
              std::nullopt);
}

// Taking the nearest column row by row would give row 0 column 0 and leave row 1 the dear one.
TEST(StrokeMatcher, TheAssignmentIsTheCheapestOverAllRows) {
    EXPECT_EQ(StrokeMatcher::LeastCostAssignment({{1, 2}, {1, 9}}), (std::vector<int>{1, 0}));
    // Row 1 has its cheapest cell, 0, in column 1, but taking it brings the total to 6 at best (4
    // + 0 + 2 or 3 + 0 + 3). The expected choice costs 1 + 2 + 2 = 5.
    EXPECT_EQ(StrokeMatcher::LeastCostAssignment({{4, 1, 3}, {2, 0, 5}, {3, 2, 2}}),
              (std::vector<int>{1, 0, 2}));
}

TEST(SvgPath, CutsCurvesIntoPiecesAndRefusesWhatItCannotDraw) {
    const auto contours = SvgPath::Flatten("M 0 0 L 10 0 Q 10 10 0 10 C 0 8 0 4 0 2 Z");
    ASSERT_TRUE(contours);
    ASSERT_EQ(contours->size(), 1u);
    // The move and the line give one point each and each curve gives 8. Points 2 to 9 therefore
    // belong to the Q curve, and point 9 is its end at (0, 10).
    EXPECT_EQ(contours->front().size(), 1u + 1 + 8 + 8);
    EXPECT_FLOAT_EQ(contours->front()[9].y, 10);
    // The three refusals are an arc command, a line before any move and a move that lacks its
    // second coordinate.
    EXPECT_EQ(SvgPath::Flatten("M 0 0 A 1 1 0 0 0 5 5"), std::nullopt);
    EXPECT_EQ(SvgPath::Flatten("L 1 1"), std::nullopt);
    EXPECT_EQ(SvgPath::Flatten("M 0"), std::nullopt);
}

}  // namespace
}  // namespace zorvane::strokegif
