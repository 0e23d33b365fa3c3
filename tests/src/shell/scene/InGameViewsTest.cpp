/*
 * Checks the views that lie over a running round: the new-kanji pop-up, the next-level columns,
 * the explanation banner and the power-up fly-in. The fixture enters play in SetUp, so a test
 * starts in a settled round. It then writes a preference or calls a model, steps frames through
 * the runner, and reads the view's text, scale, alpha or colour. The runner steps 60 frames to a
 * second, so waits can be placed just before and just after a timed change. A view takes up new
 * values in a later frame, so a wait has to stand between writing and reading.
 */
#include "engine/core/Time.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/RecordingSpeech.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Camera.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/SpecialAttackController.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "src/grid/view/GridView.h"
#include "src/grid/view/NewKanjiPopupController.h"
#include "src/grid/view/NextLevelUpView.h"
#include "src/grid/view/PowerupExplanationView.h"
#include "src/grid/view/PowerupFlyInView.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiControl.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MessageDisplay.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/SpeechUtility.h"
#include "src/shell/ThemeManager.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

namespace {

using namespace zorvane;
using engine::Color;
using engine::Prefs;

constexpr const char* POPUP = "Canvas/NewKanji/NewKanjiPopup";

// The main scene in play, with a speech service that writes down what it says.
class InGameViews : public zvtest::MainSceneFixture {
  protected:
    // Set in the constructor because the base SetUp turns this flag into the stored tutorial
    // preferences; setting it after that call would come too late.
    InGameViews() { tutorialDone = true; }
    void SetUp() override {
        MainSceneFixture::SetUp();
        // The base SetUp installs the recording service, so this cast can succeed only after it
        // has run. The pointer is borrowed; the speech service stays the owner.
        speech = dynamic_cast<engine::RecordingSpeech*>(&engine::SpeechService::Current());
        ASSERT_NE(speech, nullptr);
        SettingsMenu::SetShowingLearningWords(false);
        // The message card keeps silent, so what is spoken is the views' own.
        MessageDisplay::SetSpeechOrder(static_cast<int>(MessageDisplay::SpeechOrder::NONE));
        // Play is entered last, after the speech settings are in place, and the 1.5 s let the
        // scene settle before a test starts to measure.
        Game().SetState<GamePlayState>();
        runner.WaitSeconds(1.5);
    }
    // Keeps the Speak calls alone and leaves out the other kinds of call, giving "language: text"
    // in the order spoken, so that one comparison checks count, order, language and wording.
    std::vector<std::string> Spoken() const {
        std::vector<std::string> spoken;
        for (const auto& call : speech->Calls()) {
            if (call.kind == engine::RecordingSpeech::Call::Kind::Speak) {
                spoken.push_back(call.language + ": " + call.text);
            }
        }
        return spoken;
    }
    // A progress reset: levels are earned one at a time from the first.
    void EarningLevels() {
        // The order matters to the tests: the total is written first, then the reset point is set,
        // then the extrema are recalculated from both. The level-up test relies on the learning
        // list ending at index 55 after this.
        Prefs::SetInt("totalScore", 1'000'000);
        KanjiQueue::SetResetScore();
        KanjiQueue::RecalculateExtrema();
        runner.Wait();
    }
    engine::Node& PopUp() { return runner.NodeAt(POPUP); }
    engine::RecordingSpeech* speech = nullptr;
};

TEST_F(InGameViews, ALevelUpChimesSpeaksAndNamesTheFiveNewKanjiUntilItFades) {
    EarningLevels();
    ASSERT_EQ(LearningList::GetMaxIndex(), 55);
    const std::string chime = Managers::Audio()->lineClearSound.Name();
    // Minus one means not heard yet. The listener writes the time just once, so a later play of
    // the same clip cannot move it.
    double chimedAt = -1;
    // The subscription is held by a local, so it listens until the test ends. It is declared after
    // the chime name and the time it captures by reference, and is therefore destroyed before
    // them.
    engine::Subscription listening{engine::AudioDevice::OnPlay,
                                   [&](const engine::AudioDevice::Playback& p) {
                                       if (p.clip.Name() == chime && chimedAt < 0) {
                                           chimedAt = engine::Time::realtimeSinceStartup;
                                       }
                                   }};
    const double start = engine::Time::realtimeSinceStartup;
    // With true the level-up is carried out: the learning list grows by five, from 55 to 60, and
    // the pop-up is set going. The columns test passes false to read the level.
    KanjiQueue::CalculateLevel(true);
    ASSERT_EQ(LearningList::GetMaxIndex(), 60);
    // Three frames are 3/60 = 0.050 s, still short of 0.053 s; the fourth brings 0.067 s, so the
    // pop-up and its chime belong to that frame.
    runner.Wait(3);
    EXPECT_FALSE(PopUp().activeSelf()) << "not before 0.053 s";
    runner.Wait(1);
    ASSERT_TRUE(PopUp().activeSelf());
    EXPECT_NEAR(chimedAt - start, 4.0 / 60, 1e-6) << "the first frame past 0.053 s";
    std::string literals;
    // The new kanji are the indexes just past the old maximum, 56 to 60. Each literal is followed
    // by a space, the last one too, so the expected label has a space before its line break.
    for (int index = 56; index <= 60; ++index) {
        ASSERT_FALSE(Kanji(index).Literal().empty());
        literals += Kanji(index).Literal() + " ";
    }
    EXPECT_EQ(PopUp().Find("Label")->GetComponent<engine::Text>()->text,
              "You just unlocked\n" + literals + "\nTap to Check Kanji List");
    EXPECT_EQ(Spoken(), std::vector<std::string>{"en: Level up! New kanji and words unlocked."});
    runner.WaitSeconds(0.5);
    EXPECT_FLOAT_EQ(PopUp().localScale.x, 1) << "grown to full size";

    // The pop-up came up about half a second ago, before the wait for its growth, so its start is
    // reckoned back from the present time.
    const double shownAt = engine::Time::time - 0.5;
    // The three looks fall about 4.95, 5.25 and 5.55 s after the pop-up appeared: still opaque
    // just before 5 s, about half faded a quarter of a second later, and gone once the half-second
    // fade is over.
    runner.WaitSeconds(5.0 - 0.5 - 0.05);
    EXPECT_TRUE(PopUp().activeSelf());
    EXPECT_FLOAT_EQ(PopUp().GetComponent<engine::CanvasGroup>()->alpha, 1);
    runner.WaitSeconds(0.3);
    EXPECT_LT(PopUp().GetComponent<engine::CanvasGroup>()->alpha, 0.6f) << "fading";
    runner.WaitSeconds(0.3);
    EXPECT_FALSE(PopUp().activeSelf());
    EXPECT_NEAR(engine::Time::time - shownAt, 5.6, 0.05);
}

TEST_F(InGameViews, ALaterLevelUpKeepsItsPopUpPastTheEarlierFade) {
    EarningLevels();
    KanjiQueue::CalculateLevel(true);
    runner.WaitSeconds(3);
    // The second level-up comes while the first pop-up still stands. Three seconds later the first
    // would be 6 s old and gone, but the second is only 3 s old, so the full alpha proves that the
    // time was counted anew.
    KanjiQueue::CalculateLevel(true);
    runner.WaitSeconds(3);
    EXPECT_TRUE(PopUp().activeSelf()) << "the first pop-up's fade would have come at 5 s";
    EXPECT_FLOAT_EQ(PopUp().GetComponent<engine::CanvasGroup>()->alpha, 1);
    // This makes 5.7 s since the second level-up, enough for its start delay of 0.067 s, the 5 s
    // of standing and the 0.5 s fade.
    runner.WaitSeconds(2.7);
    EXPECT_FALSE(PopUp().activeSelf());
}

TEST_F(InGameViews, TheJapaneseSentenceIsSpokenFromKana) {
    const auto ja = NewKanjiPopupController::LevelUpSentence("ja");
    EXPECT_EQ(ja.language, "ja");
    // The kanji 漢 stands for the whole written form: a sentence spelt in kana cannot contain it.
    EXPECT_EQ(ja.text.find("漢"), std::string_view::npos);
    // A code with a sentence of its own gives back that code; the three codes in the loop have
    // none and fall back to the English sentence, language tag included.
    EXPECT_EQ(NewKanjiPopupController::LevelUpSentence("sp").language, "sp");
    for (const char* code : {"mn", "th", "vi"}) {
        EXPECT_EQ(NewKanjiPopupController::LevelUpSentence(code).language, "en") << code;
    }
}

TEST_F(InGameViews, TheNextLevelColumnsStackDigitsAndColourByProgress) {
    // The view reads the count while frames run, so one frame has to pass before its text shows
    // 120 as three digits, one below the other.
    Prefs::SetInt("NumKanjiMadeThisGame", 120);
    runner.Wait();
    NextLevelUpView& view =
        *runner.NodeAt("Canvas/InGameUI/NextLevelUpView").GetComponent<NextLevelUpView>();
    EXPECT_EQ(view.numKanjiMadeTextMesh->text, "1\n2\n0");
    EXPECT_EQ(view.numWordsMadeTextMesh->text, "0");
    EXPECT_EQ(view.currentLevel->text,
              NextLevelUpView::MakeTextVertical(std::to_string(KanjiQueue::CalculateLevel(false))));
    // The green part follows the share already earned, 1 - left / start: 5 left of 10 gives half
    // of 0.5, that is 0.25. Less than nothing left counts as finished and gives the full colour.
    // With a start of zero or below there is no share to take, so nothing left gives the full
    // colour and anything left gives black.
    const struct {
        int64_t left, start;
        Color expected;
    } cases[] = {{0, 10, {0, 0.5f, 0, 1}},  {-3, 10, {0, 0.5f, 0, 1}}, {10, 10, {0, 0, 0, 1}},
                 {5, 10, {0, 0.25f, 0, 1}}, {0, 0, {0, 0.5f, 0, 1}},   {3, 0, {0, 0, 0, 1}},
                 {3, -2, {0, 0, 0, 1}}};
    for (const auto& c : cases) {
        const Color got =
            NextLevelUpView::GetNextLevelDisplayColor({0, 0.5f, 0, 1}, c.left, c.start);
        // For the pair 0/0 a plain division would give NaN, so the result is first checked to be a
        // number.
        EXPECT_TRUE(std::isfinite(got.g)) << c.left << "/" << c.start;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.left << "/" << c.start;
    }
}

// Beside the grid's right edge in a portrait and a wide window, each column under its caption,
// six digits inside their slot, in the theme's ink.
TEST_F(InGameViews, TheNextLevelColumnsStandCaptionedBesideTheGridInTheThemesInk) {
    // Must come before the window is resized or its faults are read, since it creates the recorder
    // that the loop below reaches through the optional.
    RecordDrawing();
    Prefs::SetInt("NumKanjiMadeThisGame", 120);
    for (const char* key : {"LEVELUP_POINTS_EASY", "LEVELUP_POINTS_HARD"}) {
        Prefs::SetInt(key, 999'999);  // six digits still to go
    }
    NextLevelUpView& view =
        *runner.NodeAt("Canvas/InGameUI/NextLevelUpView").GetComponent<NextLevelUpView>();
    // A function rather than a stored number, because the grid's right edge lands on another pixel
    // after a resize. It turns the grid's world corner into screen pixels, the unit of the strip's
    // rectangle.
    const auto cellsRight = [&] {
        return engine::Camera::main()->WorldToScreenPoint(view.gridView->WorldCorners()->second).x;
    };
    for (engine::Vector2 size : {engine::Vector2{540, 960}, engine::Vector2{1280, 960}}) {
        drawn->Resize(size);
        for (const char* language : {"EN", "DE"}) {
            // Switching the language also runs two frames, so the captions and rectangles read
            // below belong to the new size and language.
            SpeakLanguage(language);
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x));
            EXPECT_THAT(drawn->Faults(), testing::IsEmpty());
            const engine::Rect strip = runner.ScreenRect(view.node());
            EXPECT_GT(strip.x, cellsRight());
            EXPECT_LT(strip.x, cellsRight() + 20) << "next to the grid, not the window's edge";
            EXPECT_LE(strip.Right(), size.x);
            // The comparison goes through std::string so that the characters are compared and not
            // the two pointers. Exactly one caption must be found: none would mean it is missing,
            // two that it was drawn twice.
            EXPECT_EQ(
                drawn->renderer.FindTexts(language == std::string("DE") ? "Stufe" : "Level").size(),
                1u);
            // Starts as an empty rectangle at the top, so the first column has only to lie within
            // the window; after that each slot must begin at or below the bottom of the one before
            // it.
            engine::Rect previous{};
            for (engine::Text* column : {&*view.nextLevelTextMesh, &*view.numKanjiMadeTextMesh,
                                         &*view.numWordsMadeTextMesh, &*view.kanjiToNextLevel,
                                         &*view.wordsToNextLevel, &*view.currentLevel}) {
                const engine::Rect slot = runner.ScreenRect(column->node());
                EXPECT_GE(slot.y, previous.Bottom()) << column->text << ": in the Part's order";
                previous = slot;
            }
        }
    }
    // The digits are stacked with a line break between neighbours: six digits and five breaks make
    // 11 characters.
    EXPECT_EQ(view.nextLevelTextMesh->text.size(), 11u) << "six digits";
    runner.scene().FindObjectOfType<ThemeManager>()->SetDarkTheme();
    runner.Wait();
    const Color ink = ShellLooks::ThemeOf(true).colors.ink;
    EXPECT_EQ(view.numKanjiMadeTextMesh->color, ink);
    EXPECT_EQ(view.currentLevel->color, ink);
    EXPECT_EQ(view.nextLevelTextMesh->color, ink) << "nothing earned yet";
}

