/*
 * Converts a round in progress between a SavedRound value, a JSON tree and an encrypted string.
 * Saving runs ToTree and then Encode; loading runs Decode and then FromTree. Decode only recovers
 * a tree, while FromTree checks ranges, kanji indexes and cells through one TreeReader, which
 * keeps the first refusal in the caller's `problem`. A round is handed out only when nothing was
 * refused, so a caller gets a whole round or none. ToTree and FromTree share their member names,
 * so a name changed in one has to change in the other.
 */
#include "src/grid/controller/SavedRound.h"

#include "src/language/DBManager.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace zorvane {
namespace {

// Largest value FromTree takes for the score and for the slow-down's score override. ToTree writes
// values unchecked, so a limit raised in play has to be raised here too, or such a save is refused
// on load.
constexpr int maxScore = 999'999'999;
constexpr float slowestInterval = 1.6f;
constexpr int spawnState = 1;

JSONNode Position(GridPosition cell) {
    JSONNode node = JSONNode::NewObject();
    node["x"].SetInt(cell.x);
    node["y"].SetInt(cell.y);
    return node;
}

// Adds `key` with one element per item, only when there is one.
template <class Item, class Make>
void AddArray(const JSONNode& into, std::string_view key, const std::vector<Item>& items,
              Make make) {
    // An empty list leaves no member at all, and TreeReader::Array reads a missing member as no
    // elements, so an empty list comes back empty.
    if (items.empty()) {
        return;
    }
    JSONNode array = JSONNode::NewArray();
    for (const Item& item : items) {
        array.Add(make(item));
    }
    into.Add(key, array);
}

// An object with `inner` as its one member: a cell (2, 3) under "gridPosition" gives
// {"gridPosition": {"x": 2, "y": 3}}, the shape TreeReader::Cell reads.
JSONNode Wrapped(std::string_view key, const JSONNode& inner) {
    JSONNode node = JSONNode::NewObject();
    node.Add(key, inner);
    return node;
}

// Reads a tree of outside data: every value is checked as it is taken and the first refusal is
// kept, so a caller reads everything and then asks once whether it all held.
class TreeReader {
  public:
    explicit TreeReader(std::string& problem) : problem(problem) {}

    bool Failed() const { return !problem.empty(); }
    // Later refusals are dropped, so the text names the first thing that failed. `why` must not be
    // empty, because Failed() takes an empty text for success.
    void Refuse(const std::string& why) {
        if (problem.empty()) {
            problem = why;
        }
    }
    // Returns the value even when it is refused, so the caller can go on reading and ask Failed()
    // at the end. With bounds 0 and 10, a limitMinimum of 12 is returned and leaves "limitMinimum
    // out of range: 12" as the problem.
    int Int(const JSONNode& parent, std::string_view key, int low, int high) {
        const int value = Value(parent, key).AsInt();
        if (value < low || value > high) {
            Refuse(std::string(key) + " out of range: " + std::to_string(value));
        }
        return value;
    }
    bool Bool(const JSONNode& parent, std::string_view key) { return Value(parent, key).AsBool(); }
    float Float(const JSONNode& parent, std::string_view key, float low, float high) {
        const float value = Value(parent, key).AsFloat();
        // NaN compares false with both bounds, so without the isfinite test it would pass as in
        // range.
        if (!std::isfinite(value) || value < low || value > high) {
            Refuse(std::string(key) + " out of range");
        }
        return value;
    }
    std::string Text(const JSONNode& parent, std::string_view key) {
        return Value(parent, key).Value().value_or("");
    }
    // An object member; a missing one reads as an empty object.
    JSONNode Object(const JSONNode& parent, std::string_view key) {
        const JSONNode node = parent[key];
        // A missing member is let through here, and reads made inside it find nothing in turn. A
        // caller that needs the object has to test for it, as FromTree does with "data".
        if (!node.IsMissing() && !node.IsObject()) {
            Refuse(std::string(key) + " is not an object");
        }
        return node;
    }
    // Each element of an array member (none when it is missing).
    template <class Each>
    void Array(const JSONNode& parent, std::string_view key, Each each) {
        const JSONNode node = parent[key];
        if (node.IsMissing()) {
            return;
        }
        if (!node.IsArray()) {
            Refuse(std::string(key) + " is not an array");
            return;
        }
        for (int i = 0; i < node.Count() && !Failed(); ++i) {
            each(node[i]);
        }
    }
    // A cell inside the grid; with `noneAllowed`, a negative coordinate means no cell.
    std::optional<GridPosition> Cell(const JSONNode& parent, bool noneAllowed = false) {
        const JSONNode at = Object(parent, "gridPosition");
        const GridPosition cell{Value(at, "x").AsInt(), Value(at, "y").AsInt()};
        if (noneAllowed && (cell.x < 0 || cell.y < 0)) {
            return std::nullopt;
        }
        if (cell.x < 0 || cell.x >= SavedRound::columns || cell.y < 0 ||
            cell.y >= SavedRound::rows) {
            Refuse("cell outside the grid: " + cell.ToString());
        }
        return cell;
    }

