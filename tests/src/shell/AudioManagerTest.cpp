/*
 * Calls the play methods of an AudioManager on a headless runner and compares the voices that the
 * device starts. A subscription to OnPlay writes each one down as clip, gain and pitch in played,
 * in the order they start. RunSeconds moves time on by whole frames, and Time::timeScale slows or
 * holds game time, which shows whether a delay counts real time or game time.
 */
#include "engine/core/Time.h"
#include "engine/media/AudioDevice.h"
#include "src/shell/AudioManager.h"
#include "tests/src/shell/ShellFixture.h"

#include <string>
#include <vector>

namespace zorvane {
namespace {

using engine::AudioDevice;

// The defaulted comparison lets a whole list be checked at once. It compares floats exactly, which
// works because gains and pitches such as 0.25, 0.5 and 2.5 have exact binary values.
struct Played {
    std::string clip;
    float gain;
    float pitch;
    bool operator==(const Played&) const = default;
};
// Lets a failed comparison print readable entries.
std::ostream& operator<<(std::ostream& out, const Played& p) {
    return out << p.clip << " gain " << p.gain << " pitch " << p.pitch;
}

// The managers' audio on a headless runner, with every voice started written down.
class AudioTest : public zvtest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        runner.Build([this](engine::Scene& scene) {
            audio = &scene.CreateNode("Managers").AddComponent<AudioManager>();
        });
        runner.Run(1);
    }
    // Frames of the runner's step covering this much real time.
    void RunSeconds(double seconds) { runner.Run(int(seconds / runner.step() + 0.5)); }

    AudioManager* audio = nullptr;
    std::vector<Played> played;
    // Declared after played, so the list exists before the callback can fill it and is destroyed
    // after the subscription.
    engine::Subscription listening{
        AudioDevice::OnPlay, [this](const AudioDevice::Playback& p) {
            played.push_back({p.clip.Name(), p.settings.gain, p.settings.pitch});
        }};
};

TEST_F(AudioTest, EveryClipIsLoadedFromTheSoundsFolder) {
    for (const engine::AudioClip* clip :
         {&audio->attackRockSound, &audio->awesomePowerSound, &audio->uiClick, &audio->gameMusic}) {
        EXPECT_TRUE(*clip);
        EXPECT_GT(clip->Length(), 0.01);
    }
}

TEST_F(AudioTest, ClicksAreLockedOutForAQuarterSecondOfRealTimeAlsoWhileTheGameIsHeld) {
    for (float scale : {1.0f, 0.0f}) {
        engine::Time::timeScale = scale;
        played.clear();
        // The pass before ended with a click, whose lockout would otherwise swallow the first
        // click of this one.
        audio->lockoutTimer = 0;
        audio->PlayUIClick();
        RunSeconds(0.1);
        audio->PlayUIClick();
        EXPECT_EQ(played.size(), 1u) << "time scale " << scale;
        // 0.1 and 0.2 seconds make 0.3, past the quarter second, so this click sounds. At scale 0
        // game time has not moved, so the lockout has to run on real time.
        RunSeconds(0.2);
        audio->PlayUIClick();
        EXPECT_EQ(played, (std::vector<Played>{{"click", 0.25f, 1}, {"click", 0.25f, 1}}))
            << "time scale " << scale;
    }
}

// The power-up sound sets the pitch to 2.5, the cancel sound plays at whatever pitch is set, and
// the bip puts it back to 1.
TEST_F(AudioTest, PowerUpPitchStaysForTheCancelSoundUntilAResettingSound) {
    audio->PlayPowerupSound();
    audio->PlayCancelSound();
    audio->PlayBipSound();
    EXPECT_EQ(played, (std::vector<Played>{
                          {"power-up", 0.5f, 2.5f}, {"cancel", 0.5f, 2.5f}, {"bip", 1, 1}}));
}

TEST_F(AudioTest, CombinedAndChosenSounds) {
    audio->PlayLineClearSound();
    // Levels 0, 1 and 2 play the low, mid and high fanfare; level 3 falls back to the low one.
    for (int level : {0, 1, 2, 3}) {
        audio->PlayFanfare(level);
    }
    audio->PlayAwesomePowerSound();
    EXPECT_EQ(played, (std::vector<Played>{{"chime", 1, 1},
                                           {"explosion", 0.5f, 1},
                                           {"attack-rock", 0.75f, 1},
                                           {"fanfare-low", 1, 1},
                                           {"fanfare-mid", 1, 1},
                                           {"fanfare-high", 1, 1},
                                           {"fanfare-low", 1, 1},
                                           {"awesome-power", 0.5f, 1}}));
}

TEST_F(AudioTest, ThePopUpSoundWaitsForGameTime) {
    // A second of real time passes while game time is held, and the delay must not shrink. After
    // that, 0.45 seconds is still short of the half second and 0.55 is past it.
    engine::Time::timeScale = 0;
    audio->PlayPopUpOpenSound(0.5f);
    RunSeconds(1);
    EXPECT_TRUE(played.empty());
    engine::Time::timeScale = 1;
    RunSeconds(0.45);
    EXPECT_TRUE(played.empty());
    RunSeconds(0.1);
    EXPECT_EQ(played, (std::vector<Played>{{"popup-open", 1, 1}}));
}

TEST_F(AudioTest, TheLoseSoundStopsTheMusic) {
    audio->PlayGameMusic();
    EXPECT_TRUE(audio->musicSource.IsPlaying());
    audio->PlayLoseSound();
    EXPECT_FALSE(audio->musicSource.IsPlaying());
    // Only the last entry is compared, so it does not matter what starting the music added to the
    // list.
    EXPECT_EQ(played.back(), (Played{"lose", 1, 1}));
}

TEST_F(AudioTest, VolumeStepsOutsideZeroToOneDoNothing) {
    audio->soundSource.SetVolume(0.8f);
    // The argument is added to the volume, not set: 0.8 + 0.3 would be 1.1, so nothing changes,
    // while 0.8 - 0.3 gives 0.5. The music ends at 0.9 because it starts at 1.
    audio->SetSoundFxVolume(0.3f);
    EXPECT_FLOAT_EQ(audio->soundSource.Volume(), 0.8f);
    audio->SetSoundFxVolume(-0.3f);
    EXPECT_FLOAT_EQ(audio->soundSource.Volume(), 0.5f);
    audio->SetSoundMusicVolume(-0.1f);
    EXPECT_FLOAT_EQ(audio->musicSource.Volume(), 0.9f);
}

}  // namespace
}  // namespace zorvane
