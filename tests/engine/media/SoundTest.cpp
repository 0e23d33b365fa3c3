/*
 * Checks how WAV data becomes clips and how clips play. The file tests build WAV bytes from a
 * layout whose defaults are valid and change what they want to probe. The playback tests run their
 * bodies through InChild and return an empty string for success or a message for failure. Some of
 * them send the output to a WAV file, close the device to finish it and measure it with Stat; the
 * others name a missing driver, so that voices are silent and end by the engine's clock.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioPlayer.h"
#include "engine/media/AudioSource.h"
#include "tests/engine/core/SceneFixture.h"
#include "tests/engine/media/WaveWriterTest.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioListener;
using engine::AudioPlayer;

// Makes a mono sine at 44100 Hz. The amplitude is a fraction of full scale: 0.5 peaks near 16384,
// and a value above 1 would no longer fit 16 bits. The wave starts at phase zero, so two equal
// tones started together add up.
AudioClip Tone(double hz, double seconds, double amplitude = 0.5) {
    std::vector<std::int16_t> samples(size_t(seconds * 44100));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = std::int16_t(std::lround(
            amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * double(i) / 44100)));
    }
    return AudioClip::FromSamples(std::move(samples), 1, 44100, "tone");
}

// --- WAV files ---------------------------------------------------------------------------

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    // RIFF numbers are little-endian, so the low byte goes first: -200 is stored as 38 FF.
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    // Copies exactly four characters, so a tag must not be shorter; "fmt " needs its trailing
    // space.
    out.insert(out.end(), tag, tag + 4);
}

struct WavLayout {
    unsigned format = 1;
    unsigned channels = 1;
    unsigned bits = 16;
    // Interleaved by channel: the same four samples are four mono frames or two stereo ones.
    std::vector<std::int16_t> samples = {100, -200, 300, -400};
    std::uint32_t claimedDataSize = 0;  // 0: the true size
    bool withData = true;
};

std::vector<std::uint8_t> Wav(const WavLayout& layout) {
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // The overall RIFF size stays zero, so clips load here only if the reader does without it.
    Put32(out, 0);
    PutTag(out, "WAVE");
    PutTag(out, "LIST");  // an unknown chunk of odd length, padded, before fmt
    // The length leaves out the padding byte. A reader that skips just three bytes would look for
    // the next tag one byte too early.
    Put32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, layout.format);
    Put16(out, layout.channels);
    Put32(out, 22050);
    // Bytes per second, then bytes per frame: 88200 and 4 for 16-bit stereo.
    Put32(out, 22050 * layout.channels * layout.bits / 8);
    Put16(out, layout.channels * layout.bits / 8);
    Put16(out, layout.bits);
    if (layout.withData) {
        PutTag(out, "data");
        // Two bytes per sample whatever layout.bits says, so the 8-bit case differs from a valid
        // file in its fmt chunk alone.
        const std::uint32_t size = std::uint32_t(layout.samples.size() * 2);
        Put32(out, layout.claimedDataSize ? layout.claimedDataSize : size);
        for (std::int16_t sample : layout.samples) {
            Put16(out, std::uint16_t(sample));
        }
    }
    return out;
}

TEST(AudioClipTest, ReadsSixteenBitPcmMonoAndStereo) {
    const auto mono = AudioClip::FromWav(Wav({}), "mono");
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->Channels(), 1);
    EXPECT_EQ(mono->Frequency(), 22050);
    EXPECT_EQ(mono->FrameCount(), 4u);
    EXPECT_EQ(std::vector<std::int16_t>(mono->Samples().begin(), mono->Samples().end()),
              (std::vector<std::int16_t>{100, -200, 300, -400}));

    const auto stereo = AudioClip::FromWav(Wav({.channels = 2}), "stereo");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->FrameCount(), 2u);
    // Length counts frames, not samples: four stereo samples last 2 / 22050 s.
    EXPECT_DOUBLE_EQ(stereo->Length(), 2.0 / 22050);
}

TEST(AudioClipTest, DataChunkLongerThanTheFileIsCutToWholeFrames) {
    // A writer that died before fixing the sizes leaves them claiming too much.
    std::vector<std::uint8_t> bytes =
        Wav({.channels = 2, .samples = {1, 2, 3, 4, 5}, .claimedDataSize = 0xFFFFFFF0});
    const auto clip = AudioClip::FromWav(bytes, "cut");
    ASSERT_TRUE(clip);
    // Five samples are 10 bytes, and a stereo frame takes 4, so two frames fit and the odd sample
    // is dropped. The claimed size is near the 32-bit limit: added to the chunk's offset in 32
    // bits, it would wrap around.
    EXPECT_EQ(clip->FrameCount(), 2u);
}

TEST(AudioClipTest, RefusesWhatItCannotPlay) {
    // Each WAV layout here departs from the valid default in one field, so a refusal can be traced
    // to that field.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"8-bit", Wav({.bits = 8})},
        {"three channels", Wav({.channels = 3})},
        {"float samples", Wav({.format = 3})},
        {"no data chunk", Wav({.withData = false})},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"empty", {}},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(AudioClip::FromWav(bytes, name)) << name;
    }
    EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/clip.wav"));
}

TEST(AudioClipTest, BuiltClipsAreShortMonoCdRateFiles) {
    const std::vector<std::string> names = {
        "click",       "tick",         "bip",  "drop",   "chime",     "explosion",
        "popup-open",  "popup-close",  "poof", "cancel", "power-up",  "fanfare-low",
        "fanfare-mid", "fanfare-high", "win",  "lose",   "music-loop"};
    for (const std::string& name : names) {
        const auto clip = AudioClip::LoadWav(std::filesystem::path(ZV_SOUND_DIR) / (name + ".wav"));
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Channels(), 1) << name;
        EXPECT_EQ(clip->Frequency(), 44100) << name;
        EXPECT_GT(clip->Length(), 0.01) << name;
        // Effects have to stay under two seconds; the music loop alone may run up to twenty.
        EXPECT_LT(clip->Length(), name == "music-loop" ? 20.0 : 2.0) << name;
        int peak = 0;
        for (std::int16_t sample : clip->Samples()) {
            // Widened to int first, because the magnitude of -32768 does not fit 16 bits.
            peak = std::max(peak, std::abs(int(sample)));
        }
        EXPECT_GT(peak, 1000) << name << " is silent";
        EXPECT_LT(peak, 32000) << name << " clips";
    }
}

// --- Playback ------------------------------------------------------------------------------
class PlaybackTest : public zvtest::WaveWriterTest {};

TEST_F(PlaybackTest, PitchRaisesTheFrequency) {
    InChild([]() -> std::string {
        zvtest::TestHome home;
        const auto file = home.Path() / "out.wav";
        // The output has to be redirected before the device opens.
        UseWaveWriter(home.Path(), file);
        if (!AudioDevice::Open()) {
            return "the WAV writer did not open";
        }
        AudioPlayer player;
        player.SetPitch(1.5f);
        player.PlayOneShot(Tone(440, 0.9));
        Wait(0.3);
        if (!player.IsPlaying()) {
            return "not playing";
        }
        Wait(0.4);  // 0.9 s at pitch 1.5 lasts 0.6 s; the mixer may lag a little under load
        for (int i = 0; i < 100 && player.IsPlaying(); ++i) {
            Wait(0.01);
        }
        if (player.IsPlaying()) {
            return "still playing long after the pitched length";
        }
        // Closing finishes the file, so it comes before Stat.
        AudioDevice::Close();
        const double hz = Stat(file).roughFrequency;
        // 440 Hz at pitch 1.5 should be 660 Hz. An unpitched 440 lies far outside the 25 Hz
        // margin.
        return std::abs(hz - 660) < 25 ? "" : "came out at " + std::to_string(hz) + " Hz";
    });
}

TEST_F(PlaybackTest, ListenerVolumeScalesThePeak) {
    InChild([]() -> std::string {
        zvtest::TestHome home;
        const auto file = home.Path() / "out.wav";
        UseWaveWriter(home.Path(), file);
        // Runs one complete playback into the same file. The device is closed and the peak read
        // before the next run starts, so the two measurements do not mix.
        auto peakAt = [&](float volume) {
            AudioListener::SetVolume(volume);
            AudioPlayer player;
            player.PlayOneShot(Tone(440, 0.3, 0.8));
            // Longer than the 0.3 s tone, so the whole of it is written before the device closes.
            Wait(0.45);
            AudioDevice::Close();  // finishes the file
            return Stat(file).maximumAmplitude;
        };
        const double full = peakAt(1.0f);
        const double half = peakAt(0.5f);
        // Also guards the division below against a peak of zero.
        if (full < 0.3) {
            return "nothing was written: peak " + std::to_string(full);
        }
        const double ratio = half / full;
        return std::abs(ratio - 0.5) < 0.03 ? "" : "peak ratio " + std::to_string(ratio);
    });
}

TEST_F(PlaybackTest, OneShotsOverlapAndStopTogether) {
    InChild([]() -> std::string {
        zvtest::TestHome home;
        const auto file = home.Path() / "out.wav";
        UseWaveWriter(home.Path(), file);
        AudioPlayer player;
        player.PlayOneShot(Tone(440, 0.4, 0.3));
        player.PlayOneShot(Tone(440, 0.4, 0.3));  // in phase: the two add up
        Wait(0.2);
        // Halfway through the 0.4 s tones, so silence after this comes from Stop and not from
        // their natural end.
        player.Stop();
        if (player.IsPlaying()) {
            return "Stop left a one-shot playing";
        }
        Wait(0.1);
        AudioDevice::Close();
        const double peak = Stat(file).maximumAmplitude;
        // One tone peaks at 0.3 and two in phase at about 0.6, so 0.5 tells them apart.
        return peak > 0.5 ? "" : "one-shots did not overlap: peak " + std::to_string(peak);
    });
}

TEST_F(PlaybackTest, WithoutADeviceSoundIsSilentButKeepsTime) {
    InChild([]() -> std::string {
        // Has to be set before the first playback: OpenAL Soft reads it when it picks a backend,
        // and with an unknown name it finds none.
        setenv("ALSOFT_DRIVERS", "nonexistent", 1);
        int lines = 0;
        engine::Log::SetSink(
            [&](engine::Log::Level, std::string_view, std::string_view) { ++lines; });
        std::vector<float> gains;
        AudioDevice::OnPlay.Add(
            [&](const AudioDevice::Playback& p) { gains.push_back(p.settings.gain); });

        // The clock is set by hand, so silent voices can be aged without waiting.
        engine::Time::realtimeSinceStartup = 10;
        AudioPlayer effects;
        effects.SetVolume(0.5f);
        effects.SetPitch(2);
        effects.PlayOneShot(Tone(440, 1.0), 0.5f);  // lasts 0.5 s at pitch 2
        AudioPlayer music;
        music.SetClip(Tone(220, 0.1));
        music.SetLoop(true);
        music.Play();
        if (!AudioDevice::IsSilent() || !effects.IsPlaying() || !music.IsPlaying()) {
            return "silent voices should play";
        }
        // Past 10.5, where the one-shot ends. The loop's 0.1 s clip would have run out long before
        // if it did not repeat.
        engine::Time::realtimeSinceStartup = 10.6;
        if (effects.IsPlaying()) {
            return "a silent one-shot outlived its pitched length";
        }
        if (!music.IsPlaying()) {
            return "a silent loop ended by itself";
        }
        music.Stop();
        if (music.IsPlaying()) {
            return "Stop did not stop the loop";
        }
        // Two sounds were started without a device, but the problem is to be logged once, not per
        // sound.
        if (lines != 1) {
            return "expected one log line, got " + std::to_string(lines);
        }
        // Player volume times one-shot volume: 0.5 × 0.5 = 0.25 for the effect, while the music
        // stays at 1. Pitch leaves the gain alone.
        if (gains != std::vector<float>{0.25f, 1.0f}) {
            return "unexpected gains";
        }
        return "";
    });
}

TEST_F(PlaybackTest, AnAudioSourceKeepsFrameTimeAndStopsWithItsNode) {
    InChild([]() -> std::string {
        setenv("ALSOFT_DRIVERS", "nonexistent", 1);
        zvtest::SceneFixture world;
        engine::Node& speaker = world.scene.CreateNode("speaker");
        auto& source = speaker.AddComponent<engine::AudioSource>();
        source.SetClip(Tone(440, 1.0));
        source.Play();
        world.Step(5);  // 0.5 s of the manual clock
        if (!source.IsPlaying()) {
            return "a silent clip ended early";
        }
        // Eleven steps of 0.1 s in all, just past the 1.0 s clip.
        world.Step(6);
        if (source.IsPlaying()) {
            return "a silent clip outlived its length";
        }
        // Started afresh with no step in between, so the clip cannot have run out: if it is silent
        // at the check, deactivating the node stopped it.
        source.Play();
        speaker.SetActive(false);
        return source.IsPlaying() ? "deactivating the node did not stop the sound" : "";
    });
}

}  // namespace