  private:
    // Refuses an object or array where a single value belongs. A missing member is not refused:
    // its default goes on to the caller's checks, so a range that leaves out the default makes the
    // member required.
    JSONNode Value(const JSONNode& parent, std::string_view key) {
        const JSONNode node = parent[key];
        if (!node.IsMissing() && !node.IsValue()) {
            Refuse(std::string(key) + " is not a value");
        }
        return node;
    }

    std::string& problem;
};

}  // namespace

JSONNode SavedRound::ToTree() const {
    JSONNode data = JSONNode::NewObject();
    data["score"].SetInt(score);
    data["gamePlayState"].SetInt(gamePlayState);
    data["skipToNextSpawn"].SetBool(skipToNextSpawn);
    data["startState"].SetValue(startState);
    data["checkKanjiFirst"].SetBool(checkKanjiFirst);
    data["isWorkingOnKanji"].SetBool(isWorkingOnKanji);
    data["areAnyPoweredUp"].SetBool(areAnyPoweredUp);
    JSONNode queue = JSONNode::NewObject();
    queue["isAllHard"].SetBool(isAllHard);
    AddArray(queue, "indexQueue", indexQueue, [](int index) {
        JSONNode node = JSONNode::NewObject();
        node["kanjiIndex"].SetInt(index);
        return node;
    });
    data.Add("kanjiQueue", queue);
    data["nextDisplayTripleMode"].SetBool(nextDisplayTripleMode);
    data["bonusWord"].SetValue(bonusWord);
    data["isNextSpawnPoweredUp"].SetBool(isNextSpawnPoweredUp);
    AddArray(data, "kanjiBlocks", kanjiBlocks, [](const Block& block) {
        JSONNode node = JSONNode::NewObject();
        node.Add("gridPosition", Position(block.gridPosition));
        node["kanjiIndex"].SetInt(block.kanjiIndex);
        node["componentCount"].SetInt(block.componentCount);
        node["isPoweredUp"].SetBool(block.isPoweredUp);
        return Wrapped("kanjiBlock", node);
    });
    AddArray(data, "poweredUpBlocksToActivate", poweredUpBlocksToActivate,
             [](const Powerup& powerup) {
                 JSONNode node = JSONNode::NewObject();
                 node.Add("gridPosition", Position(powerup.gridPosition));
                 node["powerupKanjiIndex"].SetInt(powerup.powerupKanjiIndex);
                 return Wrapped("powerupContainer", node);
             });
    data["setSwap"].SetBool(setSwap);
    data["numSwaps"].SetInt(numSwaps);
    data["setManualDestroy"].SetBool(setManualDestroy);
    data["numToDestroy"].SetInt(numToDestroy);
    data["blockMarkerAppearanceCounter"].SetInt(blockMarkerAppearanceCounter);
    data["slowdownPowerupScoreOverride"].SetInt(slowdownPowerupScoreOverride);
    JSONNode meter = JSONNode::NewObject();
    meter["limitMeterHeight"].SetInt(limitMeter.limitMeterHeight);
    meter["limitMinimum"].SetInt(limitMeter.limitMinimum);
    meter["diamondCount"].SetInt(limitMeter.diamondCount);
    meter["hasHitLowerLimit"].SetBool(limitMeter.hasHitLowerLimit);
    meter["hasHitMiddleLimit"].SetBool(limitMeter.hasHitMiddleLimit);
    meter["isSettingLocks"].SetBool(limitMeter.isSettingLocks);
    const auto cellOnly = [](GridPosition cell) { return Wrapped("gridPosition", Position(cell)); };
    AddArray(meter, "compositeBlocksAtLastLimitBreak", limitMeter.compositeBlocksAtLastLimitBreak,
             cellOnly);
    AddArray(meter, "orderedListOfCompositeBlocks", limitMeter.orderedListOfCompositeBlocks,
             cellOnly);
    data.Add("limitMeter", meter);
    // Written even when there is no such cell: a negative position is stored as it stands, and
    // FromTree turns it back into (-1, -1).
    data.Add("controlledBlock", cellOnly(controlledBlock));
    data["normalTransitionInterval"].SetFloat(normalTransitionInterval);
    data["comboCounter"].SetInt(comboCounter);
    data["firstColorSwap"].SetBool(firstColorSwap);
    data["secondColorSwap"].SetBool(secondColorSwap);
    return Wrapped("data", data);
}

