/*
 * Turns SVG path text into lists of points. A small cursor over the text hands out command letters
 * and coordinate pairs, and Flatten loops over the commands, starting a contour at a move and
 * extending the latest one otherwise. Curves become short straight pieces. Text outside the
 * supported subset gives no result instead of a partial shape.
 */
#include "tools/strokegif/SvgPath.h"

#include <cctype>
#include <charconv>

namespace zorvane::strokegif {
namespace {

// Straight pieces per curve: seven points in between and the end point.
constexpr int kCurvePieces = 8;

// Holds a view of the text, which must outlive the reader, and one position shared by letters and
// numbers.
class Reader {
  public:
    explicit Reader(std::string_view text) : text(text) {}

    // The next command letter, or 0 at the end.
    char Command() {
        SkipSeparators();
        // Anything but a letter returns 0 without moving on, and Flatten then rejects the path, so
        // stray characters cannot cause an endless loop.
        return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) ? text[at++]
                                                                                      : '\0';
    }
    bool AtEnd() {
        SkipSeparators();
        return at >= text.size();
    }
    std::optional<Point> NextPoint() {
        const std::optional<float> x = Number();
        const std::optional<float> y = x ? Number() : std::nullopt;
        return y ? std::optional<Point>(Point{*x, *y}) : std::nullopt;
    }

  private:
    void SkipSeparators() {
        while (at < text.size() && (text[at] == ' ' || text[at] == ',')) {
            ++at;
        }
    }
    std::optional<float> Number() {
        SkipSeparators();
        float value = 0;
        // from_chars does not skip leading blanks, so separators are passed first. It stops where
        // the number ends, so "10-5" reads as 10 and then -5.
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (error != std::errc()) {
            return std::nullopt;
        }
        at = size_t(end - text.data());
        return value;
    }

    std::string_view text;
    size_t at = 0;
};

// The weights add up to 1; halfway they are 1/4, 1/2 and 1/4.
Point Quadratic(Point a, Point control, Point b, float t) {
    const float u = 1 - t;
    return a * (u * u) + control * (2 * u * t) + b * (t * t);
}

// Halfway the weights are 1/8, 3/8, 3/8 and 1/8.
Point Cubic(Point a, Point c1, Point c2, Point b, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t);
}

}  // namespace

std::optional<std::vector<SvgPath::Contour>> SvgPath::Flatten(std::string_view path) {
    std::vector<Contour> contours;
    Reader reader(path);
    while (!reader.AtEnd()) {
        const char command = reader.Command();
        // Closing adds no point: the contour is left without a repeat of its first one.
        if (command == 'Z') {
            continue;
        }
        const int points = command == 'M' || command == 'L' ? 1 : command == 'Q' ? 2 : 3;
        // Only absolute M, L, Q and C go on, so the 3 points chosen above as the remaining case
        // apply to C alone. Relative lower-case commands are refused.
        if (command != 'M' && command != 'L' && command != 'Q' && command != 'C') {
            return std::nullopt;
        }
        Point read[3];
        for (int i = 0; i < points; ++i) {
            const std::optional<Point> point = reader.NextPoint();
            if (!point) {
                return std::nullopt;
            }
            read[i] = *point;
        }
        if (command == 'M') {
            contours.push_back({read[0]});
            continue;
        }
        if (contours.empty()) {
            return std::nullopt;  // a drawing command before any move
        }
        Contour& contour = contours.back();
        // A copy, not a reference: the push_back calls below may move the contour's storage.
        const Point from = contour.back();
        // A line skips this loop. For Q from (0, 0) over (4, 8) to (8, 0), piece 4 has t = 0.5 and
        // adds (4, 4).
        for (int piece = 1; command != 'L' && piece < kCurvePieces; ++piece) {
            const float t = float(piece) / kCurvePieces;
            contour.push_back(command == 'Q' ? Quadratic(from, read[0], read[1], t)
                                             : Cubic(from, read[0], read[1], read[2], t));
        }
        // The end point is taken as read, not computed, so the next command starts exactly there.
        contour.push_back(read[points - 1]);
    }
    return contours;
}

}  // namespace zorvane::strokegif
