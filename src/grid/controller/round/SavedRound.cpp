/*
 * Turns a round into a JSON tree and back, and such a tree into an encrypted string and back. A
 * table of fields pairs the writer of a key with its checked reader, and ToTree and FromTree both
 * walk that table, so the two directions stay in step. Readers share one problem string that keeps
 * the first refusal, and FromTree decides on it after the whole table has been read. Encode and
 * Decode handle the tree as a whole and know nothing of its fields, so a decoded tree still has to
 * go through FromTree.
 */
#include "src/grid/controller/round/SavedRound.h"

#include "src/language/DBManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace zorvane {
namespace {

// Bounds both the score and slowdownPowerupScoreOverride on reading, and fits a 32-bit int.
constexpr int maxScore = 999'999'999;
// Twice RoundState's starting interval of 0.8; a stored interval above this is refused.
constexpr float slowestInterval = 1.6f;
// Has to equal RoundState::GAMEPLAY_STATE::SPAWN, since the state is stored as a plain number.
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
    // An empty list leaves its key out altogether. TreeReader::Array takes a missing key as no
    // elements, so the list comes back empty.
    if (items.empty()) {
        return;
    }
    JSONNode array = JSONNode::NewArray();
    for (const Item& item : items) {
        array.Add(make(item));
    }
    into.Add(key, array);
}

// Gives {key: inner}. Stored array elements carry such a named shell, for example {"gridPosition":
// {"x": 2, "y": 5}}, and the readers have to unwrap the same name.
JSONNode Wrapped(std::string_view key, const JSONNode& inner) {
    JSONNode node = JSONNode::NewObject();
    node.Add(key, inner);
    return node;
}

// Reads a tree of outside data: every value is checked as it is taken and the first refusal is
// kept, so a caller reads everything and then asks once whether it all held.
class TreeReader {
  public:
    // The caller's string is held by reference and doubles as the failure flag, so it has to be
    // empty when reading starts and outlive the reader.
    explicit TreeReader(std::string& problem) : problem(problem) {}

    bool Failed() const { return !problem.empty(); }
    // Refusing neither throws nor stops the caller: the readers below still return the value they
    // refused. Nothing read may be relied on until Failed() has been asked. Later refusals are
    // often mere consequences of the first, so they don't overwrite it.
    void Refuse(const std::string& why) {
        if (problem.empty()) {
            problem = why;
        }
    }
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
        // NaN compares false with both bounds and would slip through the range test alone, so
        // finiteness is tested as well.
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
        // Failed() covers refusals made before this array too, so after a bad value elsewhere no
        // element is read. Within the array, the element that fails is the last one handed to
        // `each`.
        for (int i = 0; i < node.Count() && !Failed(); ++i) {
            each(node[i]);
        }
    }
    // A cell inside the grid; with `noneAllowed`, a negative coordinate means no cell.
    std::optional<GridPosition> Cell(const JSONNode& parent, bool noneAllowed = false) {
        const JSONNode at = Object(parent, "gridPosition");
        const GridPosition cell{Value(at, "x").AsInt(), Value(at, "y").AsInt()};
        // Without `noneAllowed` a cell is returned even when refused, so the result has a value
        // and the callers' value_or fallback merely satisfies the type. With it, one negative
        // coordinate is enough: {-1, 4} reads as no cell, while an x equal to `columns` beside a
        // valid y is still refused.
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
    JSONNode Value(const JSONNode& parent, std::string_view key) {
        const JSONNode node = parent[key];
        // A missing member passes here and is left to the conversion and range check of the
        // caller. An object or array where a plain value belongs is refused before anything
        // converts it.
        if (!node.IsMissing() && !node.IsValue()) {
            Refuse(std::string(key) + " is not a value");
        }
        return node;
    }

    std::string& problem;
};

// One stored key of `Owner`: how it is written under a node and read back, checked, from one.
template <class Owner>
struct Field {
    // The helpers below capture the key as a view inside their closures, so it has to outlive the
    // table. String literals do; a temporary string would leave the view dangling.
    std::string_view key;
    std::function<void(const Owner&, const JSONNode&)> write;
    std::function<void(TreeReader&, const JSONNode&, Owner&)> read;
};

