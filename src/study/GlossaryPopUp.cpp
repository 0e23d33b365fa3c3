/*
 * Builds the glossary pop-up's node tree and leaves the finished component holding references into
 * it. The template makes the card, a row of tabs and a page for each, then passes the pages to
 * builders that add a controller and wire widgets into it as they are made. Widget callbacks
 * capture that controller by reference, so it has to live as long as the widgets on its page.
 * Pages are picked by position, so the build order of tabs and sub-tabs must match the enums in
 * the header. Once built, OpenTab switches the tab group and tells that tab's list, found by
 * ListOf, to react.
 */
#include "src/study/GlossaryPopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"
#include "src/study/BonusWordScrollerController.h"
#include "src/study/BonusWordsListView.h"
#include "src/study/FavoritesPasteBox.h"
#include "src/study/GlossaryScrollerController.h"
#include "src/study/JLPTTextbookView.h"
#include "src/study/LearningListScrollerController.h"
#include "src/study/LearningWordScrollerController.h"
#include "src/study/TextbookContainerParentView.h"
#include "src/study/model/GlossarySearch.h"

namespace zorvane {

using namespace engine;

namespace {

constexpr Vector2 CARD{1000, 1760};
// Positions are offsets from the parent's middle, with y growing upwards. TABS comes to 680, so
// the 100-high tab buttons end at 630; the 1460-high page sits 110 below the middle and runs from
// 620 down to -840, inside the card's edge at -880. Changing one of these numbers means checking
// the others.
constexpr float TABS = CARD.y / 2 - 200;
constexpr Vector2 PAGE{CARD.x, CARD.y - 300};
// 1350 high: moved 55 down in SubTabs, it ends flush with the page's bottom edge at -730 and
// leaves the top 110 units to the sub-tab buttons.
constexpr Vector2 SUB_PAGE{PAGE.x, PAGE.y - 110};  // under a row of sub-tabs

// A message over the list's middle, hidden until the list says.
Node& Message(UiBuilder& ui, Node& page, UiText text) {
    auto label = ui.Label(page, std::move(text), ShellLooks::Get().prompt.Centred())
                     .At({0, 200}, {860, 200});
    // The text lies over the scrolling list, so it must not catch the touches meant for the list.
    label->raycastTarget = false;
    label.node().SetActive(false);
    return label.node();
}

// The list under the page's top `above` units, with its loading line at the bottom.
void ListBelow(UiBuilder& ui, Node& page, Vector2 size, SlicedList& list, float above) {
    // The list keeps 10 units free at the bottom, and its centre moves down by half the difference
    // between the two margins. With a page 1460 high and 150 above, it is 1300 high and centred at
    // -70, so it runs from 580 to -720.
    ui.List(page, "List", {Tone::surface, 20})
        .At({0, (10 - above) / 2}, {size.x - 40, size.y - above - 10})
        .Into(list.myScroller);
    // The loading line lies over the list's lowest units instead of taking room from it, so the
    // list keeps its size when the line comes and goes.
    list.loadingSpinner =
        ui.Label(page, {"loading", "Loading..."}, ShellLooks::Get().label.Centred())
            .At({0, -size.y / 2 + 30}, {600, 60})
            .node();
}

// The search row over the list, the list and its messages, wired into the page's list.
template <class List>
List& BuildListPage(UiBuilder& ui, Node& page, Vector2 size) {
    const ShellLooks& looks = ShellLooks::Get();
    List& list = page.AddComponent<List>();
    // On the 1460-high page the row is centred at 670 and reaches down to 620, which leaves 40
    // units before the list that starts 150 under the top.
    const float SEARCH = size.y / 2 - 60;
    auto field = ui.InputField(page, "SearchInputField", {"search", "Search"})
                     .At({-70, SEARCH}, {820, 100})
                     .Into(list.searchInputField);
    // Ending the edit and pressing the button take different ways into the list: the first calls
    // Search, the second SearchButtonClick, so a change to one does not reach the other by itself.
    field->onEndEdit.Add([&list](const std::string&) { list.Search(); });
    ButtonStyle icon = looks.secondary;
    icon.size = {110, 100};
    auto button = ui.Button(page, "SearchButton",
                            UiText::Verbatim(std::string(GlossarySearch::searchIcon)), icon)
                      .At({420, SEARCH});
    button->onClick.Add([&list] { list.SearchButtonClick(); });
    // The icon is the button's caption, so the list is given that Text and can change the glyph
    // without knowing the button.
    list.searchButtonIcon = *button->node().template GetComponentInChildren<Text>(true);
    ListBelow(ui, page, size, list, 150);
    list.noResultsMessage = Message(ui, page, {"noresults", "No results"});
    return list;
}

GlossaryScrollerController& BuildGlossaryPage(UiBuilder& ui, Node& page, Vector2 size,
                                              GlossaryList::Source source, UiText emptyList) {
    GlossaryScrollerController& list = BuildListPage<GlossaryScrollerController>(ui, page, size);
    // The controller makes its GlossaryList from the source at its first search and keeps it, so
    // the source must be set here, before a search can run; a later change would have no effect.
    list.source = source;
    // The controller switches this message at the start and the end of a search without checking
    // the reference, so each page built here needs the node, whatever its text.
    list.emptyListMessage = Message(ui, page, std::move(emptyList));
    return list;
}

// Sub-tabs along the top of a tab's page, their pages under them.
std::vector<Node*> SubTabs(UiBuilder& ui, Node& page, const char* name,
                           std::initializer_list<std::pair<const char*, UiText>> names,
                           Ref<TabGroup>& group) {
    // The group reference is filled before the pages are made; the caller may dereference it as
    // soon as this function returns.
    auto tabs = ui.Tabs(page, name).Into(group);
    std::vector<Node*> pages;
    const float width = PAGE.x / static_cast<float>(names.size());
    // The buttons share the width evenly. With four names each gets 250 units, the centres fall at
    // -375, -125, 125 and 375, and a button is 230 wide, leaving gaps of 20.
    float x = -PAGE.x / 2 + width / 2;
    for (const auto& [pageName, text] : names) {
        auto button = ui.TabButton(*tabs, text).At({x, PAGE.y / 2 - 45}, {width - 20, 80});
        button.node().name = std::string(pageName) + "Tab";
        pages.push_back(&ui.Page(*tabs, *button, pageName).At({0, -55}, SUB_PAGE).node());
        x += width;
    }
    // In the order of the names given; callers index the result by that order. The nodes belong to
    // the tree, not to the vector.
    return pages;
}

Built<engine::Toggle> Choice(UiBuilder& ui, Node& group, std::string name, UiText text, float x) {
    return ui.Toggle(group, std::move(name), std::move(text)).At({x, 0}, {380, 90});
}

// The paste box: what the text is read as, whether it adds or replaces, the box, whether the
// favorites become the deck, the submit button and the cover while a paste runs.
FavoritesPasteBox& BuildPastePage(UiBuilder& ui, Node& page, TabGroup& subTabs) {
    const ShellLooks& looks = ShellLooks::Get();
    FavoritesPasteBox& box = page.AddComponent<FavoritesPasteBox>();
    box.subTabs = subTabs;
    auto kinds = ui.ToggleGroup(page, "KanjiWordsToggleGroup").At({0, 560}, {900, 90});
    // The starting choice is set without notifying, so building the page does not run change
    // handlers.
    Choice(ui, kinds, "KanjiToggle", {"kanji", "Kanji"}, -200)
        .Into(box.kanjiToggle)
        ->SetIsOnWithoutNotify(true);
    // One handler is enough for the pair: with two toggles in a group, changing the choice flips
    // this one either way.
    Choice(ui, kinds, "WordToggle", {"words", "Words"}, 200)->onValueChanged.Add([&box](bool) {
        box.SetupPlaceholderText();
    });
    auto modes = ui.ToggleGroup(page, "AddReplaceToggleGroup").At({0, 450}, {900, 90});
    // The add toggle is not kept, since the box reads the mode from the replace toggle alone: off
    // means add.
    Choice(ui, modes, "AddToggle", {"pasteadd", "Add"}, -200)->SetIsOnWithoutNotify(true);
    Choice(ui, modes, "ReplaceToggle", {"pastereplace", "Replace all"}, 200)
        .Into(box.replaceToggle);
    // A copy of the theme's style, so the smaller placeholder stays with this field and other
    // inputs keep theirs.
    InputStyle field = ui.theme().input;
    field.placeholder = field.placeholder.Sized(28);
    auto input = ui.InputField(page, "FavoritesInputField", UiText::Verbatim(""), field)
                     .At({0, 20}, {920, 720})
                     .Into(box.favoritesInputField);
    // Return starts a new line here instead of ending the edit, so the text can run over several
    // lines.
    input->lineType = InputField::LineType::MultiLineNewline;
    input->SetCharacterLimit(FavoritesPasteBox::characterLimit);
    ui.Toggle(page, "FavoritesLearningListToggle", {"favoritesdeck", "Use favorites as the deck"})
        .At({0, -400}, {700, 90})
        .Into(box.favoritesLearningListToggle);
    ui.Button(page, "SubmitButton", {"pastesubmit", "Add to favorites"})
        .At({0, -520})
        .Into(box.submitButton)
        ->onClick.Add([&box] { box.Submit(); });
    ui.Label(page, "ResultMessage", UiText::Verbatim(""), looks.label.Centred())
        .At({0, -620}, {900, 60})
        .Into(box.resultMessage);
    // Made after the page's other widgets and stretched over the whole page, so that it covers
    // them while it is active; it starts hidden.
    auto cover =
        ui.Panel(page, "BlockerAndProcessingMessage", {Shade(Tone::surface, 0.85f), 20}).Stretch();
    ui.Label(cover, {"processing", "Processing..."}, looks.prompt.Centred()).Size({800, 200});
    cover.node().SetActive(false);
    box.blockerAndProcessingMessage = cover.node();
    return box;
}

// The new kanji and words: the switch that shows them after each level-up, the captions, the
// list.
LearningWordScrollerController& BuildNewWordsPage(UiBuilder& ui, Node& page) {
    const ShellLooks& looks = ShellLooks::Get();
    LearningWordScrollerController& list = page.AddComponent<LearningWordScrollerController>();
    ui.Toggle(page, "ShowOnLevelUpToggle", {"learningwords", "Show learning words"})
        .At({0, SUB_PAGE.y / 2 - 50}, {700, 90})
        .Into(list.showOnLevelUpToggle);
    constexpr float CAPTION = SUB_PAGE.y / 2 - 140;
    // Both captions occupy the same spot, so they must not be visible together. Each has a
    // CanvasGroup to fade it by; the level-up one starts at alpha 0, which leaves its node active
    // but unseen, and the standing one starts visible.
    auto levelUp = ui.Label(page, {"levelup", "<b>Level up!</b>"}, looks.heading.Centred())
                       .At({0, CAPTION}, {900, 70});
    levelUp.Add<CanvasGroup>().alpha = 0;
    list.levelupText = levelUp.node();
    auto standing = ui.Label(page, {"makewordsandkanji", "Make kanji and words to unlock new ones"},
                             looks.label.Centred())
                        .At({0, CAPTION}, {900, 70});
    standing.Add<CanvasGroup>();
    list.makewordsandkanjiText = standing.node();
    // No search row here: the 220 units above hold the toggle and the caption, whose lower edge is
    // at 500, and the list starts at 455.
    ListBelow(ui, page, SUB_PAGE, list, 220);
    return list;
}

// A source's toggle at the left of its row and, for a numbered source, the number's input.
Built<engine::Toggle> SourceToggle(UiBuilder& ui, Node& page, std::string name, UiText text,
                                   float y) {
    return ui.Toggle(page, std::move(name), std::move(text)).At({-170, y}, {560, 90});
}

Built<engine::InputField> SourceNumber(UiBuilder& ui, Node& page, std::string name, float y) {
    auto input = ui.InputField(page, std::move(name), UiText::Verbatim("")).At({300, y}, {220, 90});
    input->contentType = InputField::ContentType::IntegerNumber;
    return input;
}

// The downloaded textbooks' blocks in a column scrolling over the page's rest below `top`, with
// the lines that say they are loading or could not be downloaded.
TextbookContainerParentView& BuildTextbooks(UiBuilder& ui, Node& page, float top) {
    const ShellLooks& looks = ShellLooks::Get();
    ui.Label(page, {"textbooks", "Textbooks"}, looks.label).At({0, top}, {900, 60});
    // The view takes what is left of the page. From the source page `top` arrives as -25 and
    // `bottom` is -665, so the height is 600 and the view ends at -65, just under the heading.
    // Rows added above shrink it by their height.
    const float bottom = -SUB_PAGE.y / 2 + 10;
    const float height = top - 40 - bottom;
    auto view = ui.ScrollView(page, "Textbooks").At({0, bottom + height / 2}, {920, height});
    view->horizontal = false;
    auto& column = view->content->node().AddComponent<VerticalLayoutGroup>();
    column.spacing = TextbookContainerParentView::spacing;
    column.childAlignment = TextAnchor::UpperCenter;
    column.padding.top = 10;
    TextbookContainerParentView& textbooks = view.Add<TextbookContainerParentView>();
    textbooks.content = view->content->node();
    // The messages hang on the view and not on its content, so they neither scroll nor take a
    // place in the column.
    textbooks.loadingMessage = Message(ui, view, {"textbooksloading", "Loading textbooks..."});
    textbooks.offlineMessage =
        Message(ui, view,
                {"textbooksoffline",
                 "The textbooks could not be downloaded. They come with the next "
                 "start online."});
    // Message puts its label 200 above the middle, which suits a full page; in a view 600 high the
    // label would touch the top edge, so both are moved to the centre.
    RectTransform::Of(*textbooks.loadingMessage).SetAnchoredPosition({0, 0});
    RectTransform::Of(*textbooks.offlineMessage).SetAnchoredPosition({0, 0});
    return textbooks;
}

// Where the deck takes its kanji from.
JLPTTextbookView& BuildSourcePage(UiBuilder& ui, Node& page) {
    JLPTTextbookView& view = page.AddComponent<JLPTTextbookView>();
    // Running height of the next row, lowered before each one is placed: 605 for the favorites,
    // 495 for the caption, 415 for the levels, then 295, 175 and 55 for the numbered sources.
    float y = SUB_PAGE.y / 2 - 70;
    SourceToggle(ui, page, "FavoritesToggle", {"favorites", "Favorites"}, y)
        .Into(view.FavoritesToggle)
        ->onValueChanged.Add([&view](bool) { view.ToggleFavorites(); });
    y -= 110;
    ui.Label(page, {"jlptlevels", "JLPT levels"}, ShellLooks::Get().label).At({0, y}, {900, 60});
    y -= 80;
    // Index 0 is N5 and index 4 is N1. JLPTToggles and ToggleJLPT both use this index, not the
    // level's number.
    for (int i = 0; i < 5; ++i) {
        auto toggle = ui.Toggle(page, "JLPT" + std::to_string(5 - i),
                                UiText::Verbatim("N" + std::to_string(5 - i)))
                          .At({-380.0f + 190 * static_cast<float>(i), y}, {180, 90});
        toggle.Into(view.JLPTToggles[static_cast<size_t>(i)]);
        toggle->onValueChanged.Add([&view, i](bool isOn) { view.ToggleJLPT(i, isOn); });
    }
    // One entry per source that takes a number. The two Ref members are references to the view's
    // own fields, so Into fills the view through the table.
    const struct {
        const char* toggle;
        const char* input;
        UiText text;
        Ref<Toggle>& toggleRef;
        Ref<InputField>& inputRef;
        void (JLPTTextbookView::*flip)();
        void (JLPTTextbookView::*enter)();
    } numbered[] = {
        {"RTKToggle",
         "RTKLessonInputField",
         {"rtklesson", "Kanji textbook lesson"},
         view.RTKToggle,
         view.RTKLessonInputField,
         &JLPTTextbookView::ToggleRTK,
         &JLPTTextbookView::SetCurrentRTKLessonIndexFromInput},
        {"FreqToggle",
         "FreqInputField",
         {"mostfrequent", "Most frequent kanji"},
         view.FreqToggle,
         view.FreqInputField,
         &JLPTTextbookView::ToggleFrequency,
         &JLPTTextbookView::SetCurrentFreqIndexFromInput},
        {"GradeToggle",
         "GradeInputField",
         {"schoolgrade", "School grade"},
         view.GradeToggle,
         view.GradeInputField,
         &JLPTTextbookView::ToggleGrade,
         &JLPTTextbookView::SetCurrentGradeIndexFromInput},
    };
    for (const auto& row : numbered) {
        y -= 120;
        // The handlers copy the two method pointers out of the row, because the table is gone once
        // this function returns. The toggle flips its source first and then applies the number, as
        // the end of typing does.
        SourceToggle(ui, page, row.toggle, row.text, y)
            .Into(row.toggleRef)
            ->onValueChanged.Add([&view, flip = row.flip, enter = row.enter](bool) {
                (view.*flip)();
                (view.*enter)();
            });
        SourceNumber(ui, page, row.input, y)
            .Into(row.inputRef)
            ->onEndEdit.Add([&view, enter = row.enter](const std::string&) { (view.*enter)(); });
    }
    BuildTextbooks(ui, page, y - 80).onLessonClicked = [&view] { view.Init(); };
    return view;
}

const Template<GlossaryPopUp> GlossaryPopUpTemplate = [](Node& parent) -> GlossaryPopUp& {
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "GlossaryPopUp", {"kanjilist", "Kanji list"}, CARD);
    // Added before the tabs and pages, so that each reference can be stored in it as its target is
    // built.
    GlossaryPopUp& screen = card.Add<GlossaryPopUp>();
    auto tabs = ui.Tabs(card, "Tabs").Into(screen.tabs);
    // The order must follow GlossaryPopUp::Tab: its values index `built` below and are passed to
    // the tab group by OpenTab.
    const struct {
        const char* name;
        UiText text;
    } pages[] = {{"History", {"history", "History"}},
                 {"Favorites", {"favorites", "Favorites"}},
                 {"Kanji", {"kanji", "Kanji"}},
                 {"Words", {"words", "Words"}},
                 {"Deck", {"deck", "Deck"}}};
    std::vector<Node*> built;
    float x = -CARD.x / 2 + 110;
    for (const auto& page : pages) {
        auto button = ui.TabButton(*tabs, page.text).At({x, TABS}, {184, 100});
        button.node().name = std::string(page.name) + "Tab";
        built.push_back(&ui.Page(*tabs, *button, page.name).At({0, -110}, PAGE).node());
        x += 195;
    }
    screen.historyScrollerController =
        BuildGlossaryPage(ui, *built[GlossaryPopUp::HISTORY], PAGE, GlossaryList::Source::HISTORY,
                          {"historyempty", "The kanji and words you make are listed here."});
    const std::vector<Node*> favorites =
        SubTabs(ui, *built[GlossaryPopUp::FAVORITES], "FavoritesTabs",
                {{"List", {"listtab", "List"}}, {"Paste", {"favoritespaste", "Paste"}}},
                screen.favoritesTabs);
    screen.favoritesScrollerController =
        BuildGlossaryPage(ui, *favorites[0], SUB_PAGE, GlossaryList::Source::FAVORITES,
                          {"favoritesempty", "No favorites yet."});
    // Needs favoritesTabs, which the SubTabs call above has filled; the paste box keeps the group
    // it sits in.
    BuildPastePage(ui, *favorites[1], *screen.favoritesTabs);
    screen.kanjiScrollercontroller =
        BuildGlossaryPage(ui, *built[GlossaryPopUp::KANJI], PAGE, GlossaryList::Source::ALL_KANJI,
                          UiText::Verbatim(""));
    screen.wordScrollerController =
        BuildGlossaryPage(ui, *built[GlossaryPopUp::WORDS], PAGE, GlossaryList::Source::ALL_WORDS,
                          UiText::Verbatim(""));
    // Named in the order of DeckTab, which the indexes 0 to 3 below rely on.
    const std::vector<Node*> deck = SubTabs(ui, *built[GlossaryPopUp::LEARNING_LIST], "DeckTabs",
                                            {{"List", {"listtab", "List"}},
                                             {"New", {"newwords", "New"}},
                                             {"Bonus", {"bonuswords", "Bonus words"}},
                                             {"Source", {"decksource", "Source"}}},
                                            screen.deckTabs);
    screen.learningListScrollerController =
        BuildListPage<LearningListScrollerController>(ui, *deck[0], SUB_PAGE);
    screen.learningWordScrollerController = BuildNewWordsPage(ui, *deck[1]);
    BonusWordScrollerController& bonus = deck[2]->AddComponent<BonusWordScrollerController>();
    // Nothing stands above this list, so both margins are 10 and it is centred on the page.
    ListBelow(ui, *deck[2], SUB_PAGE, bonus, 10);
    deck[2]->AddComponent<BonusWordsListView>().bonusWordScrollerController = bonus;
    BuildSourcePage(ui, *deck[3]);
    return screen;
};

// Initialising this constant is what registers the pop-up, at program start. It must stay below
// GlossaryPopUpTemplate, since constants of one file are initialised in the order they are
// defined.
const bool registered = PopUps::Register("glossaryPopUp", GlossaryPopUpTemplate,
                                         {"GlossaryPopupOpened", PopUps::RAISED});

}  // namespace

// The favorites and learning-list tabs answer with their main list, whichever sub-tab is showing.
// A number outside the enum gives the history. The reference behind the chosen tab must be wired,
// as it is dereferenced unchecked.
SearchedList& GlossaryPopUp::ListOf(int tab) {
    switch (tab) {
        case FAVORITES:
            return *favoritesScrollerController;
        case KANJI:
            return *kanjiScrollercontroller;
        case WORDS:
            return *wordScrollerController;
        case LEARNING_LIST:
            return *learningListScrollerController;
        default:
            return *historyScrollerController;
    }
}

void GlossaryPopUp::OpenTab(Tab tab) {
    // The switch comes first, so the tab is already the current one when its list is told to
    // react. Sub-tabs stay where they were.
    tabs->SwitchToTab(tab);
    ListOf(tab).ReactToStateChange();
}

}  // namespace zorvane
