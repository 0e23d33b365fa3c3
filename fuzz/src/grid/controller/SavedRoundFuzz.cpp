// The saved-round reader on outside bytes, read as the tree's text form, its binary form and as
// stored (enciphered) text. Whatever it accepts must be a round the grid can hold, and must
// write and read back to the same round.
#include "src/grid/controller/round/SavedRound.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

using zorvane::GridPosition;
using zorvane::JSONNode;
using zorvane::SavedRound;

namespace {

bool Inside(GridPosition cell) {
    return cell.x >= 0 && cell.x < SavedRound::columns && cell.y >= 0 && cell.y < SavedRound::rows;
}

void Check(const SavedRound& round) {
    std::unordered_set<GridPosition> cells;
    for (const SavedRound::Block& block : round.kanjiBlocks) {
        if (!Inside(block.gridPosition) || !cells.insert(block.gridPosition).second ||
            block.componentCount < 1 || block.kanjiIndex == 0) {
            __builtin_trap();  // a ghost block
        }
    }
    for (const SavedRound::Powerup& powerup : round.poweredUpBlocksToActivate) {
        if (!cells.contains(powerup.gridPosition)) {
            __builtin_trap();
        }
    }
    const SavedRound::LimitMeter& meter = round.limitMeter;
    if (meter.limitMeterHeight < 0 || meter.limitMeterHeight > SavedRound::maxMeterHeight ||
        meter.limitMinimum % 5 != 0 || meter.limitMinimum < 0 || meter.limitMinimum > 10 ||
        round.gamePlayState < 0 || round.gamePlayState > SavedRound::lastState ||
        !(round.normalTransitionInterval > 0)) {
        __builtin_trap();
    }
}

void Read(const JSONNode& tree) {
    const auto known = [](int index) { return index != 0 && index >= -179 && index <= 2200; };
    std::string problem;
    const std::optional<SavedRound> round = SavedRound::FromTree(tree, known, problem);
    if (!round) {
        return;
    }
    Check(*round);
    const std::optional<std::string> stored = SavedRound::Encode(round->ToTree(), "fuzz");
    if (!stored) {
        return;  // a text that is not UTF-8 does not write
    }
    const std::optional<JSONNode> again = SavedRound::Decode(*stored, "fuzz", problem);
    if (!again) {
        __builtin_trap();
    }
    const std::optional<SavedRound> back = SavedRound::FromTree(*again, known, problem);
    if (!back || back->kanjiBlocks.size() != round->kanjiBlocks.size() ||
        back->indexQueue != round->indexQueue || back->score != round->score) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto parsed = JSONNode::Parse(text); parsed.node) {
        Read(*parsed.node);
    }
    if (const auto binary = JSONNode::LoadFromBinary(std::span(data, size)); binary.node) {
        Read(*binary.node);
    }
    std::string problem;
    if (const std::optional<JSONNode> stored = SavedRound::Decode(text, "fuzz", problem)) {
        Read(*stored);
    }
    return 0;
}
