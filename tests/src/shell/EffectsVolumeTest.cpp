/*
 * Checks that an EffectsVolume component passes a changed effects volume on to the audio listener,
 * and stops doing so once its scene is destroyed.
 */
#include "src/shell/EffectsVolume.h"

#include "engine/core/Scene.h"
#include "engine/media/AudioListener.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/settings/SettingsMenu.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

TEST(EffectsVolumeTest, TheListenerFollowsTheEffectsVolumeWhileItLives) {
    zvtest::TestHome home;
    engine::Paths::Configure(home.Path());
    engine::Prefs::Open(home.Path() / "prefs.sqlite");
    {
        engine::Scene scene;
        scene.Build([](engine::Scene& s) { s.CreateNode("sound").AddComponent<EffectsVolume>(); });
        SettingsMenu::SetEffectsVolume(0.25f);
        EXPECT_EQ(engine::AudioListener::Volume(), 0.25f);
        EXPECT_EQ(SettingsMenu::GetEffectsVolume(), 0.25f);
    }
    SettingsMenu::SetEffectsVolume(0.5f);  // gone with its scene
    // Still the 0.25 set inside the block, not the 0.5 set just now.
    EXPECT_EQ(engine::AudioListener::Volume(), 0.25f);
    // The listener's volume is static and outlives this test, so it is set to 1 for those that
    // follow.
    engine::AudioListener::SetVolume(1);
    engine::Prefs::Close();
}

}  // namespace
}  // namespace zorvane
