/*
 * Exercises the detail block for kanji and words: its history of visited items, its tabs, its
 * component buttons, favourites, the count of story views and the problem report. The main fixture
 * builds two blocks in one scene, because navigating in one affects the other. Open imitates a
 * list handing out a row and Tap a press inside the block; tests combine them and then read the
 * block's history and the panel's widgets. Tests that change link settings through the environment
 * reload the settings after setting the variable and again after removing it.
 */
#include "src/study/InfoBlockController.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontLibrary.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseWord.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiHand.h"
#include "src/study/GifTextureCached.h"
#include "src/study/InfoBlockComponentButton.h"
#include "src/study/InfoBlockTemplate.h"
#include "src/study/KanjiInfoBlockController.h"
#include "src/study/StudyLinks.h"
#include "src/study/WordInfoBlockController.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorvane {
namespace {

JapaneseLexigram K(const char* literal) {
    return JapaneseLexigram(Kanji(literal));
}

// Meant for literals the dictionaries hold, since CreateNewJapaneseWord returns null for one that
// is not a word.
JapaneseLexigram W(const char* literal) {
    return JapaneseLexigram(JapaneseWordControl::CreateNewJapaneseWord(literal));
}

// Joins the history without separators and without telling words from kanji: the word 学生 followed
// by the kanji 学 reads 学生学.
std::string Literals(const InfoBlockController& block) {
    std::string literals;
    for (const JapaneseLexigram& item : block.lexigramList) {
        literals += item.ToLiteralString();
    }
    return literals;
}

// Percent-decoding, to read back what the mail program is handed.
std::string Decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must be there; a percent sign too close to the end is copied as it
        // stands. For %0D the two digits give 13, a carriage return, and the index skips them.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Two detail blocks over the built-in tables and dictionaries, in English.
class InfoBlockTest : public testing::Test {
  protected:
    void SetUp() override {
        runner.Build([this](engine::Scene& scene) {
            engine::Node& canvas = scene.CreateNode("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            first = &engine::Instantiate(InfoBlockTemplate, canvas);
            second = &engine::Instantiate(InfoBlockTemplate, canvas);
        });
        runner.Wait();
    }
    // As a list hands a block its row.
    void Open(InfoBlockController& block, const JapaneseLexigram& item) {
        // The old history goes first, so the item loaded below normally becomes its sole entry. A
        // history kept by a favourite can still come back here, as one of the tests shows.
        block.ClearLexigramHistory(false);
        block.ResetConfiguration(false);
        block.LoadLexigram(item, false, false);
        runner.Wait();
    }
    // A tap inside the block, as the panels and cards make it.
    void Tap(InfoBlockController& block, const JapaneseLexigram& item) {
        block.LoadLexigram(item, false, false);
        // Makes this the current block, a step Open leaves out. The history is kept, so the item
        // is added behind the present entry.
        block.SetCurrentInfoBox();
        runner.Wait();
    }
    KanjiInfoBlockController& KanjiPanel(InfoBlockController& block) {
        return *block.kanjiInfoBlockController;
    }
    // Inactive children are left out, so the size is the number of buttons the player can see.
    std::vector<InfoBlockComponentButton*> Buttons(engine::Node& parent) {
        std::vector<InfoBlockComponentButton*> buttons;
        for (size_t i = 0; i < parent.childCount(); ++i) {
            if (parent.GetChild(i).activeSelf()) {
                buttons.push_back(parent.GetChild(i).GetComponent<InfoBlockComponentButton>());
            }
        }
        return buttons;
    }

    // Declared before the runner, so the tables and dictionaries exist before the blocks are built
    // and outlive them.
    LanguageModelScene model{LanguageModelScene::Words::Loaded};
    engine::HeadlessRunner runner;
    InfoBlockController* first = nullptr;
    InfoBlockController* second = nullptr;
};

TEST_F(InfoBlockTest, GoingBackTwiceThenOpeningAnotherDropsTheEntriesAhead) {
    InfoBlockController& block = *first;
    Open(block, K("日"));
    Tap(block, K("月"));
    Tap(block, K("明"));
    block.LexigramHistoryBack();
    block.LexigramHistoryBack();
    // The index goes from 2 to 1 to 0, and this third call finds nothing earlier.
    block.LexigramHistoryBack();  // stays on the first
    EXPECT_EQ(block.japaneseLexigram.ToLiteralString(), "日");
    Tap(block, K("木"));
    // 木 was opened from index 0, so 月 and 明 are dropped and it takes index 1.
    EXPECT_EQ(Literals(block), "日木");
    EXPECT_EQ(block.lexigramListIndex, 1);
    KanjiInfoBlockController& panel = KanjiPanel(block);
    EXPECT_TRUE(panel.arrowHolder->activeSelf());
    EXPECT_TRUE(panel.historyBackButton->activeSelf());
    EXPECT_FALSE(panel.historyForwardButton->activeSelf());
    // The literal shrinks to make room while the arrows stand, and returns to full size once a
    // single entry is left.
    EXPECT_EQ(panel.literalBox->localScale.x, 0.75f);
    block.LexigramHistoryForward();  // stays on the last
    EXPECT_EQ(panel.bigLiteral->text, "木");

    // Moves off the first tab, so the return to tab 0 checked below is a real change.
    panel.tabs->SwitchToTab(2);
    // With true the block also goes back to its first item and shows it; Open passes false because
    // it loads an item of its own right after.
    block.ResetConfiguration(true);
    EXPECT_EQ(Literals(block), "日");
    EXPECT_EQ(block.japaneseLexigram.ToLiteralString(), "日");
    EXPECT_EQ(panel.bigLiteral->text, "日");
    EXPECT_FALSE(panel.arrowHolder->activeSelf());
    EXPECT_EQ(panel.literalBox->localScale.x, 1.0f);
    EXPECT_EQ(panel.tabs->CurrentTab(), 0);
    EXPECT_FALSE(block.newSash_kanji->activeSelf());
}

TEST_F(InfoBlockTest, NavigatingInAnotherBlockSendsTheFirstBackToItsItem) {
    Open(*first, K("日"));
    Tap(*first, K("月"));
    Tap(*first, K("明"));
    Open(*second, W("学生"));
    Tap(*second, K("学"));
    // The first block was left on its third entry, 明. Activity in the second block cuts it back to
    // the item it was opened with, while the second keeps its own two entries.
    EXPECT_EQ(Literals(*first), "日");
    EXPECT_EQ(KanjiPanel(*first).bigLiteral->text, "日");
    EXPECT_EQ(Literals(*second), "学生学");
    EXPECT_EQ(InfoBlockController::currentInfoBlock.Get(), second);
}

TEST_F(InfoBlockTest, AFreshLoadIsNotRecordedAndNamelessItemsAreIgnored) {
    // The second argument marks a fresh load, which shows the kanji without adding it to the
    // history. The tap that follows therefore creates the first entry, and no arrows appear.
    first->LoadLexigram(K("日"), true, false);
    EXPECT_TRUE(first->lexigramList.empty());
    Tap(*first, K("月"));
    EXPECT_EQ(Literals(*first), "月");
    EXPECT_FALSE(KanjiPanel(*first).arrowHolder->activeSelf());
    // An index the tables lack (a hand-edited favorite) shows nothing.
    first->LoadLexigram(JapaneseLexigram(Kanji(99999)), false, false);
    first->LoadLexigram(JapaneseLexigram(), false, false);
    // Neither load may touch the history or the panel, so both still hold 月.
    EXPECT_EQ(Literals(*first), "月");
    EXPECT_EQ(KanjiPanel(*first).bigLiteral->text, "月");
}

TEST_F(InfoBlockTest, ChoosingTheFirstTabAgainDoesNotRecordTheKanjiTwice) {
    Open(*first, K("日"));
    KanjiPanel(*first).Setup(3);
    // Setting up tab 0 again shows the same kanji once more. A second entry for it would bring up
    // the arrows.
    KanjiPanel(*first).Setup(0);
    EXPECT_EQ(Literals(*first), "日");
    EXPECT_FALSE(KanjiPanel(*first).arrowHolder->activeSelf());
}

TEST_F(InfoBlockTest, TheSunInEnglishOnEveryTab) {
    Open(*first, K("日"));
    KanjiInfoBlockController& panel = KanjiPanel(*first);
    const Kanji sun("日");
    EXPECT_EQ(panel.bigLiteral->settings.font,
              engine::FontLibrary::Shared().Role(engine::FontRole::Kanji));
    EXPECT_EQ(panel.firstMeaning->text, "Day") << "capitalised, no English in parentheses";
    EXPECT_EQ(panel.firstReading->text, "ニチ (NICHI)") << "kana (romaji)";
    // There is one button for each component, and one more when the kanji is not prime: two
    // components would then make three buttons.
    EXPECT_EQ(Buttons(*panel.kanjiComponentButtonParent).size(),
              size_t(sun.GetDealComponentCount()) + (sun.IsPrime() ? 0 : 1));

    panel.Setup(1);
    EXPECT_NE(panel.allMeaningsText->text.find("day"), std::string::npos);
    // The separate English block is for other languages; here the meanings are English already.
    // The German test at the end checks the opposite case.
    EXPECT_EQ(panel.allMeaningsText->text.find("English:"), std::string::npos);
    EXPECT_EQ(panel.strokeGif->kanjiLiteral, "日");
    panel.Setup(2);
    EXPECT_EQ(panel.gradeText->text, std::to_string(sun.Grade()));
    EXPECT_EQ(panel.strokeCountText->text, "4");
    panel.Setup(3);
    EXPECT_FALSE(panel.storyText->text.empty());
    EXPECT_NE(panel.componentsText->text.find("日"), std::string::npos);
    EXPECT_FALSE(panel.kanjiStoryLinkButton->activeSelf()) << "no address set";
    panel.Setup(4);
    EXPECT_FALSE(panel.reportButton->activeSelf());
    // The rank is compared only when the kanji is outside the learning list, where a dash stands
    // in place of a number.
    if (!LearningList::DoesListContain(sun)) {
        EXPECT_EQ(panel.rankNumber->text, "-");
    }

    // Resetting must empty the other tabs as well, so nothing of this kanji remains when the panel
    // is used for the next one.
    panel.ResetConfiguration();
    EXPECT_EQ(panel.tabs->CurrentTab(), 0);
    EXPECT_TRUE(panel.allMeaningsText->text.empty());
    EXPECT_TRUE(panel.storyText->text.empty());
    EXPECT_TRUE(panel.strokeGif->kanjiLiteral.empty());
}

TEST_F(InfoBlockTest, AKanjiPartSaysSoAndHasNoStrokeOrStoryTab) {
    // A negative index picks a kanji part, which has no stroke animation or story of its own.
    Open(*first, JapaneseLexigram(Kanji(-1)));
    KanjiInfoBlockController& panel = KanjiPanel(*first);
    EXPECT_NE(panel.firstReading->text.find(" (kanji part, not actual kanji)"), std::string::npos);
    EXPECT_EQ(panel.bigLiteral->settings.font,
              engine::FontLibrary::Shared().Role(engine::FontRole::AllLiteral));
    // These pointers are used again after the next Open. That works because the block keeps its
    // one panel and merely shows or hides its tabs.
    const std::vector<engine::Button*> tabs = panel.tabs->TabButtons();
    EXPECT_FALSE(tabs[1]->node().activeSelf());
    EXPECT_FALSE(tabs[3]->node().activeSelf());
    EXPECT_TRUE(tabs[2]->node().activeSelf());
    panel.Setup(4);
    EXPECT_EQ(panel.rankNumber->text, "-");
    for (engine::Button* action :
         {&*panel.toTopButton, &*panel.buryButton, &*panel.SuspendButton, &*panel.ExcludeButton}) {
        EXPECT_FALSE(action->interactable()) << action->node().name;
    }
    EXPECT_EQ(panel.suspendButtonText->text, "Unsuspend (Suspended until: N/A)");
    Open(*first, K("日"));
    EXPECT_TRUE(tabs[1]->node().activeSelf());
}

TEST_F(InfoBlockTest, AKanjiButtonOfAWordOpensItsOneKanjiWordOrTheKanji) {
    Open(*first, W("学生"));
    WordInfoBlockController& panel = *first->wordInfoBlockController;
    EXPECT_EQ(panel.literalText->text, "学生");
    EXPECT_FALSE(panel.meaningText->text.empty());
    EXPECT_FALSE(panel.readingText->text.empty());
    const std::vector<InfoBlockComponentButton*> buttons =
        Buttons(*panel.kanjiComponentButtonParent);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->literalColor->text, "学");
    EXPECT_FALSE(panel.kanjiComponentScrollRect->enabled()) << "three or fewer buttons";
    // Whether 学 counts as a word depends on the dictionaries, so the test asks them. If it does,
    // the button is pink and opens the word; if not, it has another colour and opens the kanji.
    const bool studyIsAWord = JapaneseWordControl::CreateNewJapaneseWord("学") != nullptr;
    EXPECT_EQ(buttons[0]->box->color == InfoBlockComponentButton::PINK, studyIsAWord);
    buttons[0]->button->onClick.Invoke();
    runner.Wait();
    EXPECT_EQ(Literals(*first), "学生学");
    EXPECT_EQ(first->japaneseLexigram.isKanji, !studyIsAWord);
}

TEST_F(InfoBlockTest, AOneKanjiWordShowsItsKanjiInTheKanjiLookAndOpensTheKanji) {
    Open(*first, W("日"));
    WordInfoBlockController& panel = *first->wordInfoBlockController;
    const std::vector<InfoBlockComponentButton*> buttons =
        Buttons(*panel.kanjiComponentButtonParent);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->box->color, engine::Color::White());
    buttons[0]->button->onClick.Invoke();
    runner.Wait();
    EXPECT_TRUE(first->japaneseLexigram.isKanji);
    // The first entry is the word and the second the kanji. Had the button preferred a one-kanji
    // word, as in the test before, it would have led back to the word already shown.
    EXPECT_EQ(Literals(*first), "日日");
}

