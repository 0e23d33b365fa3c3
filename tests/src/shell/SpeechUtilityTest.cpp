/*
 * Checks what the speech helper asks of the platform's speech service, with a recording service in
 * its place that logs each call. SetUp installs the recorder and builds the scene but runs no
 * frame, so a test decides whether a request comes before or after the service has started.
 * Requests go through static functions, and the tests then read text, language, rate and volume
 * from the recorded calls. Rate and volumes come from stored settings, which tests change between
 * requests.
 */
#include "src/shell/SpeechUtility.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/settings/SettingsMenu.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvane {
namespace {

using Call = engine::RecordingSpeech::Call;

class SpeechUtilityTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        auto service = std::make_unique<engine::RecordingSpeech>(engine::SpeechLocale::Catalogue(),
                                                                 initStatus);
        // The raw pointer is taken before ownership moves to the service registry; it is valid
        // only until TearDown installs nullptr.
        speech = service.get();
        engine::SpeechService::Install(std::move(service));
        runner.Build(
            [](engine::Scene& s) { s.CreateNode("speech").AddComponent<SpeechUtility>(); });
    }
    void TearDown() override {
        engine::SpeechService::Install(nullptr);
        engine::Prefs::Close();
    }

    // Leaves out the other kinds of calls, such as Stop, so that a count is a count of utterances.
    std::vector<Call> Spoken() const {
        std::vector<Call> spoken;
        for (const Call& call : speech->Calls()) {
            if (call.kind == Call::Kind::Speak) {
                spoken.push_back(call);
            }
        }
        return spoken;
    }
    // The rate and voice in force when the last utterance was asked for.
    Call LastSpoken() const {
        const std::vector<Call> spoken = Spoken();
        // An empty Call stands in when nothing was spoken, so a test fails on its comparison
        // instead of reading the back of an empty vector.
        return spoken.empty() ? Call{} : spoken.back();
    }

    // Handed to the recorder in SetUp, so a derived fixture has to change it before calling the
    // base.
    int initStatus = 0;
    zvtest::TestHome home;
    engine::HeadlessRunner runner;
    engine::RecordingSpeech* speech = nullptr;
};

TEST_F(SpeechUtilityTest, ARequestBeforeTheServiceStartedIsSpokenOnceItIs) {
    SpeechUtility::TextToSpeech("あ", "ja", true);
    EXPECT_TRUE(Spoken().empty());
    double readyAt = -1;
    // Notes the time of the first frame after which the service is ready; -1 marks that it has not
    // been seen yet. The waiting request must follow within 0.05 s.
    engine::Subscription ready(runner.OnAfterFrame, [&](int) {
        if (readyAt < 0 && speech->IsInitialised()) {
            readyAt = engine::Time::realtimeSinceStartup;
        }
    });
    runner.Run(3);
    ASSERT_EQ(Spoken().size(), 1u);
    // The hiragana is turned into katakana, and this single vowel is also lengthened.
    EXPECT_EQ(LastSpoken().text, "アー");
    EXPECT_EQ(LastSpoken().language, "ja");
    EXPECT_EQ(LastSpoken().id, "speech_1");
    EXPECT_LE(LastSpoken().time - readyAt, 0.05);
}

TEST_F(SpeechUtilityTest, JapaneseIsSpokenFromKatakana) {
    runner.Run(1);
    SpeechUtility::TextToSpeech("か.な", "ja", true);
    EXPECT_EQ(LastSpoken().text, "カナ");
    // "jp" is not the code for Japanese here, so the text stays in hiragana. It is still spoken,
    // while the blank text below is not, which leaves two utterances.
    SpeechUtility::TextToSpeech("か", "jp", true);
    EXPECT_EQ(LastSpoken().text, "か");
    SpeechUtility::TextToSpeech("  ", "ja", true);
    EXPECT_EQ(Spoken().size(), 2u);
}

TEST_F(SpeechUtilityTest, RateFromTheStoredSettingAndEnglishAtOne) {
    runner.Run(1);
    // The stored rate is held between 0.75 and 0.95: 1.2 comes down, 0.5 goes up and 0.8 passes
    // unchanged. NaN, which no comparison would limit, ends as 0.95.
    const std::pair<float, float> cases[] = {
        {1.2f, 0.95f}, {0.5f, 0.75f}, {0.8f, 0.8f}, {NAN, 0.95f}};
    for (const auto& [stored, rate] : cases) {
        engine::Prefs::SetFloat("androidSpeechRate", stored);
        SpeechUtility::TextToSpeech("犬", "de", true);
        EXPECT_FLOAT_EQ(LastSpoken().rate, rate) << stored;
    }
    // The store still holds NaN from the last case; English ignores the setting and uses 1.
    SpeechUtility::TextToSpeech("dog", "en", true);
    EXPECT_FLOAT_EQ(LastSpoken().rate, 1);
}

TEST_F(SpeechUtilityTest, VoiceVolumeAndInterruption) {
    runner.Run(1);
    SettingsMenu::SetJapaneseVolume(0.25f);
    SettingsMenu::SetUserLanguageVolume(0.5f);
    engine::Prefs::SetString("localization", "JP");
    // Without a language argument the user's language is used; with "JP" stored, the text is
    // spoken as English and at the user language's volume.
    SpeechUtility::TextToSpeech("meaning", true);
    EXPECT_EQ(LastSpoken().language, "en");
    EXPECT_FLOAT_EQ(LastSpoken().volume, 0.5f);
    SpeechUtility::TextToSpeech("ねこ", "ja", true);
    EXPECT_FLOAT_EQ(LastSpoken().volume, 0.25f);
    SpeechUtility::TextToSpeech("字", "zh_hant", true);
    EXPECT_EQ(LastSpoken().language, "zh");
    const size_t before = Spoken().size();
    // No speech is requested for this language code, so the count stays the same.
    SpeechUtility::TextToSpeech("word", "th", true);
    EXPECT_EQ(Spoken().size(), before);

    // The search for a Stop begins here, so that one from an earlier request cannot satisfy it.
    const size_t calls = speech->Calls().size();
    SpeechUtility::TextToSpeech("now", "en", false);
    bool stopped = false;
    for (size_t i = calls; i < speech->Calls().size(); ++i) {
        stopped = stopped || speech->Calls()[i].kind == Call::Kind::Stop;
    }
    EXPECT_TRUE(stopped);
    // With false as the last argument earlier speech is cut off, and only the new utterance is
    // left.
    EXPECT_EQ(speech->Speaking().size(), 1u);
}

class SpeechUtilityInitErrorTest : public SpeechUtilityTest {
  protected:
    void SetUp() override {
        // Set before the base SetUp, which passes it to the recorder. A nonzero status makes the
        // start of the service fail.
        initStatus = -1;
        SpeechUtilityTest::SetUp();
    }
};

TEST_F(SpeechUtilityInitErrorTest, RequestsAreDroppedWhenTheServiceCannotStart) {
    SpeechUtility::TextToSpeech("あ", "ja", true);
    runner.Run(10);
    EXPECT_TRUE(SpeechUtility::_initializeError);
    // The first request was waiting when the start failed, this one comes after the failure is
    // known; neither may reach the service.
    SpeechUtility::TextToSpeech("い", "ja", true);
    runner.Run(10);
    EXPECT_TRUE(speech->Calls().empty());
}

}  // namespace
}  // namespace zorvane
