#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/LearningList.h"
#include "src/language/KanjiControl.h"
#include "src/shell/GlossaryController.h"
#include "src/study/FavoritesPasteBox.h"
#include "src/study/GlossaryRow.h"
#include "src/study/GlossaryScrollerController.h"
#include "src/study/JLPTTextbookView.h"
#include "src/study/LearningListEntryController.h"
#include "src/study/LearningListScrollerController.h"
#include "src/study/LearningWordScrollerController.h"
#include "src/study/TextbookContainerParentView.h"
#include "src/study/TextbookToggleController.h"
#include "src/study/model/GlossarySearch.h"
#include "src/study/model/History.h"
#include "tests/server/DataServerProcess.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace zorvane;
using engine::Key;

constexpr const char* GLOSSARY_BUTTON = "Canvas/MainMenu/MiddleMenuButtons/GlossaryButton";
constexpr const char* CARD = "Canvas/PopUps/GlossaryPopUpParent/GlossaryPopUp";

class GlossaryCard : public zvtest::MainSceneFixture {
  protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        runner.WaitSeconds(1.5);  // the language chain has built the tables
        ASSERT_TRUE(KanjiControl::CanCreateKanji(1));
    }
    std::string Path(const char* page, const char* control = "") {
        return std::string(CARD) + "/Tabs/" + page + (*control ? "/" : "") + control;
    }
    void Open() {
        runner.Tap(GLOSSARY_BUTTON);
        runner.Wait();
        ASSERT_TRUE(Shown(CARD));
    }
    template <class List>
    List& ListOn(const char* page) {
        runner.Tap(std::string_view(std::string(CARD) + "/Tabs/" + page + "Tab"));
        runner.Wait();
        return *runner.NodeAt(Path(page)).GetComponent<List>();
    }
    template <class List>
    bool Built(List& list) {
        return zvtest::RunUntil(runner, [&list] { return list.HasLoaded(); });
    }
    void Search(const char* page, const std::string& text) {
        runner.Tap(std::string_view(Path(page, "SearchInputField")));
        runner.Type(text);
        runner.Key(Key::Return);
    }
    std::string Icon(const char* page) {
        return runner.NodeAt(Path(page, "SearchButton"))
            .GetComponentInChildren<engine::Text>()
            ->text;
    }
};

// The kanji tab lists every kanji and part in a list that holds views for the visible rows
// only; a search replaces the rows and the icon, and the button then clears it.
TEST_F(GlossaryCard, TheKanjiTabListsEveryKanjiSearchesAndClearsItsSearch) {
    Open();
    auto& kanji = ListOn<GlossaryScrollerController>("Kanji");
    ASSERT_TRUE(Built(kanji));
    EXPECT_EQ(kanji.NumberOfRows(), 2379);
    EXPECT_LT(kanji.myScroller->ActiveCellViews().size(), 20u);
    EXPECT_EQ(Icon("Kanji"), GlossarySearch::searchIcon);

    Search("Kanji", "grade:three");
    ASSERT_TRUE(Built(kanji));
    EXPECT_EQ(kanji.NumberOfRows(), 0);
    EXPECT_TRUE(Shown(Path("Kanji", "text_uitext_noresults")));
    EXPECT_EQ(Icon("Kanji"), GlossarySearch::cancelIcon);

    runner.WaitSeconds(0.6);  // past the button's lock-out
    runner.Tap(std::string_view(Path("Kanji", "SearchButton")));
    ASSERT_TRUE(Built(kanji));
    EXPECT_EQ(kanji.NumberOfRows(), 2379);
    EXPECT_EQ(kanji.searchInputField->text(), "");
    EXPECT_FALSE(Shown(Path("Kanji", "text_uitext_noresults")));
}

// A rebuild asked for while the every-word list is still building (its first text search makes
// every word's text, over many frames) replaces that build: the list shows the new search's rows
// alone.
TEST_F(GlossaryCard, ASearchDuringABuildShowsOnlyItsOwnRows) {
    Open();
    auto& words = ListOn<GlossaryScrollerController>("Words");
    ASSERT_TRUE(Built(words));
    words.searchInputField->SetTextWithoutNotify("water");
    words.ReactToStateChange();
    runner.Wait();
    ASSERT_TRUE(words.IsBuilding());
    words.searchInputField->SetTextWithoutNotify("index:5");
    words.ReactToStateChange();
    ASSERT_TRUE(Built(words));
    const int found = words.NumberOfRows();
    EXPECT_GT(found, 0);
    EXPECT_EQ(words.myScroller->NumberOfCells(), found);
    words.ReactToStateChange();  // the same search alone
    ASSERT_TRUE(Built(words));
    EXPECT_EQ(words.NumberOfRows(), found);
}