TEST_F(InfoBlockTest, AFavouriteToggleOnTheSecondEntryComesBackAfterTheRowsRebuild) {
    Open(*first, K("日"));
    Tap(*first, K("月"));
    KanjiPanel(*first).ToggleFavorite();
    EXPECT_TRUE(Favorites::IsFavorite(K("月")));
    Open(*first, K("日"));  // the list hands the row out again
    // Open clears the history, yet both entries return with the second one selected, because the
    // favourite was set while 月 was reached from 日.
    EXPECT_EQ(Literals(*first), "日月");
    EXPECT_EQ(first->lexigramListIndex, 1);
    EXPECT_EQ(KanjiPanel(*first).bigLiteral->text, "月");
    Open(*second, K("日"));  // and in any later row of the same item
    EXPECT_EQ(Literals(*second), "日月");
    KanjiPanel(*first).ToggleFavorite();
    EXPECT_FALSE(Favorites::IsFavorite(K("月")));
}

TEST_F(InfoBlockTest, StoryViewsCountToTheAdPeriodAndSkipThreeAfterAReset) {
    // Declared before the subscriptions whose callbacks refer to them, so they are destroyed after
    // those.
    int increments = 0;
    int maxima = 0;
    engine::Subscription a(KanjiInfoBlockController::OnStoryViewIncrement, [&] { ++increments; });
    engine::Subscription b(KanjiInfoBlockController::OnStoryViewMaxReached, [&] { ++maxima; });
    KanjiInfoBlockController& panel = KanjiPanel(*first);
    const char* kanji[] = {"一", "二", "三", "四", "五", "六"};
    for (const char* literal : kanji) {
        Open(*first, K(literal));
        panel.Setup(3);
    }
    EXPECT_EQ(engine::Prefs::GetInt("StoryViews", 0), 6);
    // Six views give five increments and one maximum: the sixth view announces the maximum in
    // place of a further increment.
    EXPECT_EQ(increments, 5);
    EXPECT_EQ(maxima, 1);
    panel.ResetIncrementStoryViewCounters();
    for (const char* literal : {"七", "八", "九", "十"}) {
        Open(*first, K(literal));
        panel.Setup(3);
    }
    // Four more views add just one to the stored six, since the first three after the reset are
    // not counted.
    EXPECT_EQ(engine::Prefs::GetInt("StoryViews", 0), 7);
}