// Captures a pointer to member rather than an object, so a table belongs to no particular round
// and the same entry serves whichever owner is passed in.
template <class Owner>
Field<Owner> Flag(std::string_view key, bool Owner::*member) {
    return {key,
            [key, member](const Owner& from, const JSONNode& to) { to[key].SetBool(from.*member); },
            [key, member](TreeReader& read, const JSONNode& from, Owner& to) {
                to.*member = read.Bool(from, key);
            }};
}

// The bounds are inclusive and apply on reading only; writing stores the member as it stands. A
// member whose legal range grows needs its bound here raised as well, or rounds saved with the new
// values will be refused.
template <class Owner>
Field<Owner> Number(std::string_view key, int Owner::*member, int low, int high) {
    return {key,
            [key, member](const Owner& from, const JSONNode& to) { to[key].SetInt(from.*member); },
            [key, member, low, high](TreeReader& read, const JSONNode& from, Owner& to) {
                to.*member = read.Int(from, key, low, high);
            }};
}

template <class Owner>
Field<Owner> Text(std::string_view key, std::string Owner::*member) {
    return {
        key,
        [key, member](const Owner& from, const JSONNode& to) { to[key].SetValue(from.*member); },
        [key, member](TreeReader& read, const JSONNode& from, Owner& to) {
            to.*member = read.Text(from, key);
        }};
}

// An array of cells, each element {"gridPosition": {x, y}}.
template <class Owner>
Field<Owner> Cells(std::string_view key, std::vector<GridPosition> Owner::*member) {
    return {key,
            [key, member](const Owner& from, const JSONNode& to) {
                AddArray(to, key, from.*member,
                         [](GridPosition cell) { return Wrapped("gridPosition", Position(cell)); });
            },
            [key, member](TreeReader& read, const JSONNode& from, Owner& to) {
                // Appends to the member without clearing it, so the owner has to start out empty,
                // as the fresh SavedRound in FromTree does.
                read.Array(from, key, [&read, &to, member](const JSONNode& entry) {
                    (to.*member).push_back(read.Cell(entry).value_or(GridPosition{}));
                });
            }};
}

template <class Owner>
void WriteFields(const std::vector<Field<Owner>>& fields, const Owner& from, const JSONNode& to) {
    for (const Field<Owner>& field : fields) {
        field.write(from, to);
    }
}

template <class Owner>
void ReadFields(const std::vector<Field<Owner>>& fields, TreeReader& read, const JSONNode& from,
                Owner& to) {
    // Goes through the whole table even after a refusal. Later fields may then work on values
    // already refused, which does no harm because FromTree drops the round.
    for (const Field<Owner>& field : fields) {
        field.read(read, from, to);
    }
}

// An object member holding the fields of the part `of` picks out of the owner.
template <class Owner, class Part, class Of>
Field<Owner> Section(std::string_view key, std::vector<Field<Part>> fields, Of of) {
    // `of` gets a const owner when writing and a mutable one when reading, so it has to be a
    // generic lambda returning a reference. Returning a copy would lose what is read. It may also
    // return the owner itself, as "kanjiQueue" does: its keys are nested in the tree, but their
    // members sit directly in the round.
    return {key,
            [key, fields, of](const Owner& from, const JSONNode& to) {
                JSONNode section = JSONNode::NewObject();
                WriteFields(fields, of(from), section);
                to.Add(key, section);
            },
            [key, fields, of](TreeReader& read, const JSONNode& from, Owner& to) {
                ReadFields(fields, read, read.Object(from, key), of(to));
            }};
}

using Round = SavedRound;
using Meter = SavedRound::LimitMeter;

