#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zorvane::server {

// Reads an uploaded cloud payload far enough to trust it: the store cipher, Base64, then a walk
// of the compact binary form with shape limits (no tree is built, so a hostile payload costs
// one pass), down to data.int.totalScore, the save's score of record.
class SnapshotCheck {
  public:
    static constexpr size_t maxDepth = 4;
    static constexpr int32_t maxMembers = 256;

    // The score; none when the payload is not a snapshot of the game's own form.
    static std::optional<int32_t> TotalScore(std::string_view payload, std::string_view password);
    // The same for the binary form alone.
    static std::optional<int32_t> TotalScoreOfBinary(std::span<const uint8_t> bytes);
};

}  // namespace zorvane::server
