/*
 * Maps store product ids to power-up kinds and back, and reads owned counts from the player data
 * under the product id. The reverse map is computed from the forward one, so a product is entered
 * in one place only.
 */
#include "src/grid/model/StorePowerups.h"

#include "src/language/DBManager.h"

#include <array>

namespace zorvane {

namespace {

// Indexed by enum value, so the order must match STORE_POWERUP: SWAP_5 is 3 and stands at position
// 3.
constexpr std::array<std::string_view, 12> names = {
    "BOMB",     "SWAP_1", "SWAP_3",    "SWAP_5",      "REMOVE_1", "REMOVE_3",
    "REMOVE_5", "NEXT",   "SLOW_DOWN", "SHOW_ARROWS", "LUCKY",    "DOUBLE_BONUS"};

std::map<STORE_POWERUP, std::string> Reversed(
    const std::map<std::string, STORE_POWERUP, std::less<>>& forward) {
    std::map<STORE_POWERUP, std::string> reverse;
    for (const auto& [id, kind] : forward) {
        reverse.emplace(kind, id);
    }
    return reverse;
}

}  // namespace

const std::map<std::string, STORE_POWERUP, std::less<>> StorePowerups::powerupDic = {
    {"bomb", STORE_POWERUP::BOMB},         {"remove1", STORE_POWERUP::REMOVE_1},
    {"remove3", STORE_POWERUP::REMOVE_3},  {"remove5", STORE_POWERUP::REMOVE_5},
    {"swap1", STORE_POWERUP::SWAP_1},      {"swap3", STORE_POWERUP::SWAP_3},
    {"swap5", STORE_POWERUP::SWAP_5},      {"lucky", STORE_POWERUP::LUCKY},
    {"arrow", STORE_POWERUP::SHOW_ARROWS}, {"next", STORE_POWERUP::NEXT},
    {"slow", STORE_POWERUP::SLOW_DOWN},    {"double_bonus", STORE_POWERUP::DOUBLE_BONUS},
};

// Must stay below powerupDic: statics in one file are initialised from top to bottom, and this one
// reads the other.
const std::map<STORE_POWERUP, std::string> StorePowerups::reversePowerupDic = Reversed(powerupDic);

const std::vector<std::string> StorePowerups::WeakSpecialAttackIndexList = {
    "remove1", "swap1", "lucky", "arrow", "next", "double_bonus"};

std::string_view StorePowerups::NameOf(STORE_POWERUP kind) {
    return names.at(static_cast<size_t>(kind));
}

int StorePowerups::GetOwnedCount(STORE_POWERUP kind) {
    // A kind without a product id makes at() throw, so each new kind needs an entry in powerupDic.
    return DBManager::GetPlayerData(reversePowerupDic.at(kind)).AsInt();
}

std::optional<int> StorePowerups::WrapIndex(int index, int count) {
    if (count <= 0) {
        return std::nullopt;
    }
    // The remainder of a negative number is negative in C++, hence the added count: with 6
    // products, -1 gives 5 and 6 gives 0.
    return ((index % count) + count) % count;
}

}  // namespace zorvane
