/*
 * Checks how the saved prefs turn into a JSON snapshot and an encrypted payload, and how loading
 * one writes them back. Three tables of int, string and float keys decide what is saved and which
 * default fills a gap. Most tests take a snapshot of the store, alter or wipe something, load it
 * and read the prefs again. Each test starts with an empty prefs database in its own folder.
 */
#include "src/account/DataSaveUtility.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/language/DBManager.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvane {
namespace {

using engine::Prefs;

class DataSaveUtilityTest : public testing::Test {
  protected:
    void SetUp() override {
        Prefs::Open(home.Path() / "prefs.sqlite");
        // A static that outlives each test, so it is set anew here; the queue's level is computed
        // when the tables are built.
        KanjiQueue::maxIndex = 50;
    }
    void TearDown() override { Prefs::Close(); }

    zvtest::TestHome home;
};

// Pins the size and order of the tables as well as the defaults. The sizes are asserted first
// because a shorter int table would make index 62 invalid; with 65 entries the last index is 64.
TEST_F(DataSaveUtilityTest, TakesEveryKeyWithItsDefaultFromAnEmptyStore) {
    ASSERT_EQ(DataSaveUtility::intDic().size(), 65u);
    ASSERT_EQ(DataSaveUtility::stringDic().size(), 12u);
    ASSERT_EQ(DataSaveUtility::floatDic().size(), 5u);
    EXPECT_EQ(DataSaveUtility::intDic().front().first, "HasInitialLanguageBeenSelected");
    EXPECT_EQ(DataSaveUtility::intDic()[62].first, "levelCounter");
    EXPECT_EQ(DataSaveUtility::intDic().back().first, "progressResetInForce");
    EXPECT_EQ(DataSaveUtility::stringDic().back().first, "bonusWord");
    const JSONNode data = DataSaveUtility::SavePrefsToJSON()["data"];
    EXPECT_EQ(data["int"].Keys().front(), "HasInitialLanguageBeenSelected");
    struct Default {
        const char* key;
        int value;
    };
    // ("level" is left out: building the tables computes the queue's level, which stores it.)
    for (const Default& d : {Default{"ScoreAtAdClick", -1},
                             {"IsEasyMode", 1},
                             {"showEmoji", 1},
                             {"highestHundredRewarded", 50},
                             {"totalScore", 0},
                             {"resetLevel", 0}}) {
        EXPECT_EQ(data["int"][d.key].AsInt(), d.value) << d.key;
    }
    EXPECT_EQ(*data["string"]["japanesedictionary"].Value(), "standard");
    EXPECT_EQ(*data["string"]["localization"].Value(), "EN");
    EXPECT_EQ(*data["string"]["furiganaState"].Value(), "romaji");
    // Compares the stored text, so 0.075 must be written in short form and not with the extra
    // digits of the nearest float.
    EXPECT_EQ(*data["float"]["keyTimeLimit"].Value(), "0.075");
    EXPECT_EQ(data["float"]["volume"].AsFloat(), 1.0f);
}

// Compares whole snapshots from before and after, so a key lost or changed on the way shows up
// even if it is not named here. The favourites text mixes Japanese with +, / and = to test the
// encoding.
TEST_F(DataSaveUtilityTest, GivesBackEveryKeyThroughTheEncryptedPayload) {
    Prefs::SetInt("totalScore", 1234);
    Prefs::SetInt("level", 7);
    Prefs::SetString("favorites", "日本+/=");
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("email", "kept@example.com");
    const std::string payload = DataSaveUtility::GetEncryptedPrefs();
    ASSERT_FALSE(payload.empty());
    // Account replies are split at commas, so a comma in the payload would cut it in two.
    EXPECT_EQ(payload.find(','), std::string::npos);
    const JSONNode before = DataSaveUtility::SavePrefsToJSON();
    // Empties the store, so the values found later must come from the payload. The new email shows
    // that loading leaves keys outside the tables alone.
    Prefs::DeleteAll();
    Prefs::SetString("email", "other@example.com");
    DataSaveUtility::LoadPrefsFromEncryptedJSON(payload);
    EXPECT_EQ(DataSaveUtility::SavePrefsToJSON().ToString(), before.ToString());
    EXPECT_EQ(Prefs::GetString("email"), "other@example.com");  // in no table
}

// A level of -1, 0 or none at all loads as 0 and sets both flags to 1; level 1 stays 1 and leaves
// the flags at 0.
TEST_F(DataSaveUtilityTest, AppliesTheLevelRule) {
    struct Case {
        std::optional<int> level;
        int showminigame;
        int wantLevel;
        int wantFlag;
    };
    for (const Case& c :
         {Case{-1, 0, 0, 1}, Case{std::nullopt, 0, 0, 1}, Case{0, 0, 0, 1}, Case{1, 0, 1, 0}}) {
        // Taken from the store as the previous case left it, so each case sets every value it
        // depends on.
        const JSONNode snapshot = DataSaveUtility::SavePrefsToJSON();
        if (c.level) {
            snapshot["data"]["int"]["level"].SetInt(*c.level);
        } else {
            snapshot["data"]["int"].Remove("level");
        }
        // Both flags go back to 0 here because an earlier case has stored them as 1; without this
        // the level 1 case would fail.
        snapshot["data"]["int"]["showminigame"].SetInt(c.showminigame);
        snapshot["data"]["int"]["showflonmiss"].SetInt(0);
        DataSaveUtility::LoadPrefsFromBase64JSON(*snapshot.SaveToBase64());
        EXPECT_EQ(Prefs::GetInt("level"), c.wantLevel);
        EXPECT_EQ(Prefs::GetInt("showminigame"), c.wantFlag);
        EXPECT_EQ(Prefs::GetInt("showflonmiss"), c.wantFlag);
    }
}

// Covers a whole missing table, a single missing key, numbers that are not usable, and a payload
// that cannot be read.
TEST_F(DataSaveUtilityTest, MendsMissingAndUnsoundValuesWithTheTableDefaults) {
    const JSONNode snapshot = DataSaveUtility::SavePrefsToJSON();
    snapshot["data"].Remove("float");
    snapshot["data"]["string"].Remove("localization");
    DataSaveUtility::LoadPrefsFromBase64JSON(*snapshot.SaveToBase64());
    EXPECT_EQ(Prefs::GetFloat("volume"), 1.0f);
    EXPECT_EQ(Prefs::GetFloat("easyModeInterval"), 2.0f);
    EXPECT_EQ(Prefs::GetString("localization"), "EN");

    const JSONNode unsound = DataSaveUtility::SavePrefsToJSON();
    // NaN and infinity must not reach the prefs: the volume returns to 1 and the time limit to
    // 0.075. The finite but too large 7 also ends up as 1.
    unsound["data"]["float"]["volume"].SetFloat(std::nanf(""));
    unsound["data"]["float"]["japaneseVolume"].SetFloat(7);
    unsound["data"]["float"]["keyTimeLimit"].SetFloat(INFINITY);
    DataSaveUtility::LoadPrefsFromBase64JSON(*unsound.SaveToBase64());
    EXPECT_EQ(Prefs::GetFloat("volume"), 1.0f);
    EXPECT_EQ(Prefs::GetFloat("japaneseVolume"), 1.0f);
    EXPECT_EQ(Prefs::GetFloat("keyTimeLimit"), 0.075f);

    // Stores a value other than the default, so that a failed load which reset the store would be
    // noticed.
    Prefs::SetInt("totalScore", 9);
    DataSaveUtility::LoadPrefsFromEncryptedJSON("not a payload");
    EXPECT_FALSE(DataSaveUtility::ReadEncryptedPrefs("not a payload"));
    EXPECT_EQ(Prefs::GetInt("totalScore"), 9);
}

// The field is two JSON objects joined by a comma, not one valid document. The number 12 is stored
// as an int but written as the string "12", and a missing periodStart is written as "0".
TEST_F(DataSaveUtilityTest, BuildsTheCheckField) {
    // The data pref is stored encrypted with the current password, and the check field must hold
    // its decrypted text.
    Prefs::SetString(
        "data",
        DBManager::Encrypt("{\"Currency\":{\"coins\":5}}", DBManager::CurrentPassword()).text);
    Prefs::SetInt("periodStart", 12);
    EXPECT_EQ(DataSaveUtility::GetCheckData(),
              "{\"Currency\":{\"coins\":5}},{\"periodStart\":\"12\"}");
    Prefs::DeleteKey("periodStart");
    EXPECT_TRUE(DataSaveUtility::GetCheckData().ends_with(",{\"periodStart\":\"0\"}"));
}

}  // namespace
}  // namespace zorvane