TEST_F(InGameViews, ExplanationsQueueAndShowInOrder) {
    PowerupExplanationView& banner = *PowerupExplanationView::instance;
    // Pairs of time and text, one for each change of the banner's text. Looking begins 0.6 s after
    // the first call, so the first entry carries that time, and only the later two times are
    // checked.
    std::vector<std::pair<double, std::string>> shown;
    const double start = engine::Time::time;
    banner.DisplayExplanation("", "first");
    runner.WaitSeconds(0.3);
    banner.DisplayExplanation("", "second");
    runner.WaitSeconds(0.3);
    banner.DisplayExplanation("", "third");
    double closedAt = -1;
    // Twelve seconds of frames cover three explanations of 3.5 s each, which end at 10.5 s, with
    // room to spare. The second and third calls come while the first is showing, so they have to
    // wait for 3.5 and 7.0 s.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        const std::string& text = banner.powerupExplanationText->text;
        if (shown.empty() || shown.back().second != text) {
            shown.emplace_back(engine::Time::time - start, text);
        }
        if (closedAt < 0 && !banner.isOpen) {
            closedAt = engine::Time::time - start;
        }
        runner.Wait();
    }
    // Three entries also mean that the text stays as it is when the banner closes; clearing it
    // would have added a fourth.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].second, "second");
    EXPECT_NEAR(shown[1].first, 3.5, 0.05);
    EXPECT_EQ(shown[2].second, "third");
    EXPECT_NEAR(shown[2].first, 7.0, 0.05);
    EXPECT_NEAR(closedAt, 10.5, 0.05);
    // A closed banner is shrunk to nothing in width, so it takes no room although its last text
    // remains set.
    EXPECT_EQ(banner.textHolderTransform->localScale.x, 0);
}

