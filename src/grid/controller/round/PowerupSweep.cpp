/*
 * Builds a sweep as a list of cell groups and plays it against the model over time. The factories
 * fix the cells up front from the source's position; Advance then adds frame time, sweeps each
 * group that has fallen due and reports every visited cell with its outcome and points. Blocks are
 * looked up only when their group is swept, so the outcome reflects the grid at that moment.
 */
#include "src/grid/controller/round/PowerupSweep.h"

#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/model/SpecialAttackShapes.h"

#include <algorithm>

namespace zorvane {

namespace {

// Frame steps add up in binary: a pause of 0.25 s must end on the frame that reaches it.
constexpr double slack = 1e-6;
constexpr int sourcePoints = 1000;
constexpr int pointsPerComponent = 100;

// Grows by 100 a step from 200: at index 2 it is 400, so a block of 3 components scores 1200.
int Multiplier(size_t i) {
    return 200 + 100 * static_cast<int>(i);
}

}  // namespace

// Keeps the cell apart from the block, so the sweep still knows its centre after the source has
// left the grid.
PowerupSweep PowerupSweep::Started(Kind kind, const KanjiBlockPtr& source) {
    PowerupSweep sweep;
    sweep.kind = kind;
    sweep.source = source;
    sweep.sourceCell = source ? source->gridPosition : GridPosition{};
    return sweep;
}

PowerupSweep PowerupSweep::Shape(const KanjiBlockPtr& source, SpecialAttackAction::Shape offsets,
                                 std::string emojiEmphasis) {
    PowerupSweep sweep = Started(Kind::SHAPE, source);
    sweep.emojiEmphasis = std::move(emojiEmphasis);
    for (const GridPosition offset : offsets) {
        // One group per offset makes the cells fall due one pause apart; cells off the grid stay
        // in and cost their pause too.
        sweep.groups.push_back({{sweep.sourceCell.x + offset.x, sweep.sourceCell.y + offset.y}});
    }
    return sweep;
}

PowerupSweep PowerupSweep::Explosion(const KanjiBlockPtr& source, int radius) {
    PowerupSweep sweep = Started(Kind::RINGS, source);
    sweep.groups = BlockGridModel::GetListOfPerimeters(sweep.sourceCell, radius);
    return sweep;
}

PowerupSweep PowerupSweep::Direction(const KanjiBlockPtr& source, SweepDirection direction) {
    PowerupSweep sweep = Started(Kind::DIRECTION, source);
    sweep.direction = direction;
    // Indexed by the enum's numeric value, so this order must match the order of the
    // SweepDirection enumerators.
    static constexpr GridPosition steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const GridPosition step = steps[static_cast<int>(direction)];
    // Starts one step away: the source is not in the groups, and Advance takes it out itself. A
    // source at the edge it faces gets no groups.
    GridPosition cell{sweep.sourceCell.x + step.x, sweep.sourceCell.y + step.y};
    while (cell.x >= 0 && cell.x < GridGeometry::columns && cell.y >= 0 &&
           cell.y < GridGeometry::rows) {
        sweep.groups.push_back({cell});
        cell = {cell.x + step.x, cell.y + step.y};
    }
    return sweep;
}

PowerupSweep PowerupSweep::Components(const KanjiBlockPtr& source, const BlockGridModel& model,
                                      const Kanji& component, std::string emojiEmphasis) {
    std::vector<GridPosition> offsets;
    if (source) {
        for (const GridPosition cell : model.FindBlocksWithComponent(component)) {
            // Made relative to the source because Shape adds the source's cell back.
            offsets.push_back({cell.x - source->gridPosition.x, cell.y - source->gridPosition.y});
        }
    }
    const SpecialAttackAction::Shape ten = SpecialAttackShapes::Ten();
    offsets.insert(offsets.end(), ten.begin(), ten.end());
    return Shape(source, offsets, std::move(emojiEmphasis));
}

double PowerupSweep::WindUp() const {
    return kind == Kind::DIRECTION ? directionWindUpTime : windUpTime;
}

double PowerupSweep::SweepTime() const {
    const double cells = perBlockTime * static_cast<double>(groups.size());
    // The source's fly-off lasts at least one pause, also with no cell to sweep.
    return kind == Kind::DIRECTION ? std::max(perBlockTime, cells) : cells;
}

double PowerupSweep::Duration() const {
    return WindUp() + SweepTime();
}

// The last group falls due one pause before the end: three shape cells go at 0.5, 0.75 and 1.0 s,
// and the sweep is done at 1.25 s.
bool PowerupSweep::IsDone() const {
    return nextGroup == groups.size() && elapsed + slack >= Duration();
}

void PowerupSweep::Advance(double deltaTime, BlockGridModel& model, std::vector<Swept>& swept) {
    swept.clear();
    elapsed += deltaTime;
    if (kind == Kind::DIRECTION && !isSourceGone && elapsed + slack >= WindUp()) {
        // Out of the grid as its fly-off starts, so no chained sweep meets it again.
        isSourceGone = true;
        // Removes the source only if its cell still holds it; another block there by now is left
        // alone.
        if (source && model.GetBlock(sourceCell.x, sourceCell.y) == source) {
            model.RemoveBlock(source);
        }
        swept.push_back({sourceCell, Outcome::FLY_OFF, source,
                         source ? source->GetComponentCount() * sourcePoints : 0});
    }
    // A loop, so a long frame catches up: a shape sweep first advanced by 1.1 s sweeps groups 0, 1
    // and 2 in one call.
    while (nextGroup < groups.size() &&
           elapsed + slack >= WindUp() + perBlockTime * static_cast<double>(nextGroup)) {
        SweepGroup(nextGroup++, model, swept);
    }
}

void PowerupSweep::SweepGroup(size_t group, BlockGridModel& model, std::vector<Swept>& swept) {
    const std::vector<GridPosition>& cells = groups[group];
    const size_t first = swept.size();
    for (size_t k = 0; k < cells.size(); ++k) {
        // In a ring the multiplier follows the cell's place and restarts at 200 with each ring;
        // otherwise it grows from group to group.
        const bool isRing = kind == Kind::RINGS;
        SweepCell(cells[k], Multiplier(isRing ? k : group), isRing && group > 0 ? 0 : sourcePoints,
                  model, swept);
    }
    // Marks by index, since `swept` may already hold cells of earlier rings from this same frame.
    if (kind == Kind::RINGS && swept.size() > first) {
        swept[first].startsRing = true;
    }
}

void PowerupSweep::SweepCell(GridPosition cell, int multiplier, int pointsOfSource,
                             BlockGridModel& model, std::vector<Swept>& swept) {
    if (!model.IsGridPositionInBounds(cell)) {
        swept.push_back({cell, Outcome::OUTSIDE, nullptr, 0});
        return;
    }
    const KanjiBlockPtr block = model.GetBlock(cell.x, cell.y);
    if (!block) {
        swept.push_back({cell, Outcome::EMPTY, nullptr, 0});
        return;
    }
    const int count = block->GetComponentCount();
    // Tested before `isPoweredUp`, or a powered source would be reported as chained to its own
    // sweep. Its points ignore the multiplier: 3 components give 1000 + 300.
    if (kind != Kind::DIRECTION && block == source) {
        model.RemoveBlock(block);
        isSourceGone = true;
        swept.push_back(
            {cell, Outcome::SOURCE, block, pointsOfSource + count * pointsPerComponent});
        return;
    }
    if (block->isPoweredUp) {
        // The block stays in the model, because it still has to fire from its cell.
        swept.push_back({cell, Outcome::CHAINED, block, multiplier * count});
        return;
    }
    model.RemoveBlock(block);
    swept.push_back({cell, Outcome::CLEARED, block, multiplier * count});
}

}  // namespace zorvane
