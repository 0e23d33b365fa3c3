#pragma once

#include "src/grid/model/GridPosition.h"
#include "src/language/JSONNode.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The round as it is kept in the preference "gameData": a JSON tree under "data", stored as
// the store cipher over Base64 of the tree's binary form. A tree read back is checked whole
// before any of it is used, so a damaged or hand-edited save gives no round at all rather than
// half of one.
struct SavedRound {
    struct Block {
        GridPosition gridPosition;
        int kanjiIndex = 0;
        int componentCount = 1;
        bool isPoweredUp = false;
    };
    struct Powerup {
        GridPosition gridPosition;
        int powerupKanjiIndex = 0;
    };
    struct LimitMeter {
        int limitMeterHeight = 0;
        int limitMinimum = 0;
        int diamondCount = 0;
        bool hasHitLowerLimit = false;
        bool hasHitMiddleLimit = false;
        // A full break under way when saved: the restore finishes it instead of paying again.
        bool isSettingLocks = false;
        bool hasPaidPreBonus = false;
        std::vector<GridPosition> compositeBlocksAtLastLimitBreak;
        std::vector<GridPosition> orderedListOfCompositeBlocks;
    };
    // What a kanji index must pass to be dealt again (the kanji tables in the game).
    using KanjiCheck = std::function<bool(int kanjiIndex)>;

    static constexpr int columns = 5;
    static constexpr int rows = 8;
    static constexpr int maxMeterHeight = 15;
    static constexpr int lastState = 13;

    int score = 0;
    int gamePlayState = 1;
    bool skipToNextSpawn = false;
    std::string startState;
    bool checkKanjiFirst = false;
    bool isWorkingOnKanji = false;
    bool areAnyPoweredUp = false;
    bool isAllHard = false;
    std::vector<int> indexQueue;
    bool nextDisplayTripleMode = false;
    std::string bonusWord;
    bool isNextSpawnPoweredUp = false;
    std::vector<Block> kanjiBlocks;
    std::vector<Powerup> poweredUpBlocksToActivate;
    bool setSwap = false;
    int numSwaps = 0;
    bool setManualDestroy = false;
    int numToDestroy = 0;
    int blockMarkerAppearanceCounter = 0;
    int slowdownPowerupScoreOverride = 0;
    LimitMeter limitMeter;
    // Negative for no falling block.
    GridPosition controlledBlock{-1, -1};
    float normalTransitionInterval = 0.8f;
    int comboCounter = 0;
    bool firstColorSwap = false;
    bool secondColorSwap = false;

    // A block was read for `cell` (two are refused).
    bool HasBlockAt(GridPosition cell) const;
    JSONNode ToTree() const;
    // The round of a tree, or none with the first reason it was refused in `problem`.
    static std::optional<SavedRound> FromTree(const JSONNode& tree, const KanjiCheck& isKnown,
                                              std::string& problem);

    // The stored text of a tree; none when the tree cannot be written. Safe on any thread.
    static std::optional<std::string> Encode(const JSONNode& tree, std::string_view password);
    // The tree of a stored text: the binary form first, then the text form; none (with the
    // reader's message) when neither reads.
    static std::optional<JSONNode> Decode(std::string_view stored, std::string_view password,
                                          std::string& problem);
};

}  // namespace zorvane
