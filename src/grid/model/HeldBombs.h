#pragma once

namespace zorvane {

// The bombs the player holds, at most MAX_BOMBS, kept in the item store beside the coins
// (player data "bombs"), so that trading them for coins is one save of the store.
class HeldBombs {
  public:
    static constexpr int MAX_BOMBS = 9;

    // 0 without an item store.
    static int Get();
    // Adds (or with a negative count spends) bombs within 0..MAX_BOMBS and saves.
    static void Add(int count);
    // The stored count, which becomes 0 in the store's tree; the caller's save stores the 0.
    static int Take();
};

}  // namespace zorvane
