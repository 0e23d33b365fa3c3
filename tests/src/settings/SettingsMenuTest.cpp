/*
 * Checks how the settings are read from and written to the preference store, and which of them act
 * on each other. SetUp opens a new database in a temporary home for every test of the fixture, so
 * each begins with no keys and the getters fall back to their defaults. Setters store first and
 * then call their listeners. The count of automatic openings is tied to the focused-learning
 * switch: either one can end the counting, which is stored as -1. The conversions between slider
 * and key time limit need no store and are tested without the fixture.
 */
#include "src/settings/SettingsMenu.h"

#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using engine::Prefs;

class SettingsMenuTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::Configure(home.Path());
        Prefs::Open(home.Path() / "prefs.sqlite");
    }
    // TearDown runs before the members are destroyed, so the database is closed while its folder
    // in home still exists.
    void TearDown() override { Prefs::Close(); }

    zvtest::TestHome home;
};

TEST_F(SettingsMenuTest, FreshInstallGivesTheDefaults) {
    EXPECT_TRUE(SettingsMenu::IsEasyMode());
    EXPECT_EQ(SettingsMenu::GetEasyModeInterval(), 2.0f);
    EXPECT_TRUE(SettingsMenu::AreEmojiEnabled());
    EXPECT_TRUE(SettingsMenu::IsBackgroundEnabled());
    EXPECT_TRUE(SettingsMenu::IsShowingLearningWords());
    EXPECT_TRUE(SettingsMenu::GetShowMinigame());
    EXPECT_TRUE(SettingsMenu::GetShowFLOnMiss());
    EXPECT_TRUE(SettingsMenu::GetShowFLOnMade());
    EXPECT_EQ(SettingsMenu::GetFLOnAnyCount(), 0);
    EXPECT_EQ(SettingsMenu::GetInputMode(), 0);
    EXPECT_TRUE(SettingsMenu::GetCIBAction());
    EXPECT_EQ(SettingsMenu::GetDisplayReadingMode(),
              SettingsMenu::DisplayReadingMode::KANA_AND_ROMAJI);
    EXPECT_EQ(SettingsMenu::GetDisplayMeaningMode(), SettingsMenu::DisplayMeaningMode::ON);
    EXPECT_EQ(SettingsMenu::GetEffectsVolume(), 1.0f);
    EXPECT_EQ(SettingsMenu::GetUserLanguageVolume(), 1.0f);
    EXPECT_EQ(SettingsMenu::GetJapaneseVolume(), 1.0f);
    EXPECT_TRUE(Prefs::All().empty());  // reading wrote nothing
}

TEST_F(SettingsMenuTest, SwitchesAreStoredAsOneAndZeroAndReadAsNonZero) {
    SettingsMenu::SetEmojiEnable(false);
    // The fallback of 7 is neither 0 nor 1, so a missing key would fail the check too.
    EXPECT_EQ(Prefs::GetInt("showEmoji", 7), 0);
    SettingsMenu::SetEmojiEnable(true);
    EXPECT_EQ(Prefs::GetInt("showEmoji", 7), 1);
    Prefs::SetInt("showBackground", -3);  // any non-zero integer reads as on
    EXPECT_TRUE(SettingsMenu::IsBackgroundEnabled());
}

// Openings 1 to 5 only count. The sixth sets the count to -1, stores showflonmade as 0 and records
// thirdInstructionsHappened.
TEST_F(SettingsMenuTest, SixthAutomaticOpeningSwitchesFocusedLearningOnMadeOff) {
    for (int i = 1; i <= 5; ++i) {
        SettingsMenu::IncrementFLOnAnyCount();
        EXPECT_EQ(SettingsMenu::GetFLOnAnyCount(), i);
    }
    EXPECT_TRUE(SettingsMenu::GetShowFLOnMade());
    EXPECT_FALSE(Prefs::HasKey("thirdInstructionsHappened"));

    SettingsMenu::IncrementFLOnAnyCount();
    EXPECT_EQ(SettingsMenu::GetFLOnAnyCount(), -1);
    EXPECT_EQ(Prefs::GetInt("showflonmade", 7), 0);
    EXPECT_EQ(Prefs::GetInt("thirdInstructionsHappened"), 1);

    // Adding one to -1 would give 0 and start the count again, so -1 has to be left alone.
    SettingsMenu::IncrementFLOnAnyCount();  // counting stays off
    EXPECT_EQ(SettingsMenu::GetFLOnAnyCount(), -1);
}

TEST_F(SettingsMenuTest, SwitchingFocusedLearningOnMadeOnStopsTheCount) {
    SettingsMenu::IncrementFLOnAnyCount();
    SettingsMenu::SetShowFLOnMade(true);
    // Ten further calls are more than the six that would switch the setting off, so a choice made
    // through the setter outlasts them.
    for (int i = 0; i < 10; ++i) {
        SettingsMenu::IncrementFLOnAnyCount();
    }
    EXPECT_EQ(SettingsMenu::GetFLOnAnyCount(), -1);
    EXPECT_TRUE(SettingsMenu::GetShowFLOnMade());
    EXPECT_FALSE(Prefs::HasKey("thirdInstructionsHappened"));
}

TEST_F(SettingsMenuTest, SettersReachTheirListeners) {
    int easyModeSets = 0;
    float interval = 0;
    // The subscriptions are declared after the variables their callbacks capture, so they are
    // destroyed before them.
    engine::Subscription a(SettingsMenu::OnEasyModeSet, [&] {
        EXPECT_FALSE(SettingsMenu::IsEasyMode());  // stored before listeners run
        ++easyModeSets;
    });
    engine::Subscription b(SettingsMenu::OnEasyModeIntervalSet, [&](float t) { interval = t; });
    float volume = 0;
    engine::Subscription c(SettingsMenu::OnEffectsVolumeSet, [&](float v) { volume = v; });

    SettingsMenu::SetEasyMode(false);
    SettingsMenu::SetEasyModeInterval(9.0f);  // not clamped here
    SettingsMenu::SetEffectsVolume(0.25f);

    EXPECT_EQ(easyModeSets, 1);
    EXPECT_EQ(interval, 9.0f);
    EXPECT_EQ(SettingsMenu::GetEasyModeInterval(), 9.0f);
    EXPECT_EQ(volume, 0.25f);
    EXPECT_EQ(SettingsMenu::GetEffectsVolume(), 0.25f);
}

TEST(SettingsMenuSensitivityTest, SliderAndKeyTimeLimitConvertWithHalvesToEven) {
    struct Case {
        float slider;
        float limit;
    };
    // The slider is rounded to a whole step, and each step takes 0.025 off 0.125. So 2.5 rounds to
    // 2 and gives 0.075, while 3.5 rounds to 4 and gives 0.025; 1.4 rounds to 1 and gives 0.1.
    for (const Case& c : {Case{2.0f, 0.075f}, Case{2.5f, 0.075f}, Case{3.5f, 0.025f},
                          Case{0.0f, 0.125f}, Case{1.4f, 0.1f}}) {
        EXPECT_FLOAT_EQ(SettingsMenu::KeyTimeLimitFromSensitivity(c.slider), c.limit) << c.slider;
    }
    // The way back is (0.125 - limit) / 0.025, so 0.075 gives step 2.
    EXPECT_EQ(SettingsMenu::SensitivityFromKeyTimeLimit(0.075f), 2);
    EXPECT_EQ(SettingsMenu::SensitivityFromKeyTimeLimit(0.025f), 4);
    EXPECT_EQ(SettingsMenu::SensitivityFromKeyTimeLimit(0.125f), 0);
}

}  // namespace
}  // namespace zorvane