// An empty history says so instead of "no results"; with two records the book's arrow shows in
// the menu until the glossary is opened.
TEST_F(GlossaryCard, TheHistoryArrowShowsWithTwoRecordsUntilTheGlossaryOpens) {
    const std::string arrow = std::string(GLOSSARY_BUTTON) + "/AttentionArrow";
    Open();
    auto& history = *runner.NodeAt(Path("History")).GetComponent<GlossaryScrollerController>();
    ASSERT_TRUE(Built(history));
    EXPECT_TRUE(Shown(Path("History", "text_uitext_historyempty")));
    EXPECT_FALSE(Shown(Path("History", "text_uitext_noresults")));
    UI().ClosePanel(runner.NodeAt(CARD));

    History::Add(JapaneseLexigram(Kanji(12)));
    runner.Wait();
    EXPECT_FALSE(Shown(arrow));
    History::Add(JapaneseLexigram(Kanji(7)));
    runner.Wait();
    EXPECT_TRUE(Shown(arrow));
    Open();
    EXPECT_EQ(engine::Prefs::GetInt("historyArrowSeen"), 1);
    UI().ClosePanel(runner.NodeAt(CARD));
    runner.Wait();
    EXPECT_FALSE(Shown(arrow));
}

// A row's suspend press changes the learning list, which builds the tab again: the row now
// reads unsuspend, shows "-" and is dimmed.
TEST_F(GlossaryCard, SuspendingFromARowRebuildsTheDeckWithTheRowSuspended) {
    Open();
    runner.Tap(std::string_view(Path("DeckTab")));
    runner.Wait();
    auto& deck = *runner.NodeAt(Path("Deck") + "/DeckTabs/List")
                      .GetComponent<LearningListScrollerController>();
    ASSERT_TRUE(Built(deck));
    ASSERT_GT(deck.NumberOfRows(), 6);
    auto& first =
        static_cast<LearningListEntryController&>(*deck.myScroller->ActiveCellViews().at(0));
    const std::string literal = first.compactInfoBlockController->literal->text;
    first.ToggleSuspend();
    ASSERT_TRUE(Built(deck));
    runner.Wait();
    for (const auto& [index, view] : deck.myScroller->ActiveCellViews()) {
        auto& row = static_cast<LearningListEntryController&>(*view);
        EXPECT_NE(row.compactInfoBlockController->literal->text, literal)
            << "the suspended kanji left the top";
    }
    EXPECT_TRUE(LearningList::IsSuspended(Kanji(literal)));
}

// The source page acts on taps: levels add up, a numbered source takes its number through its
// rule (a frequency of at least 5) and switches the others off, which the page then shows.
TEST_F(GlossaryCard, TheSourcePageFollowsTheStoredSourceAfterEachTap) {
    Open();
    runner.Tap(std::string_view(Path("DeckTab")));
    runner.Wait();
    const std::string page = Path("Deck") + "/DeckTabs/Source";
    runner.Tap(std::string_view(Path("Deck") + "/DeckTabs/SourceTab"));
    runner.Wait();
    auto& view = *runner.NodeAt(page).GetComponent<JLPTTextbookView>();
    runner.Tap(std::string_view(page + "/JLPT5"));
    runner.Tap(std::string_view(page + "/JLPT3"));
    EXPECT_TRUE(LearningList::ContainsJLPT(5));
    EXPECT_TRUE(LearningList::ContainsJLPT(3));
    EXPECT_FALSE(view.FreqInputField->interactable());

    runner.Tap(std::string_view(page + "/FreqToggle"));
    EXPECT_EQ(view.FreqInputField->text(), "5");
    EXPECT_EQ(LearningList::GetCurrentFreq(), 5);
    EXPECT_FALSE(view.JLPTToggles[0]->isOn());
    EXPECT_FALSE(LearningList::ContainsJLPT(5));

    runner.Tap(std::string_view(page + "/FreqInputField"));
    runner.Key(Key::Backspace);
    runner.Type("800");
    runner.Key(Key::Return);
    EXPECT_EQ(LearningList::GetCurrentFreq(), 800);
    EXPECT_EQ(view.FreqInputField->text(), "800");
}

// The level-up pop-up's way in: the deck's new kanji and words, from the top, the new ones
// marked; the flag that skips the caption holds for one opening.
TEST_F(GlossaryCard, OpeningTheNewWordsShowsTheMarkedRowsAndClearsTheSkipFlag) {
    GlossaryController& glossary = *UI().glossaryController;
    glossary.SetDoNotShowLevelUpFlag(true);
    glossary.OpenLearningList(true);
    runner.Wait();
    ASSERT_TRUE(Shown(Path("Deck") + "/DeckTabs/New"));
    EXPECT_FALSE(glossary.DoNotShowLevelUpFlag());
    auto& words = *runner.NodeAt(Path("Deck") + "/DeckTabs/New")
                       .GetComponent<LearningWordScrollerController>();
    ASSERT_TRUE(Built(words));
    runner.Wait();
    ASSERT_GT(words.NumberOfRows(), 5);
    auto& first = static_cast<GlossaryRow&>(*words.myScroller->ActiveCellViews().at(0));
    EXPECT_TRUE(first.newSash->activeSelf());
    EXPECT_TRUE(words.makewordsandkanjiText->activeSelf());
}

