#pragma once

#include "tools/strokegif/GifWriter.h"
#include "tools/strokegif/GlyphPainter.h"
#include "tools/strokegif/Picture.h"
#include "tools/strokegif/StrokeOrderData.h"
#include "tools/strokegif/StrokeOutlines.h"

#include <functional>
#include <vector>

namespace zorvane::strokegif {

// Paints the frames of a stroke-order animation: the character faintly, then each stroke in
// turn in `framesPerStroke` frames, its number at its start, earlier strokes in ink; last the
// whole numbered character, held. Strokes come either as start and end points (an arrow grows
// from one to the other over the faint glyph of the font) or as outlines revealed along their
// medians.
class StrokeAnimator {
  public:
    static constexpr int framesPerStroke = 6;
    static constexpr int strokeCentiseconds = 7;
    static constexpr int holdCentiseconds = 150;
    static constexpr int FrameCount(int strokes) { return framesPerStroke * strokes + 1; }

    // `ideographs` draws the faint character, `digits` the stroke numbers.
    StrokeAnimator(int size, GlyphPainter& ideographs, GlyphPainter& digits);

    std::vector<GifWriter::Frame> FromStrokeEnds(
        char32_t character, const std::vector<StrokeOrderData::Stroke>& strokes);
    // The outlines in the order to write them.
    std::vector<GifWriter::Frame> FromOutlines(const StrokeOutlines& outlines);

    int Size() const { return size; }

  private:
    // A stroke's shape when `progress` (0 to 1) of it is written.
    using StrokeShape = std::function<CoverageMask(size_t stroke, float progress)>;
    // A stroke's number, drawn once: its glyphs and the paper-coloured halo round them.
    struct Label {
        CoverageMask glyphs;
        CoverageMask halo;
    };

    std::vector<GifWriter::Frame> Animate(Picture picture, const std::vector<Label>& labels,
                                          const StrokeShape& shape);
    static void PaintLabels(Picture& picture, const std::vector<Label>& labels, size_t written,
                            bool lastIsCurrent);
    // From the 256-unit box of the data to pixels, with a margin round it.
    Point ToPicture(Point box) const;
    // The number's place: a little before the stroke's start, against its direction.
    Label LabelFor(size_t stroke, Point start, Point towards);
    CoverageMask Arrow(Point from, Point to) const;

    int size;
    GlyphPainter& ideographs;
    GlyphPainter& digits;
};

}  // namespace zorvane::strokegif
