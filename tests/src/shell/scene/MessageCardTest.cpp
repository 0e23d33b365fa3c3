#include "engine/media/RecordingSpeech.h"
#include "engine/store/Prefs.h"
#include "src/language/Kanji.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/InGameUI.h"
#include "src/shell/MessageDisplay.h"
#include "src/study/model/History.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace zorvane;
using engine::Prefs;

constexpr const char* HINT = "Canvas/InGameUI/MessageCard/Card/HistoryHint";

JapaneseLexigram Lex(const char* literal) {
    return JapaneseLexigram(Kanji(literal));
}

std::vector<std::string> Queued() {
    std::vector<std::string> literals;
    for (const auto& item : MessageDisplay::lexigramQueue) {
        literals.push_back(item.Lexigram.ToLiteralString());
    }
    return literals;
}

class MessageCardTest : public zvtest::MainSceneFixture {
  protected:
    MessageCardTest() { tutorialDone = true; }
    void Play() {
        Game().SetState<GamePlayState>();
        ASSERT_TRUE(
            zvtest::RunUntil(runner, [] { return MessageDisplay::instance.Get() != nullptr; }));
    }
    MessageDisplay& Card() { return *MessageDisplay::instance; }
    // Frames until the card shows the literal.
    bool Shows(const std::string& literal) {
        return zvtest::RunUntil(runner, [&] { return Card().literalText->text == literal; });
    }
};

// At the menu the card is not built yet: offers only queue, by the rules of the mode.
TEST_F(MessageCardTest, OffersQueueByPriorityAndEveryOneGoesIntoTheHistory) {
    ASSERT_FALSE(MessageDisplay::isInited);
    SettingsMenu::SetEasyMode(false);
    for (const char* literal : {"木", "日", "月"}) {
        MessageDisplay::Display(Lex(literal), false);
    }
    EXPECT_EQ(Queued(), (std::vector<std::string>{"木", "日"})) << "a third spawn is not shown";
    EXPECT_EQ(History::Count(), 3);
    MessageDisplay::Display(Lex("林"), true);
    MessageDisplay::Display(Lex("森"), true);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"森", "林"})) << "newest priority first";
    MessageDisplay::Display(Lex("人"), false);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"森", "林"}));

    MessageDisplay::EmptyQueue();
    SettingsMenu::SetEasyMode(true);
    for (const char* literal : {"木", "林", "日"}) {
        MessageDisplay::Display(Lex(literal), std::string(literal) == "林");
    }
    EXPECT_EQ(Queued(), (std::vector<std::string>{"木", "林", "日"})) << "easy mode keeps all";
    for (const auto& item : MessageDisplay::lexigramQueue) {
        EXPECT_EQ(item.Time, MessageDisplay::easyModeTime);
    }
}

// Offers made before play are shown once the card is built, and spoken meaning first.
TEST_F(MessageCardTest, TheCardShowsAndSpeaksItsItemsInOrder) {
    auto* speech = dynamic_cast<engine::RecordingSpeech*>(&engine::SpeechService::Current());
    ASSERT_NE(speech, nullptr);
    SettingsMenu::SetEasyMode(true);
    MessageDisplay::SetSpeechOrder(static_cast<int>(MessageDisplay::SpeechOrder::EN_JP));
    MessageDisplay::Display(Lex("木"), true);
    Play();
    ASSERT_TRUE(Shows("木"));
    EXPECT_TRUE(MessageDisplay::IsStillDisplaying()) << "easy mode's spawn waits for it";
    EXPECT_FALSE(Card().meaningText->text.empty());
    std::vector<std::pair<std::string, bool>> spoken;
    for (const auto& call : speech->Calls()) {
        if (call.kind == engine::RecordingSpeech::Call::Kind::Speak) {
            spoken.emplace_back(call.language, call.queue);
        }
    }
    ASSERT_GE(spoken.size(), 2u);
    EXPECT_EQ(spoken[0], (std::pair<std::string, bool>{"en", false})) << "meaning interrupts";
    EXPECT_EQ(spoken[1], (std::pair<std::string, bool>{"ja", true})) << "reading queued";
    // The spawn that waited for the card comes next.
    EXPECT_TRUE(zvtest::RunUntil(runner, [&] { return Card().literalText->text != "木"; }));
}

TEST_F(MessageCardTest, SilentOrderShowsTheCardWithoutSpeech) {
    auto* speech = dynamic_cast<engine::RecordingSpeech*>(&engine::SpeechService::Current());
    MessageDisplay::SetSpeechOrder(static_cast<int>(MessageDisplay::SpeechOrder::NONE));
    MessageDisplay::Display(Lex("木"), true);
    const size_t before = speech->Calls().size();
    Play();
    ASSERT_TRUE(Shows("木"));
    for (size_t i = before; i < speech->Calls().size(); ++i) {
        EXPECT_NE(speech->Calls()[i].kind, engine::RecordingSpeech::Call::Kind::Speak);
    }
}

// Switching easy mode on at the menu, with an item waiting for the card: the card is not left
// marked playing with nothing to play, so in play it shows the spawns and the round goes on.
TEST_F(MessageCardTest, AResetBeforeTheCardIsBuiltNeverStallsTheRound) {
    MessageDisplay::Display(Lex("鬱"), true);
    MessageDisplay::Reset(true);
    EXPECT_TRUE(MessageDisplay::IsQueueEmpty());
    EXPECT_FALSE(MessageDisplay::IsPlaying());
    SettingsMenu::SetEasyMode(true);
    Play();
    EXPECT_TRUE(zvtest::RunUntil(runner, [&] { return !Card().literalText->text.empty(); }))
        << "the first spawn shows";
    EXPECT_TRUE(zvtest::RunUntil(runner, [] { return History::Count() >= 3; }))
        << "the round spawns on";
}

// The hint goes with the first four cards of each of the first three app starts.
TEST_F(MessageCardTest, TheHistoryHintShowsOnlyOnTheFirstCardsOfTheFirstStarts) {
    MessageDisplay::Display(Lex("話"), true);
    // The card alone, without a round offering spawns and merges of its own.
    UI().inGameUI->node().SetActive(true);
    ASSERT_TRUE(Shows("話"));
    EXPECT_TRUE(Shown(HINT)) << "the first card of the first start";
    struct Case {
        const char* literal;
        int starts;
        int cardsShown;
        bool shown;
    };
    for (const Case c : {Case{"語", 3, 3, true}, Case{"読", 3, 4, false}, Case{"書", 4, 0, false},
                         Case{"聞", 1, 2, true}}) {
        Prefs::SetInt("historyInstructionGamesToShow", c.starts);
        Prefs::SetInt("historyTimesWithinGameToShow", c.cardsShown);
        MessageDisplay::Display(Lex(c.literal), true);  // the next card to start
        ASSERT_TRUE(Shows(c.literal));
        EXPECT_EQ(Shown(HINT), c.shown) << c.literal;
    }
}

}  // namespace