// After a level-up the new words' caption greets it for four seconds of game time, then fades
// into the standing caption in the same place over half a second.
TEST_F(GlossaryCard, TheLevelUpCaptionCrossFadesIntoTheStandingOneAfterFourSeconds) {
    engine::Prefs::SetInt("level", 3);
    UI().glossaryController->OpenLearningList(true);
    runner.Wait();
    auto& words = *runner.NodeAt(Path("Deck") + "/DeckTabs/New")
                       .GetComponent<LearningWordScrollerController>();
    const auto alpha = [](engine::Node& caption) {
        return caption.GetComponent<engine::CanvasGroup>()->alpha;
    };
    EXPECT_EQ(alpha(*words.levelupText), 1);
    EXPECT_EQ(alpha(*words.makewordsandkanjiText), 0);
    runner.WaitSeconds(3.9);
    EXPECT_EQ(alpha(*words.levelupText), 1);
    runner.WaitSeconds(0.35);
    EXPECT_GT(alpha(*words.levelupText), 0.2f);
    EXPECT_LT(alpha(*words.levelupText), 0.8f);
    EXPECT_FLOAT_EQ(alpha(*words.levelupText) + alpha(*words.makewordsandkanjiText), 1);
    runner.WaitSeconds(0.4);
    EXPECT_EQ(alpha(*words.levelupText), 0);
    EXPECT_EQ(alpha(*words.makewordsandkanjiText), 1);
}

// The card's close button does nothing for a second after the book button shows again; then it
// closes, and a glossary opened from the game hands play back.
TEST_F(GlossaryCard, TheCloseButtonWaitsASecondAfterTheBookButtonShowsAgain) {
    engine::Node& book = runner.NodeAt(GLOSSARY_BUTTON);
    book.SetActive(false);
    runner.Wait();
    book.SetActive(true);
    GlossaryController& glossary = *UI().glossaryController;
    glossary.OpenHistory();
    glossary.SetOpenedFromGameFlag(true);
    runner.Wait();
    const std::string close = std::string(CARD) + "/CloseButton";
    runner.Tap(std::string_view(close));
    EXPECT_TRUE(Shown(CARD));
    runner.WaitSeconds(1);
    runner.Tap(std::string_view(close));
    EXPECT_FALSE(Shown(CARD));
    EXPECT_FALSE(glossary.WasOpenedFromGame());
}

class GlossaryPaste : public GlossaryCard {
  protected:
    FavoritesPasteBox& PasteBox() {
        Open();
        runner.Tap(std::string_view(Path("FavoritesTab")));
        runner.Wait();
        runner.Tap(std::string_view(Path("Favorites") + "/FavoritesTabs/PasteTab"));
        runner.Wait();
        return *runner.NodeAt(Path("Favorites") + "/FavoritesTabs/Paste")
                    .GetComponent<FavoritesPasteBox>();
    }
    void Paste(FavoritesPasteBox& box, const std::string& text) {
        box.favoritesInputField->SetText(text);
        box.Submit();
    }
};

// A kanji paste counts every kanji character, repeats too, adds each once and goes back to the
// list, which shows the newest first.
TEST_F(GlossaryPaste, AKanjiPasteAddsOnceCountsEveryCharacterAndShowsTheList) {
    FavoritesPasteBox& box = PasteBox();
    Paste(box, "日日本 and more");
    EXPECT_TRUE(box.blockerAndProcessingMessage->ActiveInHierarchy());
    ASSERT_TRUE(zvtest::RunUntil(runner, [&box] { return !box.IsPasting(); }));
    EXPECT_EQ(box.resultMessage->text, "Added 3 kanji to Favorites!");
    EXPECT_EQ(engine::Prefs::GetString("favorites"), "12\n224");
    EXPECT_FALSE(box.blockerAndProcessingMessage->ActiveInHierarchy());
    EXPECT_TRUE(box.submitButton->interactable());

    auto& list = *runner.NodeAt(Path("Favorites") + "/FavoritesTabs/List")
                      .GetComponent<GlossaryScrollerController>();
    ASSERT_TRUE(list.node().ActiveInHierarchy());
    ASSERT_TRUE(Built(list));
    runner.Wait();
    auto& first = static_cast<GlossaryRow&>(*list.myScroller->ActiveCellViews().at(0));
    EXPECT_EQ(first.literal->text, "本");
}