// The fly-in stands whole for a frame, then grows to 1.5 while it fades and is gone after it.
TEST_F(InGameViews, AFlownInPowerupShowsItsLiteralEmojiAndMeaningThenGrowsAndFades) {
    Game().SetState<zorvane::GamePlayState>();
    runner.WaitSeconds(1.5);
    const zorvane::Kanji fire = *zorvane::KanjiControl::CreateKanji("火");
    zorvane::SpecialAttackController::For(*zorvane::BlockGridController::current)
        .FlyInKanji(fire, 2);
    zorvane::PowerupFlyInView& flyIn = *zorvane::PowerupFlyInView::instance;
    // Two frames in, the fly-in has its texts and is almost opaque, while its scale has hardly
    // left zero.
    runner.Wait(2);
    ASSERT_TRUE(flyIn.kanjiFlyIn->ActiveInHierarchy());
    EXPECT_EQ(flyIn.literalText->text, "火");
    EXPECT_EQ(flyIn.emojiText->text, "<line-height=75%>🔥");
    EXPECT_EQ(flyIn.meaningText->text, fire.GetFirstMeaning(false, true));
    EXPECT_GT(flyIn.canvasGroup->alpha, 0.95f);
    EXPECT_LT(flyIn.kanjiFlyIn->localScale.x, 0.1f);
    // About halfway: growing and fading run at the same time, so the scale is up while the alpha
    // is down.
    runner.WaitSeconds(1);
    EXPECT_GT(flyIn.kanjiFlyIn->localScale.x, 0.5f);
    EXPECT_LT(flyIn.canvasGroup->alpha, 0.6f);
    // After about 2.1 s in all the node is hidden, but its scale keeps the end value; it is not
    // set back when the fly-in ends.
    runner.WaitSeconds(1.1);
    EXPECT_FALSE(flyIn.kanjiFlyIn->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(flyIn.kanjiFlyIn->localScale.x, zorvane::PowerupFlyInView::endScale);
}

}  // namespace
