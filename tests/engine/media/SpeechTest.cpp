#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/ESpeakSpeech.h"
#include "engine/media/RecordingSpeech.h"
#include "tests/engine/media/WaveWriterTest.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using engine::RecordingSpeech;
using engine::SpeechLocale;
using engine::SpeechService;
using Kind = RecordingSpeech::Call::Kind;

SpeechService::Utterance Say(std::string text, bool queue, std::vector<std::string>* done = nullptr,
                             std::string id = {}) {
    SpeechService::Utterance utterance{std::move(text), queue, 0.8f, std::move(id), {}};
    if (done) {
        utterance.onDone = [done](const std::string& finished) { done->push_back(finished); };
    }
    return utterance;
}

TEST(RecordingSpeechTest, InitialisesLaterThroughTheMainThread) {
    engine::MainThread::Adopt();
    engine::MainThread::Drain();
    for (int status : {0, -1}) {
        RecordingSpeech speech({}, status);
        std::vector<int> reported;
        speech.Initialise([&](int s) { reported.push_back(s); });
        EXPECT_TRUE(reported.empty());
        EXPECT_FALSE(speech.IsInitialised());
        engine::MainThread::Drain();
        EXPECT_EQ(reported, std::vector<int>{status});
        EXPECT_EQ(speech.IsInitialised(), status == 0);
    }
    {
        RecordingSpeech gone;
        gone.Initialise([](int) { FAIL() << "reported after the service went away"; });
    }
    engine::MainThread::Drain();
}

TEST(RecordingSpeechTest, QueueKeepsFlushInterruptsStopClears) {
    RecordingSpeech speech;
    std::vector<std::string> done;
    speech.SetLanguage(SpeechLocale::Catalogue()[1]);
    speech.SetSpeechRate(0.8f);
    engine::Time::frameCount = 7;
    speech.Speak(Say("いち", true, &done, "speech_1"));
    speech.Speak(Say("に", true, &done, "speech_2"));
    EXPECT_EQ(speech.Speaking(), (std::vector<std::string>{"いち", "に"}));
    speech.Speak(Say("さん", false, &done, "speech_3"));
    EXPECT_EQ(speech.Speaking(), std::vector<std::string>{"さん"});
    EXPECT_TRUE(speech.FinishCurrent());
    EXPECT_EQ(done, std::vector<std::string>{"speech_3"});
    EXPECT_FALSE(speech.IsSpeaking());
    speech.Speak(Say("よん", true, &done));
    speech.Stop();
    EXPECT_FALSE(speech.FinishCurrent()) << "a stopped utterance is never finished";

    const auto& calls = speech.Calls();
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].kind, Kind::SetLanguage);
    EXPECT_EQ(calls[2].kind, Kind::Speak);
    EXPECT_EQ(calls[2].language, "ja");
    EXPECT_FLOAT_EQ(calls[2].rate, 0.8f);
    EXPECT_FLOAT_EQ(calls[2].volume, 0.8f);
    EXPECT_EQ(calls[2].frame, 7);
    EXPECT_FALSE(calls[4].queue);
    EXPECT_EQ(calls[6].kind, Kind::Stop);
}

// --- eSpeak NG, heard through OpenAL's WAV writer -------------------------------------------

class ESpeakSpeechTest : public zvtest::WaveWriterTest {
  protected:
    // Runs frames (main-thread queue, then the frame-end hook) until done() or the time is up.
    static bool RunUntil(engine::ESpeakSpeech& speech, const std::function<bool()>& done,
                         double seconds = 5) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::MainThread::Drain();
            speech.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    static std::string Start(engine::ESpeakSpeech& speech) {
        int status = 1;
        speech.Initialise([&](int s) { status = s; });
        if (!RunUntil(speech, [&] { return status != 1; }) || status != 0) {
            return "did not initialise: " + std::to_string(status);
        }
        return speech.Locales() == SpeechLocale::Catalogue() ? "" : "a game language has no voice";
    }
};

TEST_F(ESpeakSpeechTest, SpeaksQueuedUtterancesInOrderAndAudibly) {
    InChild([]() -> std::string {
        zvtest::TestHome home;
        const auto file = home.Path() / "speech.wav";
        UseWaveWriter(home.Path(), file);
        engine::MainThread::Adopt();
        engine::ESpeakSpeech speech;
        if (std::string failure = Start(speech); !failure.empty()) {
            return failure;
        }
        std::vector<std::string> done;
        speech.SetLanguage(SpeechLocale::Catalogue()[0]);
        speech.Speak(Say("hello", true, &done, "speech_1"));
        speech.SetLanguage(SpeechLocale::Catalogue()[1]);  // Japanese speaks kana
        speech.SetSpeechRate(1.5f);
        speech.Speak(Say("カンジ", true, &done, "speech_2"));
        if (!speech.IsSpeaking()) {
            return "not speaking";
        }
        if (!RunUntil(speech, [&] { return done.size() == 2; })) {
            return "utterances did not finish";
        }
        if (done != std::vector<std::string>{"speech_1", "speech_2"} || speech.IsSpeaking()) {
            return "finished out of order";
        }
        engine::AudioDevice::Close();
        const double peak = Stat(file).maximumAmplitude;
        return peak > 0.1 ? "" : "speech was silent: peak " + std::to_string(peak);
    });
}

TEST_F(ESpeakSpeechTest, FlushAndStopSilenceWhatWasSpeaking) {
    InChild([]() -> std::string {
        zvtest::TestHome home;
        UseWaveWriter(home.Path(), home.Path() / "speech.wav");
        engine::MainThread::Adopt();
        engine::ESpeakSpeech speech;
        if (std::string failure = Start(speech); !failure.empty()) {
            return failure;
        }
        std::vector<std::string> done;
        const std::string longText =
            "this sentence is long enough to be interrupted well before its end";
        speech.Speak(Say(longText, true, &done, "long"));
        speech.Speak(Say(longText, true, &done, "queued"));
        RunUntil(
            speech, [] { return false; }, 0.3);  // the first one is sounding
        speech.Speak(Say("ok", false, &done, "flush"));
        if (!RunUntil(speech, [&] { return !done.empty(); }) ||
            done != std::vector<std::string>{"flush"}) {
            return "a flushing utterance did not replace the others";
        }
        speech.Speak(Say(longText, true, &done, "stopped"));
        speech.Stop();
        if (speech.IsSpeaking()) {
            return "still speaking after Stop";
        }
        RunUntil(
            speech, [] { return false; }, 0.5);
        return done.size() == 1 ? "" : "a stopped utterance reported itself finished";
    });
}

}  // namespace
