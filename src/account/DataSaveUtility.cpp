/*
 * Turns the listed preferences into a snapshot tree and back. On the way out the tree is filled
 * from the store, written as Base64 and then enciphered; on the way in the same steps run in
 * reverse, and LoadPrefsFromTree writes the result to the store. The key tables drive both
 * directions, so a preference that is in none of them is neither saved nor restored here. They are
 * shared state, built by the first call that needs them and dropped by ResetClassState.
 */
#include "src/account/DataSaveUtility.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/language/DBManager.h"

#include <algorithm>
#include <cmath>

namespace zorvane {
namespace {

// The three tables are built and dropped together, so their defaults come from the same moment.
struct KeyTables {
    DataSaveUtility::Table<int> ints;
    DataSaveUtility::Table<std::string> strings;
    DataSaveUtility::Table<float> floats;
};

// Empty until Tables() first runs, and again after ResetClassState. The references that intDic,
// stringDic and floatDic return point into this object, so they must not be kept across a reset.
std::optional<KeyTables> tables;

// The integer keys in the format's order. The last two are ours: the level before a progress
// reset and the reset's in-force flag, so a restore elsewhere can bring the level back.
constexpr const char* kIntKeys[] = {"HasInitialLanguageBeenSelected",
                                    "totalScore",
                                    "inputTutorialHappened",
                                    "kanjiTutorialHappened",
                                    "wordTutorialHappened",
                                    "thirdInstructionsHappened",
                                    "numberOfGames",
                                    "timeSpent",
                                    "bombs",
                                    "transferScore",
                                    "addOnScore",
                                    "hasScoreTransferBeenDone",
                                    "resetScore",
                                    "biggestCombo",
                                    "historyArrowSeen",
                                    "StoryViews",
                                    "historyInstructionGamesToShow",
                                    "historyTimesWithinGameToShow",
                                    "speechorder",
                                    "HasSpeedChooserBeenSelected",
                                    "HasSpeedCheckinBeenSelected",
                                    "consecutiveDaysPlayed",
                                    "periodStart",
                                    "isRated",
                                    "ScoreAtAdClick",
                                    "highScore",
                                    "theme",
                                    "settingsArrowSeen",
                                    "IsEasyMode",
                                    "showEmoji",
                                    "highestHundredRewarded",
                                    "showBackground",
                                    "AreFavoritesBeingLearned",
                                    "SetInputLearningCheckInSelected",
                                    "displayReadingMode",
                                    "displayMeaningMode",
                                    "ShowLearningWords",
                                    "numberOfBonusWordsThisGame",
                                    "RTKLessonIndex",
                                    "FreqIndex",
                                    "GradeIndex",
                                    "NumKanjiMadeThisGame",
                                    "NumWordsMadeThisGame",
                                    "InputMode",
                                    "pointsAtLastLevelUp",
                                    "numKanjiToNextLevel",
                                    "numWordsToNextLevel",
                                    "level",
                                    "messageDisplayYomi",
                                    "furiganaYomi",
                                    "initLevelForCounter",
                                    "showquizlet",
                                    "showminigame",
                                    "showflonmiss",
                                    "showflonmade",
                                    "topblockaction",
                                    "flonanycount",
                                    "numpowerupsatopqueue",
                                    "seenadcounter",
                                    "hasseendiffcompkanji",
                                    "hasseenwordwithkana",
                                    "hasseennskanji",
                                    "levelCounter",
                                    "resetLevel",
                                    "progressResetInForce"};

// Gives the default for a key of kIntKeys; a key not named here gets 0. A new integer key whose
// default is not 0 therefore needs an entry here as well as in the list.
int IntDefault(std::string_view key) {
    if (key == "ScoreAtAdClick" || key == "level") {
        // -1 tells "never set" apart from a real 0. LoadPrefsFromTree treats both as the first
        // level.
        return -1;
    }
    for (std::string_view one :
         {"IsEasyMode", "showEmoji", "showBackground", "ShowLearningWords", "showquizlet",
          "showminigame", "showflonmiss", "showflonmade", "topblockaction"}) {
        if (key == one) {
            return 1;
        }
    }
    // Computed once, in table order, with the queue's own effects on the store.
    if (key == "highestHundredRewarded") {
        return KanjiQueue::maxIndex;
    }
    if (key == "numKanjiToNextLevel") {
        return KanjiQueue::GetLevelUpNumKanji();
    }
    if (key == "numWordsToNextLevel") {
        return KanjiQueue::GetLevelUpNumWords();
    }
    if (key == "initLevelForCounter") {
        return KanjiQueue::CalculateLevel(false);
    }
    return 0;
}

// Returns the shared tables, building them if there are none. The new tables are filled in a local
// object and moved into place only when complete.
const KeyTables& Tables() {
    if (!tables) {
        KeyTables built;
        for (const char* key : kIntKeys) {
            // The defaults are worked out in list order, so moving a computed key in kIntKeys also
            // changes when its KanjiQueue call runs.
            built.ints.emplace_back(key, IntDefault(key));
        }
        built.strings = {{"japanesedictionary", "standard"},
                         {"localization", "EN"},
                         {"furiganaState", "romaji"},
                         {"gameData", ""},
                         {"learningList", ""},
                         {"TextbookAndJLPTIncludedKanji", ""},
                         {"specialattackcounter", ""},
                         {"favorites", ""},
                         {"history", ""},
                         {"data", ""},
                         {"registerids", ""},
                         {"bonusWord", ""}};
        built.floats = {{"volume", 1.0f},
                        {"easyModeInterval", 2.0f},
                        {"userlanguageVolume", 1.0f},
                        {"japaneseVolume", 1.0f},
                        {"keyTimeLimit", 0.075f}};
        tables = std::move(built);
    }
    return *tables;
}

// Names the float keys that loading clamps. A new volume key must be added here too, or an
// out-of-range value would be stored as it is.
bool IsVolume(std::string_view key) {
    return key == "volume" || key == "userlanguageVolume" || key == "japaneseVolume";
}

// Registers the reset during static initialisation; the constant exists only for that effect.
const bool resetRegistered =
    engine::ClassState::Register("DataSaveUtility", &DataSaveUtility::ResetClassState);

}  // namespace

// The next use of a table builds it again, which also computes the KanjiQueue defaults afresh.
void DataSaveUtility::ResetClassState() {
    tables.reset();
    IS_DEBUG = false;
}

const DataSaveUtility::Table<int>& DataSaveUtility::intDic() {
    return Tables().ints;
}

const DataSaveUtility::Table<std::string>& DataSaveUtility::stringDic() {
    return Tables().strings;
}

const DataSaveUtility::Table<float>& DataSaveUtility::floatDic() {
    return Tables().floats;
}

// Reads every table key from the store, using the table default where the store has no value. The
// tree has one object per kind under "data": for example, a level of 7 is found at data, int,
// level. LoadPrefsFromTree expects this same shape.
JSONNode DataSaveUtility::SavePrefsToJSON() {
    const JSONNode root = JSONNode::NewObject();
    // A handle into root: what is written through it below is part of the tree that is returned.
    const JSONNode data = root["data"];
    for (const auto& [key, value] : intDic()) {
        data["int"][key].SetInt(engine::Prefs::GetInt(key, value));
    }
    // Texts go out valid UTF-8, so one damaged value cannot stop every later upload.
    for (const auto& [key, value] : stringDic()) {
        std::string text = engine::Prefs::GetString(key, value);
        if (!engine::Utf::IsValid(text)) {
            text = engine::Utf::Sanitize(text);
        }
        data["string"][key].SetValue(std::move(text));
    }
    for (const auto& [key, value] : floatDic()) {
        data["float"][key].SetFloat(engine::Prefs::GetFloat(key, value));
    }
    return root;
}

// Writes the tree as Base64 and enciphers that text. Gives nothing when either step fails, so a
// caller can tell a failure from a payload. The password is passed in, so it can be fetched before
// the work is handed to another thread.
std::optional<std::string> DataSaveUtility::EncryptSnapshot(const JSONNode& snapshot,
                                                            std::string_view password) {
    const std::optional<std::string> base64 = snapshot.SaveToBase64();
    if (!base64) {
        return std::nullopt;
    }
    CipherResult encrypted = DBManager::Encrypt(*base64, password);
    return encrypted.ok ? std::optional(std::move(encrypted.text)) : std::nullopt;
}

std::string DataSaveUtility::GetEncryptedPrefs() {
    // Here a failure becomes the empty text, so callers must check for it before sending the
    // result.
    return EncryptSnapshot(SavePrefsToJSON(), DBManager::CurrentPassword()).value_or("");
}

// The plain text this yields is still Base64, not JSON. Callers must look at ok before using it.
CipherResult DataSaveUtility::GetDecryptedPrefs(std::string_view encryptedJSON) {
    return DBManager::Decrypt(encryptedJSON, DBManager::CurrentPassword());
}

// Decodes a snapshot and accepts it only if it has a "data" object. Without that check, a readable
// tree of another kind would have every preference replaced by its default.
std::optional<JSONNode> DataSaveUtility::ReadBase64(std::string_view b64JSON) {
    JSONNode::ReadResult read = JSONNode::LoadFromBase64(b64JSON);
    if (!read.node || !(*read.node)["data"].IsObject()) {
        // The length only: the snapshot holds the player's whole progress.
        LOG_WARNING(DataSaveUtility, "a snapshot of {} characters could not be read: {}",
                    b64JSON.size(), read.node ? "it holds no data" : read.error);
        return std::nullopt;
    }
    return read.node;
}

// Undoes EncryptSnapshot: deciphers first, then decodes the Base64. The password in force now must
// match the one the payload was made with. Nothing is written to the store, so a caller can
// inspect the snapshot before loading it.
std::optional<JSONNode> DataSaveUtility::ReadEncryptedPrefs(std::string_view encryptedJSON) {
    const CipherResult plain = GetDecryptedPrefs(encryptedJSON);
    if (!plain.ok) {
        LOG_WARNING(DataSaveUtility, "a payload of {} characters could not be deciphered: {}",
                    encryptedJSON.size(), plain.error);
        return std::nullopt;
    }
    return ReadBase64(plain.text);
}

// Goes through the tables rather than the snapshot, so keys that only the snapshot has are
// ignored. With the level rule on, a snapshot at level 0 or below gets level 0 and has three
// display settings switched on.
void DataSaveUtility::LoadPrefsFromTree(const JSONNode& snapshot, bool applyLevelRule) {
    const JSONNode data = snapshot["data"];
    const JSONNode ints = data["int"];
    // Only a plain value counts; a missing node or an object gives the fallback.
    auto intOf = [&](const std::string& key, int fallback) {
        const JSONNode node = ints[key];
        return node.IsValue() ? node.AsInt() : fallback;
    };
    // A snapshot without a level falls back to 0 and so counts as first level. For example, level
    // -1 with showflonmiss 0 is stored as level 0 and showflonmiss 1, while level 3 leaves both as
    // they were saved.
    const bool firstLevel = applyLevelRule && intOf("level", 0) <= 0;
    for (const auto& [key, value] : intDic()) {
        int stored = intOf(key, value);
        if (firstLevel && key == "level") {
            stored = 0;
        } else if (firstLevel &&
                   (key == "showminigame" || key == "showflonmiss" || key == "topblockaction")) {
            stored = 1;
        }
        engine::Prefs::SetInt(key, stored);
    }
    for (const auto& [key, value] : stringDic()) {
        const std::optional<std::string> text = data["string"][key].Value();
        // The optional is dereferenced only when the node is a value; otherwise the table default
        // is written.
        engine::Prefs::SetString(key, data["string"][key].IsValue() ? *text : value);
    }
    for (const auto& [key, value] : floatDic()) {
        const JSONNode node = data["float"][key];
        float stored = node.IsValue() ? node.AsFloat() : value;
        // Must come before the clamp: comparisons with NaN are false, so std::clamp would let it
        // through.
        if (!std::isfinite(stored)) {
            stored = value;
        }
        // For example, a volume of 1.7 is stored as 1.0, while an easyModeInterval of 3.5 is
        // stored unchanged.
        engine::Prefs::SetFloat(key, IsVolume(key) ? std::clamp(stored, 0.0f, 1.0f) : stored);
    }
}

void DataSaveUtility::LoadPrefsFromBase64JSON(std::string_view b64JSON) {
    // An unreadable text leaves the store untouched, as the whole tree is decoded before the first
    // write.
    if (const std::optional<JSONNode> snapshot = ReadBase64(b64JSON)) {
        LoadPrefsFromTree(*snapshot, true);
    }
}

void DataSaveUtility::LoadPrefsFromEncryptedJSON(std::string_view encryptedJSON) {
    if (const std::optional<JSONNode> snapshot = ReadEncryptedPrefs(encryptedJSON)) {
        LoadPrefsFromTree(*snapshot, true);
    }
}

// Takes plain JSON text, neither Base64 nor enciphered. A text that does not parse changes
// nothing.
void DataSaveUtility::LoadPrefsFromRawJSON(std::string_view rawJSON) {
    const JSONNode::ReadResult read = JSONNode::Parse(rawJSON);
    if (!read.node) {
        LOG_WARNING(DataSaveUtility, "a snapshot text of {} characters could not be read: {}",
                    rawJSON.size(), read.error);
        return;
    }
    // The level rule is off, so a level of -1 in the text is stored as -1.
    LoadPrefsFromTree(*read.node, false);
}

// Joins the deciphered item store and the start of the period into one text. A store that cannot
// be deciphered counts as empty, and the result then begins with the comma. The number is written
// as a quoted string: for a store text of [] and a periodStart of 12, the result is
// [],{"periodStart":"12"}.
std::string DataSaveUtility::GetCheckData() {
    const CipherResult store = DBManager::Decrypt(engine::Prefs::GetString(DBManager::prefsKey),
                                                  DBManager::CurrentPassword());
    return (store.ok ? store.text : std::string()) + ",{\"periodStart\":\"" +
           std::to_string(engine::Prefs::GetInt("periodStart", 0)) + "\"}";
}

}  // namespace zorvane
