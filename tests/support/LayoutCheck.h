#pragma once

#include "engine/backend/headless/RecordingRenderer.h"

#include <string>
#include <vector>

namespace zvtest {

// What a player would see wrong in one recorded frame, each fault naming its text: a word cut
// by characters, lines spilling out of their own box, a text partly hidden by a shape drawn
// over it, two texts on top of each other. Only texts in front count (seen, and not wholly
// under a later shape such as a pop-up's dimming panel); overlaps within the tolerance
// (pixels) do not.
class LayoutCheck {
  public:
    explicit LayoutCheck(const std::vector<engine::DrawRecord>& frame, float tolerance = 1)
        : frame(frame), tolerance(tolerance) {}

    std::vector<std::string> CutWords() const;
    std::vector<std::string> OutsideTheirBox() const;
    std::vector<std::string> PartlyCovered() const;
    std::vector<std::string> OverlappingTexts() const;
    // Texts over some of the round's world (blocks, callouts, the grid's cells) that shows
    // through and muddles them: what lies under all of a text (the background) or is hidden by
    // an opaque shape between them does not count.
    std::vector<std::string> OverTheWorld() const;
    // The first three: what every screen must be free of.
    std::vector<std::string> Faults() const;

    // The part of a record the player can see: on screen and inside its mask.
    static engine::Rect Seen(const engine::DrawRecord& record);
    bool Overlap(const engine::Rect& a, const engine::Rect& b) const;

  private:
    bool Behind(size_t index) const;
    // The indices of the texts in front: seen, and not behind a layer.
    std::vector<size_t> Texts() const;

    const std::vector<engine::DrawRecord>& frame;
    float tolerance;
};

}  // namespace zvtest