std::optional<SavedRound> SavedRound::FromTree(const JSONNode& tree, const KanjiCheck& isKnown,
                                               std::string& problem) {
    // The reader takes any text in `problem` for a refusal, so one left from an earlier call would
    // fail this round.
    problem.clear();
    TreeReader read(problem);
    const JSONNode data = read.Object(tree, "data");
    // Object lets a missing member pass, so a tree without "data" is caught here. If "data" had
    // the wrong type, Object refused it first and that text stays.
    if (!data.IsObject()) {
        read.Refuse("no round under \"data\"");
        return std::nullopt;
    }
    // The integer range is left wide open because `isKnown` decides which indexes exist. The
    // queue, the blocks and the pending power-ups go through this same check.
    const auto kanjiIndex = [&](const JSONNode& parent, std::string_view key) {
        const int index = read.Int(parent, key, INT32_MIN, INT32_MAX);
        if (!isKnown(index)) {
            read.Refuse("unknown kanji index " + std::to_string(index));
        }
        return index;
    };
    SavedRound round;
    round.score = read.Int(data, "score", 0, maxScore);
    // A state the round does not know runs as the spawn.
    round.gamePlayState = read.Int(data, "gamePlayState", INT32_MIN, INT32_MAX);
    // The read above takes the full int range, so a strange state is replaced instead of refused:
    // with -3 or lastState + 1 the round gets 1, and the rest of the save can still load.
    if (round.gamePlayState < 0 || round.gamePlayState > lastState) {
        round.gamePlayState = spawnState;
    }
    round.skipToNextSpawn = read.Bool(data, "skipToNextSpawn");
    round.startState = read.Text(data, "startState");
    round.checkKanjiFirst = read.Bool(data, "checkKanjiFirst");
    round.isWorkingOnKanji = read.Bool(data, "isWorkingOnKanji");
    round.areAnyPoweredUp = read.Bool(data, "areAnyPoweredUp");
    const JSONNode queue = read.Object(data, "kanjiQueue");
    round.isAllHard = read.Bool(queue, "isAllHard");
    read.Array(queue, "indexQueue", [&](const JSONNode& entry) {
        round.indexQueue.push_back(kanjiIndex(entry, "kanjiIndex"));
    });
    round.nextDisplayTripleMode = read.Bool(data, "nextDisplayTripleMode");
    round.bonusWord = read.Text(data, "bonusWord");
    round.isNextSpawnPoweredUp = read.Bool(data, "isNextSpawnPoweredUp");
    // Cells that hold a block. The kanjiBlocks pass must fill this before the pending power-ups
    // are read, since each of those has to stand on one: with blocks at (0, 0) and (1, 0), a
    // power-up at (1, 0) passes and one at (2, 0) is refused.
    std::unordered_set<GridPosition> taken;
    read.Array(data, "kanjiBlocks", [&](const JSONNode& entry) {
        const JSONNode block = read.Object(entry, "kanjiBlock");
        const std::optional<GridPosition> cell = read.Cell(block);
        if (cell && !taken.insert(*cell).second) {
            read.Refuse("two blocks in " + cell->ToString());
        }
        round.kanjiBlocks.push_back({cell.value_or(GridPosition{}), kanjiIndex(block, "kanjiIndex"),
                                     read.Int(block, "componentCount", 1, INT32_MAX),
                                     read.Bool(block, "isPoweredUp")});
    });
    read.Array(data, "poweredUpBlocksToActivate", [&](const JSONNode& entry) {
        const JSONNode powerup = read.Object(entry, "powerupContainer");
        const GridPosition cell = read.Cell(powerup).value_or(GridPosition{});
        if (!taken.contains(cell)) {
            read.Refuse("a pending power-up without its block at " + cell.ToString());
        }
        round.poweredUpBlocksToActivate.push_back({cell, kanjiIndex(powerup, "powerupKanjiIndex")});
    });
    round.setSwap = read.Bool(data, "setSwap");
    round.numSwaps = read.Int(data, "numSwaps", 0, INT32_MAX);
    round.setManualDestroy = read.Bool(data, "setManualDestroy");
    round.numToDestroy = read.Int(data, "numToDestroy", 0, INT32_MAX);
    round.blockMarkerAppearanceCounter =
        read.Int(data, "blockMarkerAppearanceCounter", 0, INT32_MAX);
    round.slowdownPowerupScoreOverride =
        read.Int(data, "slowdownPowerupScoreOverride", 0, maxScore);
    const JSONNode meter = read.Object(data, "limitMeter");
    LimitMeter& limit = round.limitMeter;
    limit.limitMeterHeight = read.Int(meter, "limitMeterHeight", 0, maxMeterHeight);
    limit.limitMinimum = read.Int(meter, "limitMinimum", 0, 10);
    // Together with the range above this leaves 0, 5 and 10; a 7 passes the range and is refused
    // here.
    if (limit.limitMinimum % 5 != 0) {
        read.Refuse("limitMinimum is not 0, 5 or 10");
    }
    limit.diamondCount = read.Int(meter, "diamondCount", 0, INT32_MAX);
    limit.hasHitLowerLimit = read.Bool(meter, "hasHitLowerLimit");
    limit.hasHitMiddleLimit = read.Bool(meter, "hasHitMiddleLimit");
    limit.isSettingLocks = read.Bool(meter, "isSettingLocks");
    // Cells that name no block are skipped when applied, as the lists only follow the blocks.
    const auto cells = [&read, &meter](const char* key, std::vector<GridPosition>& list) {
        read.Array(meter, key, [&read, &list](const JSONNode& entry) {
            list.push_back(read.Cell(entry).value_or(GridPosition{}));
        });
    };
    cells("compositeBlocksAtLastLimitBreak", limit.compositeBlocksAtLastLimitBreak);
    cells("orderedListOfCompositeBlocks", limit.orderedListOfCompositeBlocks);
    round.controlledBlock =
        read.Cell(read.Object(data, "controlledBlock"), true).value_or(GridPosition{-1, -1});
    // Missing, it reads 0: the falling block drops a row a frame until the next spawn sets the
    // speed again.
    round.normalTransitionInterval =
        read.Float(data, "normalTransitionInterval", 0, slowestInterval);
    round.comboCounter = read.Int(data, "comboCounter", 0, INT32_MAX);
    round.firstColorSwap = read.Bool(data, "firstColorSwap");
    round.secondColorSwap = read.Bool(data, "secondColorSwap");
    // Fields may hold refused values up to this point, so `round` must not be applied or handed
    // out before this test.
    if (read.Failed()) {
        return std::nullopt;
    }
    return round;
}

