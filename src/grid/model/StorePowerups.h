#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The kinds of power-up the player holds in the item store; the power-up controller names them
// as its own.
enum class STORE_POWERUP {
    BOMB = 0,
    SWAP_1 = 1,
    SWAP_3 = 2,
    SWAP_5 = 3,
    REMOVE_1 = 4,
    REMOVE_3 = 5,
    REMOVE_5 = 6,
    NEXT = 7,
    SLOW_DOWN = 8,
    SHOW_ARROWS = 9,
    LUCKY = 10,
    DOUBLE_BONUS = 11,
};

// The store's power-up products: which product id holds which kind, and how many of each the
// player owns (the item store's player data under the product id). Main thread only.
class StorePowerups {
  public:
    static const std::map<std::string, STORE_POWERUP, std::less<>> powerupDic;
    static const std::map<STORE_POWERUP, std::string> reversePowerupDic;
    // What the bonus minigame gives away, in this order.
    static const std::vector<std::string> WeakSpecialAttackIndexList;

    static std::string_view NameOf(STORE_POWERUP kind);
    // 0 without an item store or an entry.
    static int GetOwnedCount(STORE_POWERUP kind);
    // The position among `count` products that an index steps to, wrapping at either end;
    // none when there are no products to step through.
    static std::optional<int> WrapIndex(int index, int count);
};

}  // namespace zorvane