// The meter's keys in their stored order; its lists travel as the cells of their blocks.
std::vector<Field<Meter>> MeterFields() {
    return {
        Number("limitMeterHeight", &Meter::limitMeterHeight, 0, SavedRound::maxMeterHeight),
        {"limitMinimum",
         [](const Meter& from, const JSONNode& to) {
             to["limitMinimum"].SetInt(from.limitMinimum);
         },
         [](TreeReader& read, const JSONNode& from, Meter& to) {
             to.limitMinimum = read.Int(from, "limitMinimum", 0, 10);
             // The range alone would let a 7 through; the remainder test leaves just 0, 5 and 10.
             if (to.limitMinimum % 5 != 0) {
                 read.Refuse("limitMinimum is not 0, 5 or 10");
             }
         }},
        Number("diamondCount", &Meter::diamondCount, 0, INT32_MAX),
        Flag("hasHitLowerLimit", &Meter::hasHitLowerLimit),
        Flag("hasHitMiddleLimit", &Meter::hasHitMiddleLimit),
        Flag("isSettingLocks", &Meter::isSettingLocks),
        Flag("hasPaidPreBonus", &Meter::hasPaidPreBonus),
        // Cells that name no block are skipped when applied, as the lists only follow the blocks.
        Cells("compositeBlocksAtLastLimitBreak", &Meter::compositeBlocksAtLastLimitBreak),
        Cells("orderedListOfCompositeBlocks", &Meter::orderedListOfCompositeBlocks),
    };
}