// Packs the tree as base64 and encrypts that text. Nothing is returned when either step fails, and
// an empty cipher text counts as a failure, so a caller never gets an empty string to store.
std::optional<std::string> SavedRound::Encode(const JSONNode& tree, std::string_view password) {
    const std::optional<std::string> base64 = tree.SaveToBase64();
    if (!base64) {
        return std::nullopt;
    }
    CipherResult cipher = DBManager::Encrypt(*base64, password);
    if (!cipher.ok || cipher.text.empty()) {
        return std::nullopt;
    }
    return std::move(cipher.text);
}

// Undoes Encode, given the same password. `problem` is written only on failure, and the tree's
// contents are not checked here, so the result has to go through FromTree before it is used.
std::optional<JSONNode> SavedRound::Decode(std::string_view stored, std::string_view password,
                                           std::string& problem) {
    const CipherResult plain = DBManager::Decrypt(stored, password);
    if (!plain.ok) {
        problem = plain.error;
        return std::nullopt;
    }
    // Encode's form is tried first; only when the text does not load as base64 is it read as plain
    // JSON.
    JSONReadResult binary = JSONNode::LoadFromBase64(plain.text);
    if (binary.node) {
        return std::move(binary.node);
    }
    JSONReadResult text = JSONNode::Parse(plain.text);
    if (text.node) {
        return std::move(text.node);
    }
    problem = text.error;
    return std::nullopt;
}

}  // namespace zorvane
