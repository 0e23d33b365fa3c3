#pragma once

#include "src/grid/model/BlockGridModel.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/model/KanjiBlock.h"
#include "src/grid/model/SpecialAttackAction.h"

#include <string>
#include <vector>

namespace zorvane {

// A power-up's sweep as a plain value: the groups of cells it visits (one cell each for the
// shape and direction sweeps, a ring each for an explosion), its source block and its clock.
// The round advances it every frame; a group that falls due is swept on the model at once and
// reported, so the views only animate what already happened.
class PowerupSweep {
  public:
    enum class Kind { SHAPE, RINGS, DIRECTION };
    // What a visited cell held.
    enum class Outcome {
        OUTSIDE,  // off the grid: only its pause
        EMPTY,    // an explosion in an empty cell
        SOURCE,   // the power-up's own block, out of the grid
        CLEARED,  // a block swept out of the grid
        CHAINED,  // a powered block: scored, kept, and it fires next
        FLY_OFF,  // a direction sweep's source leaves the grid and flies off
    };
    struct Swept {
        GridPosition cell;
        Outcome outcome = Outcome::OUTSIDE;
        KanjiBlockPtr block;
        int points = 0;
        // The first cell of a ring: the grid shakes.
        bool startsRing = false;
    };

    static constexpr double perBlockTime = 0.25;
    static constexpr double windUpTime = 0.5;
    // A direction sweep waits 1 s after the fly-in and 0.5 s after its shakes.
    static constexpr double directionWindUpTime = 1.5;

    // The offsets round the source, in their order.
    static PowerupSweep Shape(const KanjiBlockPtr& source, SpecialAttackAction::Shape offsets,
                              std::string emojiEmphasis = {});
    // The source's rings out to the radius, the centre first.
    static PowerupSweep Explosion(const KanjiBlockPtr& source, int radius);
    // The cells from the source to the grid's edge; the source flies off.
    static PowerupSweep Direction(const KanjiBlockPtr& source, SweepDirection direction);
    // Every block holding the component (the source among them), then the plus sign round it.
    static PowerupSweep Components(const KanjiBlockPtr& source, const BlockGridModel& model,
                                   const Kanji& component, std::string emojiEmphasis);

    // Moves the clock on by `deltaTime` and sweeps what fell due onto `swept` (cleared first).
    void Advance(double deltaTime, BlockGridModel& model, std::vector<Swept>& swept);
    // Every group swept and its last pause (or the source's fly-off) over: the round goes on.
    bool IsDone() const;
    // The sweep's length after its wind-up.
    double SweepTime() const;
    double Duration() const;

    Kind kind = Kind::SHAPE;
    KanjiBlockPtr source;
    GridPosition sourceCell;
    std::vector<std::vector<GridPosition>> groups;
    std::string emojiEmphasis;
    SweepDirection direction = SweepDirection::RIGHT;
    double elapsed = 0;
    size_t nextGroup = 0;
    bool isSourceGone = false;

  private:
    static PowerupSweep Started(Kind kind, const KanjiBlockPtr& source);
    double WindUp() const;
    void SweepGroup(size_t group, BlockGridModel& model, std::vector<Swept>& swept);
    void SweepCell(GridPosition cell, int multiplier, int sourcePoints, BlockGridModel& model,
                   std::vector<Swept>& swept);
};

}  // namespace zorvane