// A kanji without a story sends the player to the community site's button only while it stands.
TEST_F(InfoBlockTest, AnEmptyStoryNamesTheButtonBelowOnlyWhenItStands) {
    for (const bool hasSite : {false, true}) {
        setenv("ZORVANE_LINKS_MNEMONICSITE", hasSite ? "https://stories.zorvane.example" : "", 1);
        // The changed variable takes effect through the reload, so this has to come before the
        // panel sets up its story tab.
        engine::Settings::Reload();
        Open(*first, K("日"));
        KanjiInfoBlockController& panel = KanjiPanel(*first);
        panel.Setup(3);
        EXPECT_EQ(panel.kanjiStoryLinkButton->activeSelf(), hasSite);
        EXPECT_EQ(panel.storyText->text.find("button below") != std::string::npos, hasSite)
            << panel.storyText->text;
        // A reverse search limited to position 0 is a test for a prefix: the notice begins the
        // same way in both passes, and the mention of the button is the part that varies.
        EXPECT_EQ(panel.storyText->text.rfind("[No story for this kanji!", 0), 0u);
    }
    unsetenv("ZORVANE_LINKS_MNEMONICSITE");
    engine::Settings::Reload();
}

TEST_F(InfoBlockTest, TheProblemReportNamesTheKanjiAndEveryPieceInOrder) {
    setenv("ZORVANE_LINKS_SUPPORTMAIL", "help@zorvane.example", 1);
    engine::Settings::Reload();
    Open(*first, K("日"));
    KanjiInfoBlockController& panel = KanjiPanel(*first);
    const std::string url =
        StudyLinks::ProblemReportUrl("[Zorvane] Problem with kanji: 日", panel.ProblemReportBody());
    // The address is built by now, so the setting can be put back. Doing this before the
    // assertions keeps a failed one, which leaves the test at once, from passing the address on to
    // later tests.
    unsetenv("ZORVANE_LINKS_SUPPORTMAIL");
    engine::Settings::Reload();
    ASSERT_EQ(url.rfind("mailto:help@zorvane.example?subject=", 0), 0u) << url;
    EXPECT_EQ(url.find(' '), std::string::npos);
    const size_t body = url.find("&body=");
    EXPECT_EQ(Decoded(url.substr(0, body)),
              "mailto:help@zorvane.example?subject=[Zorvane] Problem with kanji: 日");
    // Skips the six characters of the body marker, leaving the encoded text of the mail.
    const std::string text = Decoded(url.substr(body + 6));
    size_t at = 0;
    for (const char* piece :
         {"Dear Ondrathi,\r\n\r\nI am reporting a problem with:\r\nLiteral:\r\n日\r\nMeaning:\r\n",
          "\r\nMeaning (English):\r\n", "\r\nReading:\r\n", "\r\nStory:\r\n",
          "\r\n\r\nMy Language:\r\nEN\r\n\r\nMore details about the problem/Better translation "
          "(Please fill this in):\r\n\r\n\r\n\r\n\r\n\r\n\r\nIf you would like a reply"}) {
        const size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << "\nin\n" << text;
        // The next search starts where this piece was found, so a piece that stands earlier in the
        // mail is missed and the test fails. The kanji's own texts between the pieces are not
        // compared.
        at = found;
    }
}

}  // namespace
}  // namespace zorvane

namespace zorvane {
namespace {

// German without German meanings in the tables: the English meaning is not shown twice, and the
// meanings tab adds its English block.
TEST(InfoBlockInGerman, TheEnglishMeaningStandsOnceAndTheMeaningsTabAddsIt) {
    // The model is made here with its language because the fixture above creates its own in the
    // default one.
    LanguageModelScene model(LanguageModelScene::Words::Loaded, "DE");
    engine::HeadlessRunner runner;
    InfoBlockController* block = nullptr;
    runner.Build([&](engine::Scene& scene) {
        engine::Node& canvas = scene.CreateNode("Canvas");
        canvas.AddComponent<engine::Canvas>();
        block = &engine::Instantiate(InfoBlockTemplate, canvas);
    });
    block->LoadLexigram(JapaneseLexigram(Kanji("日")), false, false);
    KanjiInfoBlockController& panel = *block->kanjiInfoBlockController;
    EXPECT_EQ(panel.firstMeaning->text, "Day");
    panel.Setup(1);
    // The two line breaks in front require the English block to follow other text after an empty
    // line.
    EXPECT_NE(panel.allMeaningsText->text.find("\n\nEnglish:\n"), std::string::npos);
}

}  // namespace
}  // namespace zorvane
