/*
 * Plays a round in the real main scene while its score, sounds, messages and host are recording
 * fakes, and checks what arrives there. The fixture first lets the scene build and the round
 * initialise with the shell's services, then points the round's service table at the fakes, so
 * input and frames still travel the usual way and only the results are diverted. Tests that need a
 * certain block set the queue before Play, because the first play frame already takes its head.
 */
#include "src/grid/controller/round/RoundHost.h"
#include "src/grid/controller/round/RoundMessages.h"
#include "src/grid/controller/round/RoundScore.h"
#include "src/grid/controller/round/RoundSounds.h"
#include "src/grid/model/StorePowerups.h"
#include "src/language/DBManager.h"
#include "src/language/KanjiHand.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/StorePowerupView.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zvtest;
using engine::Key;
using Cue = zorvane::RoundSounds::Cue;

struct FakeScore : zorvane::RoundScore {
    int score = 0;
    int CurrentScore() const override { return score; }
    void AddPoints(int points) override { score += points; }
    void ResetScore() override { score = 0; }
    void RestoreScore(int restored) override { score = restored; }
    std::vector<std::string> cards;
    // Coin cards and trophies go into the same list, so an empty list means neither kind was
    // shown.
    void ShowCoinsEarned(float, std::string text, int, float) override {
        cards.push_back(std::move(text));
    }
    void ShowTrophy(float, std::string text) override { cards.push_back(std::move(text)); }
};

struct FakeSounds : zorvane::RoundSounds {
    std::vector<Cue> played;
    void Play(Cue cue, float) override { played.push_back(cue); }
    // Every cue is reported as present, so a caller that asks first can go on to Play.
    bool Has(Cue) const override { return true; }
    std::vector<std::string> spoken;
    void Speak(std::string_view text, std::string_view) override { spoken.emplace_back(text); }
    long Count(Cue cue) const { return std::count(played.begin(), played.end(), cue); }
};

struct FakeMessages : zorvane::RoundMessages {
    std::vector<std::string> shown;
    void Display(const zorvane::JapaneseLexigram& lexigram, bool) override {
        shown.push_back(lexigram.ToLiteralString());
    }
    bool IsStillDisplaying() const override { return false; }
    void Reset() override { shown.clear(); }
};

struct FakeHost : zorvane::RoundHost {
    // Stays empty until the round ends, which tells a round still running from one that ended with
    // 0 points.
    std::optional<int> endedWith;
    bool IsPlaying() const override { return true; }
    // Records the score and does nothing more, so the game's state stays where it was when the
    // round ended.
    void EndGame(int score) override { endedWith = score; }
    void ArrangeMenu() override {}
    void CaptureColorSwaps(bool&, bool&) const override {}
    void RestoreColorSwaps(bool, bool) override {}
    void NewGame() override {}
    // The callback is dropped: the round has already initialised before this host is installed.
    engine::Subscription OnLocalizationComplete(std::function<void()>) override { return {}; }
};

// The round reaches the game around it only through its services: with fakes in their place,
// what it scores, plays, shows and ends lands in the fakes and the shell's own parts see none
// of it.
class RoundServicesTest : public RoundFixture {
  protected:
    void SetUp() override {
        RoundFixture::SetUp();
        zorvane::RoundServices& services = Round().services;
        // These point into the test object, which outlives the round: the base TearDown shuts the
        // runner down before the members go.
        services.score = &score;
        services.sounds = &sounds;
        services.messages = &messages;
        services.host = &host;
    }
    FakeScore score;
    FakeSounds sounds;
    FakeMessages messages;
    FakeHost host;
};

TEST_F(RoundServicesTest, AHeldDropScoresSoundsAndShowsThroughTheServices) {
    SetQueue({"亻", "木", "日", "月", "林"});
    Play();
    WaitForInput();
    Hold(Key::Down, true);
    ASSERT_TRUE(WaitFor([] { return Round().State() != State::CONTROLLED_FALL; }, 2));
    Hold(Key::Down, false);
    // From row 7 to the floor is seven moves, hence seven DROP cues, while the points come to 8.
    EXPECT_EQ(score.score, 8);
    EXPECT_EQ(Score(), 0) << "the shell's score manager is not asked";
    EXPECT_EQ(sounds.Count(Cue::DROP), 7) << "one for each step that moved";
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front(), "亻");
}

TEST_F(RoundServicesTest, ABlockedSpawnEndsTheGameThroughTheHostWithTheRoundsScore) {
    const zorvane::Kanji stone = Make("亻");
    // Rows 0 to 6 are filled, leaving only the spawn cell (2, 7) free in the column: the first
    // block lands without moving, earns no drop points to alter the 1234, and the second finds no
    // cell.
    for (int row = 0; row < 7; ++row) {
        Round().Model().AddBlock(std::make_shared<zorvane::KanjiBlock>(stone), 2, row);
    }
    SetQueue({"亻", "亻", "亻"});
    score.score = 1234;
    Play();
    ASSERT_TRUE(WaitFor([this] { return host.endedWith.has_value(); }, 3));
    EXPECT_EQ(*host.endedWith, 1234);
    EXPECT_FALSE(BlockGridController::IsRunning());
    EXPECT_TRUE(zorvane::Managers::Game()->IsIn<zorvane::GamePlayState>())
        << "the game's states are the host's to change";
}

// A launched store power-up sounds, speaks its fly-in and shows the out-of-stock card through
// the services: a held one plays the power-up cue, a refused or missing one the cancel cue.
TEST_F(RoundServicesTest, AStorePowerupSoundsSpeaksAndRefusesThroughTheServices) {
    using zorvane::STORE_POWERUP;
    Play();
    const std::string next = zorvane::StorePowerups::reversePowerupDic.at(STORE_POWERUP::NEXT);
    // Two are held, so the second launch cannot be refused for lack of stock and no out-of-stock
    // card may appear.
    zorvane::DBManager::AddPlayerData(next, 2);
    zorvane::StorePowerupView::launchStorePowerup(STORE_POWERUP::NEXT);
    EXPECT_EQ(sounds.Count(Cue::POWERUP), 1);
    EXPECT_EQ(sounds.spoken.size(), 1u) << "the fly-in is spoken";
    zorvane::StorePowerupView::launchStorePowerup(STORE_POWERUP::NEXT);
    EXPECT_EQ(sounds.Count(Cue::CANCEL), 1) << "refused while three show";
    EXPECT_TRUE(score.cards.empty());
    zorvane::StorePowerupView::launchStorePowerup(STORE_POWERUP::LUCKY);
    EXPECT_EQ(sounds.Count(Cue::CANCEL), 2) << "none held";
    ASSERT_EQ(score.cards.size(), 1u);
    EXPECT_THAT(score.cards.front(), testing::HasSubstr("out of this item"));
    EXPECT_EQ(sounds.Count(Cue::POWERUP), 1);
}

}  // namespace