// Closing the glossary during a replace leaves the favorites as they were and the controls
// working.
TEST_F(GlossaryPaste, ClosingDuringAReplaceKeepsTheFavoritesAndGivesTheControlsBack) {
    Favorites::Add(JapaneseLexigram(Kanji(12)));
    FavoritesPasteBox& box = PasteBox();
    box.replaceToggle->SetIsOn(true);
    std::string many;
    for (int i = 0; i < 200; ++i) {
        many += "本";
    }
    Paste(box, many);
    runner.Wait();
    ASSERT_TRUE(box.IsPasting());
    UI().ClosePanel(runner.NodeAt(CARD));
    runner.Wait();
    EXPECT_EQ(engine::Prefs::GetString("favorites"), "12");
    EXPECT_FALSE(box.IsPasting());
    EXPECT_TRUE(box.submitButton->interactable());
    EXPECT_FALSE(box.blockerAndProcessingMessage->activeSelf());
}

}  // namespace

namespace {

// The source page's textbooks, as the textbook downloader of the main scene fetches them from
// the game's data server a few seconds after start, or fails to.
class GlossaryTextbooks : public GlossaryCard {
  protected:
    void TearDown() override {
        GlossaryCard::TearDown();
        zvtest::DataServerProcess::UnsetGameAddresses();
    }
    std::string SourcePage() { return Path("Deck") + "/DeckTabs/Source"; }
    TextbookContainerParentView& Textbooks() {
        Open();
        runner.Tap(std::string_view(Path("DeckTab")));
        runner.Wait();
        runner.Tap(std::string_view(Path("Deck") + "/DeckTabs/SourceTab"));
        runner.Wait();
        return *runner.NodeAt(SourcePage() + "/Textbooks")
                    .GetComponent<TextbookContainerParentView>();
    }
    std::vector<TextbookToggleController*> Lessons() {
        return runner.NodeAt(SourcePage()).GetComponentsInChildren<TextbookToggleController>(true);
    }
};

// The server's one textbook shows as a closed block once its lessons arrived; opened, a tap on
// a lesson chooses it, and a JLPT level chosen after it takes its place on the page too.
TEST_F(GlossaryTextbooks, TheServersTextbookOpensAndALessonTapChoosesIt) {
    zvtest::DataServerProcess server;
    setenv("ZORVANE_SERVER_TEXTBOOKBASEURL", (server.BaseUrl() + "app/textbook/").c_str(), 1);
    TextbookContainerParentView& textbooks = Textbooks();
    EXPECT_TRUE(textbooks.loadingMessage->activeSelf());
    ASSERT_TRUE(zvtest::RunUntil(runner, [&textbooks] { return textbooks.isSetup; }));
    EXPECT_FALSE(textbooks.loadingMessage->activeSelf());
    EXPECT_FALSE(textbooks.offlineMessage->activeSelf());
    ASSERT_EQ(Lessons().size(), 3u);
    EXPECT_FALSE(Lessons()[1]->node().activeSelf());

    const std::string block = SourcePage() + "/Textbooks/Content/TextbookHeader";
    runner.Tap(std::string_view(block + "/CollapseButton"));
    ASSERT_TRUE(zvtest::RunUntil(runner, [this] { return Lessons()[2]->node().activeSelf(); }));
    TextbookToggleController& nature = *Lessons()[1];
    EXPECT_EQ(nature.lessonText->text, "Nature: 日 月 火 水 木 金 土 山 川 ");
    runner.Tap(nature.node());
    EXPECT_TRUE(LearningList::ContainsTextbook(nature.textbookNum, 1));
    EXPECT_TRUE(nature.lessonToggle->isOn());
    EXPECT_TRUE(LearningList::IsIncluded(Kanji("川")));

    runner.Tap(std::string_view(SourcePage() + "/JLPT5"));
    EXPECT_TRUE(LearningList::ContainsJLPT(5));
    EXPECT_FALSE(LearningList::ContainsTextbook(nature.textbookNum, 1));
    EXPECT_FALSE(nature.lessonToggle->isOn());
}

// Without the server and without a stored copy the page says the textbooks could not be
// downloaded, and its other controls go on working.
TEST_F(GlossaryTextbooks, OfflineThePageSaysSoAndItsOtherSourcesWork) {
    zvtest::DataServerProcess::PointGameOffline();
    TextbookContainerParentView& textbooks = Textbooks();
    ASSERT_TRUE(zvtest::RunUntil(
        runner, [&textbooks] { return textbooks.offlineMessage->ActiveInHierarchy(); }));
    EXPECT_FALSE(textbooks.loadingMessage->activeSelf());
    EXPECT_TRUE(Lessons().empty());
    runner.Tap(std::string_view(SourcePage() + "/JLPT4"));
    EXPECT_TRUE(LearningList::ContainsJLPT(4));
}

}  // namespace