// Every key of the round in its stored order. `isKnown` checks the kanji indices read.
std::vector<Field<Round>> RoundFields(const SavedRound::KanjiCheck& isKnown) {
    // The check is captured by value because the closures live on in the returned table after this
    // function has ended.
    const auto kanjiIndex = [isKnown](TreeReader& read, const JSONNode& parent,
                                      std::string_view key) {
        // The full int range refuses nothing, which leaves `isKnown` as the sole judge of an
        // index.
        const int index = read.Int(parent, key, INT32_MIN, INT32_MAX);
        if (!isKnown(index)) {
            read.Refuse("unknown kanji index " + std::to_string(index));
        }
        return index;
    };
    const Field<Round> indexQueue{
        "indexQueue",
        [](const Round& from, const JSONNode& to) {
            AddArray(to, "indexQueue", from.indexQueue, [](int index) {
                JSONNode node = JSONNode::NewObject();
                node["kanjiIndex"].SetInt(index);
                return node;
            });
        },
        [kanjiIndex](TreeReader& read, const JSONNode& from, Round& to) {
            read.Array(from, "indexQueue", [&](const JSONNode& entry) {
                to.indexQueue.push_back(kanjiIndex(read, entry, "kanjiIndex"));
            });
        }};
    const Field<Round> kanjiBlocks{
        "kanjiBlocks",
        [](const Round& from, const JSONNode& to) {
            AddArray(to, "kanjiBlocks", from.kanjiBlocks, [](const SavedRound::Block& block) {
                JSONNode node = JSONNode::NewObject();
                node.Add("gridPosition", Position(block.gridPosition));
                node["kanjiIndex"].SetInt(block.kanjiIndex);
                node["componentCount"].SetInt(block.componentCount);
                node["isPoweredUp"].SetBool(block.isPoweredUp);
                return Wrapped("kanjiBlock", node);
            });
        },
        [kanjiIndex](TreeReader& read, const JSONNode& from, Round& to) {
            read.Array(from, "kanjiBlocks", [&](const JSONNode& entry) {
                const JSONNode block = read.Object(entry, "kanjiBlock");
                const std::optional<GridPosition> cell = read.Cell(block);
                // Compares with the blocks taken so far, so an accepted round holds at most one
                // block per cell. If two entries both name {3, 7}, the second is refused and the
                // array stops there.
                if (cell && to.HasBlockAt(*cell)) {
                    read.Refuse("two blocks in " + cell->ToString());
                }
                const int index = kanjiIndex(read, block, "kanjiIndex");
                const int count = read.Int(block, "componentCount", 1, INT32_MAX);
                to.kanjiBlocks.push_back(
                    {cell.value_or(GridPosition{}), index, count, read.Bool(block, "isPoweredUp")});
            });
        }};
    const Field<Round> pendingPowerups{
        "poweredUpBlocksToActivate",
        [](const Round& from, const JSONNode& to) {
            AddArray(to, "poweredUpBlocksToActivate", from.poweredUpBlocksToActivate,
                     [](const SavedRound::Powerup& powerup) {
                         JSONNode node = JSONNode::NewObject();
                         node.Add("gridPosition", Position(powerup.gridPosition));
                         node["powerupKanjiIndex"].SetInt(powerup.powerupKanjiIndex);
                         return Wrapped("powerupContainer", node);
                     });
        },
        [kanjiIndex](TreeReader& read, const JSONNode& from, Round& to) {
            read.Array(from, "poweredUpBlocksToActivate", [&](const JSONNode& entry) {
                const JSONNode powerup = read.Object(entry, "powerupContainer");
                const GridPosition cell = read.Cell(powerup).value_or(GridPosition{});
                // Looks among the blocks already read, so `kanjiBlocks` has to stay ahead of
                // `pendingPowerups` in the list returned below. Swapped, each pending power-up
                // would be refused for want of its block.
                if (!to.HasBlockAt(cell)) {
                    read.Refuse("a pending power-up without its block at " + cell.ToString());
                }
                to.poweredUpBlocksToActivate.push_back(
                    {cell, kanjiIndex(read, powerup, "powerupKanjiIndex")});
            });
        }};
    // This order is both the order of writing and the order of reading. A new key goes in once,
    // with its writer and reader together; a reader that depends on another member has to come
    // after the field that fills it.
    return {
        Number("score", &Round::score, 0, maxScore),
        {"gamePlayState",
         [](const Round& from, const JSONNode& to) {
             to["gamePlayState"].SetInt(from.gamePlayState);
         },
         [](TreeReader& read, const JSONNode& from, Round& to) {
             // A state the round does not know runs as the spawn.
             to.gamePlayState = read.Int(from, "gamePlayState", INT32_MIN, INT32_MAX);
             // The read above accepts any int, so a state of -3 or one past lastState becomes 1
             // here instead of failing the whole round.
             if (to.gamePlayState < 0 || to.gamePlayState > SavedRound::lastState) {
                 to.gamePlayState = spawnState;
             }
         }},
        Flag("skipToNextSpawn", &Round::skipToNextSpawn),
        Text("startState", &Round::startState),
        Flag("checkKanjiFirst", &Round::checkKanjiFirst),
        Flag("isWorkingOnKanji", &Round::isWorkingOnKanji),
        Flag("areAnyPoweredUp", &Round::areAnyPoweredUp),
        Section<Round, Round>(
            "kanjiQueue", {Flag("isAllHard", &Round::isAllHard), indexQueue},
            [](auto& round) -> auto& { return round; }),
        Flag("nextDisplayTripleMode", &Round::nextDisplayTripleMode),
        Text("bonusWord", &Round::bonusWord),
        Flag("isNextSpawnPoweredUp", &Round::isNextSpawnPoweredUp),
        kanjiBlocks,
        pendingPowerups,
        Flag("setSwap", &Round::setSwap),
        Number("numSwaps", &Round::numSwaps, 0, INT32_MAX),
        Flag("setManualDestroy", &Round::setManualDestroy),
        Number("numToDestroy", &Round::numToDestroy, 0, INT32_MAX),
        Number("blockMarkerAppearanceCounter", &Round::blockMarkerAppearanceCounter, 0, INT32_MAX),
        Number("slowdownPowerupScoreOverride", &Round::slowdownPowerupScoreOverride, 0, maxScore),
        Section<Round, Meter>(
            "limitMeter", MeterFields(), [](auto& round) -> auto& { return round.limitMeter; }),
        {"controlledBlock",
         [](const Round& from, const JSONNode& to) {
             to.Add("controlledBlock", Wrapped("gridPosition", Position(from.controlledBlock)));
         },
         [](TreeReader& read, const JSONNode& from, Round& to) {
             // The reader has to allow no cell, since {-1, -1} stands for having no controlled
             // block and is written like any other position. Whatever negative pair was stored, it
             // comes back as exactly {-1, -1}.
             to.controlledBlock = read.Cell(read.Object(from, "controlledBlock"), true)
                                      .value_or(GridPosition{-1, -1});
         }},
        // Missing, it reads 0: the falling block drops a row a frame until the next spawn sets
        // the speed again.
        {"normalTransitionInterval",
         [](const Round& from, const JSONNode& to) {
             to["normalTransitionInterval"].SetFloat(from.normalTransitionInterval);
         },
         [](TreeReader& read, const JSONNode& from, Round& to) {
             to.normalTransitionInterval =
                 read.Float(from, "normalTransitionInterval", 0, slowestInterval);
         }},
        Number("comboCounter", &Round::comboCounter, 0, INT32_MAX),
        Flag("firstColorSwap", &Round::firstColorSwap),
        Flag("secondColorSwap", &Round::secondColorSwap),
    };
}

}  // namespace

