// The upload's snapshot check against the game's own reader: a snapshot the server takes must
// read in the game with the same total score and the three sections the restore reads.
#include "src/language/JSONNode.h"
#include "tools/server/SnapshotCheck.h"

#include <cstdint>
#include <cstdlib>
#include <span>

using zorvane::JSONNode;
using zorvane::server::SnapshotCheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const auto score = SnapshotCheck::TotalScoreOfBinary(bytes);
    if (!score) {
        return 0;
    }
    const auto read = JSONNode::LoadFromBinary(bytes);
    if (!read.node) {
        std::abort();
    }
    const JSONNode snapshot = (*read.node)["data"];
    const JSONNode total = snapshot["int"]["totalScore"];
    if (!snapshot["int"].IsObject() || !snapshot["string"].IsObject() ||
        !snapshot["float"].IsObject() || !total.IsValue() || total.AsInt() != *score) {
        std::abort();
    }
    return 0;
}
