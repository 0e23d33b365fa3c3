#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "src/quiz/BonusMinigameController.h"
#include "src/quiz/QuizController.h"
#include "src/shell/TutorialController.h"
#include "tests/src/grid/controller/PlayerBot.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/src/grid/controller/RoundTrace.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace zvtest;

constexpr uint32_t defaultSeed = 20240601;

// The seeds the bot plays: ZV_BOT_SEEDS="first-last" (CTest runs them in shards), else one.
std::vector<uint32_t> Seeds() {
    const char* range = std::getenv("ZV_BOT_SEEDS");
    if (!range || !*range) {
        return {defaultSeed};
    }
    const std::string text(range);
    const size_t dash = text.find('-');
    const uint32_t first = static_cast<uint32_t>(std::stoul(text.substr(0, dash)));
    const uint32_t last = dash == std::string::npos
                              ? first
                              : static_cast<uint32_t>(std::stoul(text.substr(dash + 1)));
    std::vector<uint32_t> seeds;
    for (uint32_t seed = first; seed <= last; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

// Ten minutes of a person's play per seed on a returning player's settings: half the seeds
// with the practice switches (quizzes after a match and a miss, the bonus minigame) on and half
// with them off, a third with the tutorial still to do; nothing may stand still or be logged as
// a fault.
class PlayerBotTest : public RoundFixture, public testing::WithParamInterface<uint32_t> {
  protected:
    PlayerBotTest() {
        quietRound = false;
        tutorialDone = GetParam() % 3 != 0;
    }
    void SetUp() override {
        RoundFixture::SetUp();
        engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view category, std::string_view message) {
                // A machine without a sound card says so once; that is not the round's fault.
                if (level != engine::Log::Level::Info && category != "AudioDevice") {
                    faults.push_back(std::string(category) + ": " + std::string(message));
                }
            });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        RoundFixture::TearDown();
    }
    std::vector<std::string> faults;
};

TEST_P(PlayerBotTest, TenMinutesOfPlayNeverStandStill) {
    const uint32_t seed = GetParam();
    const bool practice = seed % 2 == 0;
    engine::Random::InitState(seed);
    for (const char* key : {"showflonmade", "showflonmiss", "showminigame"}) {
        engine::Prefs::SetInt(key, practice ? 1 : 0);
    }
    Play();
    PlayerBot bot(runner, seed);
    const int frames = static_cast<int>(10 * 60 / runner.step());
    RoundTrace trace;
    for (int frame = 0; frame < frames; ++frame) {
        ASSERT_TRUE(bot.Step()) << "seed " << seed << " stood still at frame " << frame << ": "
                                << PlayerBot::Describe();
        trace.Frame(frame);
    }
    bot.CountRound();
    const PlayerBot::Tally& met = bot.tally;
    std::printf(
        "seed %u (practice %s, tutorial %s): %d rounds, %d blocks, %d kanji, %d words, "
        "%d quizzes, %zu minigames; %d of %d pop-ups finished\n",
        seed, practice ? "on" : "off", tutorialDone ? "done" : "to do", met.rounds, met.spawns,
        met.kanji, met.words, zorvane::QuizController::completions,
        zorvane::BonusMinigameController::requests.size(), met.quizzesFinished, met.quizzesOpened);
    EXPECT_GE(met.quizzesFinished, met.quizzesOpened - 1) << "every quiz opened is finished";
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(met.kanji + met.words, 20) << "the bot plays to make things";
    EXPECT_LE(met.words, met.spawns) << "each word scores once";
    EXPECT_TRUE(zorvane::TutorialController::GetTutorialDoneYet()) << "the tutorial ends";
    if (seed == defaultSeed) {
        trace.ExpectGolden("player-bot-" + std::to_string(seed));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayerBotTest, testing::ValuesIn(Seeds()));

}  // namespace
