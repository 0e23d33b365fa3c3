/*
 * Judges one recorded frame, mainly by comparing rectangles; a record's index gives the drawing
 * order, so a later record lies over an earlier one. Texts picks the texts in front, and each
 * check walks that list and writes a sentence for what it finds. Rectangles are compared as
 * clipped by Seen, except in OutsideTheirBox, which holds the unclipped bounds against the box.
 * OverlappingTexts and OverTheWorld are not part of Faults and have to be called on their own.
 */
#include "tests/support/LayoutCheck.h"

#include "engine/ui/Screen.h"

namespace zvtest {

using engine::DrawRecord;
using engine::Rect;

namespace {

bool Seeable(const DrawRecord& record) {
    // At an alpha of 0.05 or less a record counts as not drawn: it neither hides a text nor is
    // checked as one.
    return record.visible && record.color.a > 0.05f;
}

std::string Quoted(const DrawRecord& text) {
    return "\"" + text.text + "\"";
}

// The tolerance widens outer on all four sides: with 1, a left edge at 9.5 still lies inside an
// outer edge at 10, and one at 8.5 does not.
bool Inside(const Rect& inner, const Rect& outer, float tolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.Right() <= outer.Right() + tolerance &&
           inner.Bottom() <= outer.Bottom() + tolerance;
}

}  // namespace

// The screen size is read at the call and not from the record, so a frame has to be checked before
// the size changes.
Rect LayoutCheck::Seen(const DrawRecord& record) {
    Rect area{0, 0, static_cast<float>(engine::Screen::width),
              static_cast<float>(engine::Screen::height)};
    if (record.clip) {
        area = area.Intersect(*record.clip);
    }
    return area.Intersect(record.bounds);
}

bool LayoutCheck::Overlap(const Rect& a, const Rect& b) const {
    const Rect common = a.Intersect(b);
    // Both sides must exceed the tolerance: with 1, a common strip of 200 by 1 is mere touching,
    // while 200 by 1.5 overlaps.
    return common.width > tolerance && common.height > tolerance;
}

// A text wholly under shapes drawn later lies behind a layer (a pop-up's dimming panel, a closed
// page, the dimmed rectangles round a hole) and is not checked. Points spread over the text
// stand for it.
bool LayoutCheck::Behind(size_t index) const {
    const Rect seen = Seen(frame[index]);
    constexpr int STEPS = 8;
    for (int i = 0; i <= STEPS; ++i) {
        for (int k = 0; k <= STEPS; ++k) {
            // Nine points a side, from 2% to 98% of the seen area: at a width of 100 they run from
            // 2 to 98, with i = 4 at 50. The inset keeps them off the edges.
            const engine::Vector2 point{seen.x + seen.width * (0.02f + 0.96f * i / STEPS),
                                        seen.y + seen.height * (0.02f + 0.96f * k / STEPS)};
            bool covered = false;
            // Each point may be covered by a different shape, so several panels can hide a text
            // together.
            for (size_t s = index + 1; s < frame.size() && !covered; ++s) {
                covered = frame[s].kind != DrawRecord::Kind::Text && Seeable(frame[s]) &&
                          Seen(frame[s]).Contains(point);
            }
            if (!covered) {
                return false;
            }
        }
    }
    return true;
}

std::vector<size_t> LayoutCheck::Texts() const {
    std::vector<size_t> texts;
    for (size_t i = 0; i < frame.size(); ++i) {
        // Behind comes last because it can try 81 points against every later record.
        if (frame[i].kind == DrawRecord::Kind::Text && Seeable(frame[i]) && !Behind(i)) {
            texts.push_back(i);
        }
    }
    return texts;
}

std::vector<std::string> LayoutCheck::CutWords() const {
    std::vector<std::string> faults;
    for (size_t i : Texts()) {
        if (frame[i].wordsCut) {
            faults.push_back(Quoted(frame[i]) + " cuts a word");
        }
    }
    return faults;
}

std::vector<std::string> LayoutCheck::OutsideTheirBox() const {
    std::vector<std::string> faults;
    for (size_t i : Texts()) {
        if (!Inside(frame[i].bounds, frame[i].box, tolerance)) {
            faults.push_back(Quoted(frame[i]) + " spills out of its box");
        }
    }
    return faults;
}

// A shape drawn later that covers some of a text.
std::vector<std::string> LayoutCheck::PartlyCovered() const {
    std::vector<std::string> faults;
    for (size_t i : Texts()) {
        for (size_t k = i + 1; k < frame.size(); ++k) {
            const DrawRecord& shape = frame[k];
            // Texts has already dropped what lies wholly behind shapes, so an overlap found here
            // is a partial one. The first is enough: a text is named once.
            if (shape.kind != DrawRecord::Kind::Text && Seeable(shape) &&
                Overlap(Seen(frame[i]), Seen(shape))) {
                faults.push_back(Quoted(frame[i]) + " is partly under a shape");
                break;
            }
        }
    }
    return faults;
}

std::vector<std::string> LayoutCheck::OverlappingTexts() const {
    std::vector<std::string> faults;
    const std::vector<size_t> texts = Texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        // Starting after i names each pair once, the text drawn earlier first.
        for (size_t k = i + 1; k < texts.size(); ++k) {
            if (Overlap(Seen(frame[texts[i]]), Seen(frame[texts[k]]))) {
                faults.push_back(Quoted(frame[texts[i]]) + " overlaps " + Quoted(frame[texts[k]]));
            }
        }
    }
    return faults;
}

// Some of the round's world (drawn first) under a text, not hidden by an opaque shape between
// them.
std::vector<std::string> LayoutCheck::OverTheWorld() const {
    std::vector<std::string> faults;
    for (size_t i : Texts()) {
        const Rect seen = Seen(frame[i]);
        for (size_t w = 0; w < i; ++w) {
            const DrawRecord& world = frame[w];
            // A world record that holds the whole text is its background and is passed over. For a
            // text from x 100 to 200, a block from 150 to 250 counts, a panel from 0 to 540 around
            // it does not.
            if (world.order.group != 0 || !Seeable(world) || !Overlap(seen, Seen(world)) ||
                Inside(seen, Seen(world), tolerance)) {
                continue;
            }
            const Rect part = seen.Intersect(Seen(world));
            bool hidden = false;
            for (size_t s = w + 1; s < i && !hidden; ++s) {
                // One nearly opaque shape has to hide the whole common part; two that hide half
                // each do not count.
                hidden = frame[s].kind != DrawRecord::Kind::Text && frame[s].color.a > 0.99f &&
                         Inside(part, Seen(frame[s]), tolerance);
            }
            if (!hidden) {
                faults.push_back(Quoted(frame[i]) + " stands over the round");
                break;
            }
        }
    }
    return faults;
}

// The faults are grouped by check, so one text can appear more than once.
std::vector<std::string> LayoutCheck::Faults() const {
    std::vector<std::string> faults = CutWords();
    for (auto more : {OutsideTheirBox(), PartlyCovered()}) {
        faults.insert(faults.end(), more.begin(), more.end());
    }
    return faults;
}

}  // namespace zvtest
