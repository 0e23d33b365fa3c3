/*
 * Reads and changes one counter in the player data store.
 */
#include "src/grid/model/HeldBombs.h"

#include "src/language/DBManager.h"

#include <algorithm>

namespace zorvane {

namespace {

constexpr const char* bombsKey = "bombs";

}  // namespace

int HeldBombs::Get() {
    return std::clamp(DBManager::GetPlayerData(bombsKey).AsInt(), 0, MAX_BOMBS);
}

void HeldBombs::Add(int count) {
    if (!DBManager::GetInstance()) {
        return;
    }
    // The count is bounded before the sum, so a huge one cannot overflow: 7 held and 100 added
    // gives 7 + 9, cut to 9.
    DBManager::GetPlayerData(bombsKey).SetInt(
        std::clamp(Get() + std::clamp(count, -MAX_BOMBS, MAX_BOMBS), 0, MAX_BOMBS));
    DBManager::Save(bombsKey);
}

int HeldBombs::Take() {
    const JSONNode entry = DBManager::GetPlayerData(bombsKey);
    const int held = entry.AsInt();
    if (held != 0) {
        entry.SetInt(0);
    }
    return held;
}

}  // namespace zorvane
