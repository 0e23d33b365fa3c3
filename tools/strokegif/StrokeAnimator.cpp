/*
 * Builds the frames of a stroke-order animation, in which strokes appear one after another over a
 * ghost of the whole character, with numbers on top. FromStrokeEnds draws arrows between end
 * points, and FromOutlines uncovers real outlines. Both paint the ghost, prepare one label per
 * stroke and give Animate a function that returns a stroke's mask at a given progress. Points pass
 * through ToPicture before any mask is made from them.
 */
#include "tools/strokegif/StrokeAnimator.h"

#include "tools/strokegif/StrokePalette.h"
#include "tools/strokegif/StrokeReveal.h"

#include <algorithm>
#include <string>

namespace zorvane::strokegif {
namespace {

constexpr float kMarginShare = 0.05f;
// The font's ideographs fill more of their em box than the stroke data's do: drawn at this share
// of the box, centred, the glyph's strokes lie under the data's (measured on 日 口 田 目 国).
constexpr float kGlyphShare = 0.87f;

}  // namespace

// The painters are held by reference, as a GlyphPainter cannot be copied, so both must outlive the
// animator.
StrokeAnimator::StrokeAnimator(int size, GlyphPainter& ideographs, GlyphPainter& digits)
    : size(size), ideographs(ideographs), digits(digits) {}

// Maps the stroke data's 256-unit box into the picture, inside the margins. At size 200 the margin
// is 10 and the scale 180/256, so 128 becomes 100.
Point StrokeAnimator::ToPicture(Point box) const {
    const float margin = float(size) * kMarginShare;
    return Point{margin, margin} + box * ((float(size) - 2 * margin) / 256.0f);
}

// Puts the number behind the start, opposite to the stroke's direction, with its centre at least
// 5% from the edges. At size 200 a stroke going right from (50, 100) gets it at (38, 100); from
// (15, 100) it would land at x 3 and is moved to 10. Coinciding points send it up and left.
StrokeAnimator::Label StrokeAnimator::LabelFor(size_t stroke, Point start, Point towards) {
    const Point direction = towards - start;
    const float length = direction.Length();
    const Point back = length > 0 ? direction * (-1 / length) : Point{-1, -1};
    const float away = float(size) * 0.06f;
    const float edge = float(size) * 0.05f;
    const Point at = start + back * away;
    CoverageMask glyphs = digits.Centred(
        size, std::to_string(stroke + 1),
        {std::clamp(at.x, edge, float(size) - edge), std::clamp(at.y, edge, float(size) - edge)},
        float(size) * 0.085f);
    CoverageMask halo = glyphs.Dilated(1);
    return {std::move(glyphs), std::move(halo)};
}

// A shaft with a head, as one polygon; a short stroke shows only as much of the head.
CoverageMask StrokeAnimator::Arrow(Point from, Point to) const {
    const float half = float(size) * 0.018f;
    const float headHalf = float(size) * 0.04f;
    const float headLength = float(size) * 0.07f;
    const Point along = to - from;
    const float length = along.Length();
    // A length of zero would break the division below, so anything under half a pixel becomes a
    // dot.
    if (length < 0.5f) {
        return CoverageMask::Capsule(size, from, from, half);
    }
    const Point unit = along * (1 / length);
    const Point side{-unit.y, unit.x};
    const Point neck = length > headLength ? to - unit * headLength : from;
    // At size 200 a full head is 14 long and 8 to each side; an arrow of length 7 has its neck at
    // the start and a head 4 to each side.
    const float headWidth = headHalf * std::min(1.0f, length / headLength);
    return CoverageMask::Polygon(
        size, {{from + side * half, neck + side * half, neck + side * headWidth, to,
                neck - side * headWidth, neck - side * half, from - side * half}});
}

void StrokeAnimator::PaintLabels(Picture& picture, const std::vector<Label>& labels, size_t written,
                                 bool lastIsCurrent) {
    for (size_t i = 0; i < written; ++i) {
        // The halo goes first, so that it clears the strokes around the digits without covering
        // the digits themselves.
        picture.Paint(labels[i].halo, StrokePalette::paper);
        const bool current = lastIsCurrent && i + 1 == written;
        picture.Paint(labels[i].glyphs, current ? StrokePalette::current : StrokePalette::ink);
    }
}

// Gives framesPerStroke frames for each label and one held frame at the end, so no strokes means
// just the held frame. shape is asked for each label's index, which ties the labels to the
// strokes.
std::vector<GifWriter::Frame> StrokeAnimator::Animate(Picture picture,
                                                      const std::vector<Label>& labels,
                                                      const StrokeShape& shape) {
    const StrokePalette& palette = StrokePalette::Get();
    std::vector<GifWriter::Frame> frames;
    for (size_t stroke = 0; stroke < labels.size(); ++stroke) {
        // Counts from 1 so that the last step reaches full progress: four steps would give 0.25,
        // 0.5, 0.75 and 1.
        for (int step = 1; step <= framesPerStroke; ++step) {
            // Drawn on a copy, so the current colour and the labels do not stay. Only the finished
            // stroke goes into picture, in ink, and the labels are painted anew above it.
            Picture frame = picture;
            frame.Paint(shape(stroke, float(step) / framesPerStroke), StrokePalette::current);
            PaintLabels(frame, labels, stroke + 1, true);
            frames.push_back({palette.Indices(frame), strokeCentiseconds});
        }
        picture.Paint(shape(stroke, 1), StrokePalette::ink);
    }
    PaintLabels(picture, labels, labels.size(), false);
    frames.push_back({palette.Indices(picture), holdCentiseconds});
    return frames;
}

std::vector<GifWriter::Frame> StrokeAnimator::FromStrokeEnds(
    char32_t character, const std::vector<StrokeOrderData::Stroke>& strokes) {
    Picture picture(size, StrokePalette::paper);
    const float box = float(size) * (1 - 2 * kMarginShare);
    // Centres the reduced glyph: at size 200 the box is 180, the glyph's em 156.6 and the corner
    // 21.7.
    const float corner = (float(size) - box * kGlyphShare) / 2;
    picture.Paint(ideographs.Ideograph(size, character, {corner, corner}, box * kGlyphShare),
                  StrokePalette::ghost);
    std::vector<Label> labels;
    for (size_t i = 0; i < strokes.size(); ++i) {
        labels.push_back(LabelFor(i, ToPicture(strokes[i].start), ToPicture(strokes[i].end)));
    }
    // The function refers to locals and arguments by reference, which holds because Animate is
    // done with it before it returns.
    return Animate(std::move(picture), labels, [&](size_t stroke, float progress) {
        const Point from = ToPicture(strokes[stroke].start);
        return Arrow(from, from + (ToPicture(strokes[stroke].end) - from) * progress);
    });
}

std::vector<GifWriter::Frame> StrokeAnimator::FromOutlines(const StrokeOutlines& outlines) {
    Picture picture(size, StrokePalette::paper);
    std::vector<StrokeReveal> reveals;
    std::vector<Label> labels;
    for (const StrokeOutlines::Stroke& stroke : outlines.Strokes()) {
        // Copied because the points are converted in place and the source is const.
        std::vector<SvgPath::Contour> outline = stroke.outline;
        for (SvgPath::Contour& contour : outline) {
            std::transform(contour.begin(), contour.end(), contour.begin(),
                           [this](Point p) { return ToPicture(p); });
        }
        std::vector<Point> median(stroke.median.size());
        std::transform(stroke.median.begin(), stroke.median.end(), median.begin(),
                       [this](Point p) { return ToPicture(p); });
        picture.Paint(CoverageMask::Polygon(size, outline), StrokePalette::ghost);
        // Needs a median of at least two points, the second giving the direction. labels.size() is
        // this stroke's index, and reveals grows in step, so one index fits both.
        labels.push_back(LabelFor(labels.size(), median[0], median[1]));
        reveals.emplace_back(size, outline, median);
    }
    return Animate(std::move(picture), labels, [&reveals](size_t stroke, float progress) {
        return reveals[stroke].Reached(progress);
    });
}

}  // namespace zorvane::strokegif