// A plain scan of the list as it stands, which lets the readers call it while kanjiBlocks is still
// being filled.
bool SavedRound::HasBlockAt(GridPosition cell) const {
    return std::any_of(kanjiBlocks.begin(), kanjiBlocks.end(),
                       [cell](const Block& block) { return block.gridPosition == cell; });
}

JSONNode SavedRound::ToTree() const {
    JSONNode data = JSONNode::NewObject();
    // Writers don't use the kanji check, so an empty one will do. A table built this way must not
    // be used for reading.
    WriteFields(RoundFields({}), *this, data);
    return Wrapped("data", data);
}

// Returns a round only if every field held; a partly read one is never handed out. On failure
// `problem` names the first refusal, and on success it is empty.
std::optional<SavedRound> SavedRound::FromTree(const JSONNode& tree, const KanjiCheck& isKnown,
                                               std::string& problem) {
    // Text left from an earlier call would count as a refusal and fail a good tree.
    problem.clear();
    TreeReader read(problem);
    const JSONNode data = read.Object(tree, "data");
    // Object() lets a missing member through, so without this test a tree lacking "data" would be
    // read field by field as if its values were merely absent. If "data" has the wrong type,
    // Object() has already refused it and that first message stays.
    if (!data.IsObject()) {
        read.Refuse("no round under \"data\"");
        return std::nullopt;
    }
    SavedRound round;
    ReadFields(RoundFields(isKnown), read, data, round);
    if (read.Failed()) {
        return std::nullopt;
    }
    return round;
}

// The tree goes to base64 first, then through the cipher; Decode undoes the steps in reverse with
// the same password. A failure in either step gives no value and no reason.
std::optional<std::string> SavedRound::Encode(const JSONNode& tree, std::string_view password) {
    const std::optional<std::string> base64 = tree.SaveToBase64();
    if (!base64) {
        return std::nullopt;
    }
    CipherResult cipher = DBManager::Encrypt(*base64, password);
    // An empty result counts as failure even when the cipher reports success, so the caller never
    // gets an empty string to store.
    if (!cipher.ok || cipher.text.empty()) {
        return std::nullopt;
    }
    // A member of a local isn't moved implicitly on return; the explicit move spares a copy of the
    // text.
    return std::move(cipher.text);
}

std::optional<JSONNode> SavedRound::Decode(std::string_view stored, std::string_view password,
                                           std::string& problem) {
    // Nothing is parsed unless decryption succeeds, and its own error is what the caller sees. On
    // success `problem` is left as the caller passed it.
    const CipherResult plain = DBManager::Decrypt(stored, password);
    if (!plain.ok) {
        problem = plain.error;
        return std::nullopt;
    }
    // The decrypted text may hold either of two forms: the base64 that Encode writes, or plain
    // JSON text. Base64 is tried first, and its failure just leads on to the parser.
    JSONReadResult binary = JSONNode::LoadFromBase64(plain.text);
    if (binary.node) {
        return std::move(binary.node);
    }
    JSONReadResult text = JSONNode::Parse(plain.text);
    if (text.node) {
        return std::move(text.node);
    }
    // With both forms refused, the text parser's error is the one reported; the base64 error is
    // dropped.
    problem = text.error;
    return std::nullopt;
}

}  // namespace zorvane
