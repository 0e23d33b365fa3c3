#include "src/study/GlossaryPopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"
#include "src/study/GlossaryScrollerController.h"
#include "src/study/LearningListScrollerController.h"
#include "src/study/model/GlossarySearch.h"

namespace zorvane {

using namespace engine;

namespace {

constexpr Vector2 CARD{1000, 1760};
constexpr float TABS = CARD.y / 2 - 200;
constexpr Vector2 PAGE{CARD.x, CARD.y - 300};

// A message over the list's middle, hidden until the list says.
Node& Message(UiBuilder& ui, Node& page, UiText text) {
    auto label = ui.Label(page, std::move(text), ShellLooks::Get().prompt.Centred())
                     .At({0, 200}, {860, 200});
    label->raycastTarget = false;
    label.node().SetActive(false);
    return label.node();
}

// The search row over the list, the list and its messages, wired into the page's list.
template <class List>
List& BuildListPage(UiBuilder& ui, Node& page) {
    const ShellLooks& looks = ShellLooks::Get();
    List& list = page.AddComponent<List>();
    constexpr float SEARCH = PAGE.y / 2 - 60;
    auto field = ui.InputField(page, "SearchInputField", {"search", "Search"})
                     .At({-70, SEARCH}, {820, 100})
                     .Into(list.searchInputField);
    field->onEndEdit.Add([&list](const std::string&) { list.Search(); });
    ButtonStyle icon = looks.secondary;
    icon.size = {110, 100};
    auto button = ui.Button(page, "SearchButton",
                            UiText::Verbatim(std::string(GlossarySearch::searchIcon)), icon)
                      .At({420, SEARCH});
    button->onClick.Add([&list] { list.SearchButtonClick(); });
    list.searchButtonIcon = *button->node().template GetComponentInChildren<Text>(true);
    ui.List(page, "List", {Tone::surfaceAlt, 20})
        .At({0, -70}, {CARD.x - 40, PAGE.y - 160})
        .Into(list.myScroller)
        ->spacing = 0;
    list.loadingSpinner = ui.Label(page, {"loading", "Loading..."}, looks.label.Centred())
                              .At({0, -PAGE.y / 2 + 30}, {600, 60})
                              .node();
    list.noResultsMessage = Message(ui, page, {"noresults", "No results"});
    return list;
}

GlossaryScrollerController& BuildGlossaryPage(UiBuilder& ui, Node& page,
                                              GlossaryList::Source source, UiText emptyList) {
    GlossaryScrollerController& list = BuildListPage<GlossaryScrollerController>(ui, page);
    list.source = source;
    list.emptyListMessage = Message(ui, page, std::move(emptyList));
    return list;
}

const Template<GlossaryPopUp> GlossaryPopUpTemplate = [](Node& parent) -> GlossaryPopUp& {
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "GlossaryPopUp", {"kanjilist", "Kanji list"}, CARD);
    GlossaryPopUp& screen = card.Add<GlossaryPopUp>();
    auto tabs = ui.Tabs(card, "Tabs").Into(screen.tabs);
    const struct {
        const char* name;
        UiText text;
    } pages[] = {{"History", {"history", "History"}},
                 {"Favorites", {"favorites", "Favorites"}},
                 {"Kanji", {"kanji", "Kanji"}},
                 {"Words", {"words", "Words"}},
                 {"Deck", {"learninglist", "Deck"}}};
    std::vector<Node*> built;
    float x = -CARD.x / 2 + 110;
    for (const auto& page : pages) {
        auto button = ui.TabButton(*tabs, page.text).At({x, TABS}, {184, 100});
        button.node().name = std::string(page.name) + "Tab";
        built.push_back(&ui.Page(*tabs, *button, page.name).At({0, -110}, PAGE).node());
        x += 195;
    }
    screen.historyScrollerController =
        BuildGlossaryPage(ui, *built[GlossaryPopUp::HISTORY], GlossaryList::Source::HISTORY,
                          {"historyempty", "The kanji and words you make are listed here."});
    screen.favoritesScrollerController =
        BuildGlossaryPage(ui, *built[GlossaryPopUp::FAVORITES], GlossaryList::Source::FAVORITES,
                          {"favoritesempty", "No favorites yet."});
    screen.kanjiScrollercontroller = BuildGlossaryPage(
        ui, *built[GlossaryPopUp::KANJI], GlossaryList::Source::ALL_KANJI, UiText::Verbatim(""));
    screen.wordScrollerController = BuildGlossaryPage(
        ui, *built[GlossaryPopUp::WORDS], GlossaryList::Source::ALL_WORDS, UiText::Verbatim(""));
    screen.learningListScrollerController =
        BuildListPage<LearningListScrollerController>(ui, *built[GlossaryPopUp::LEARNING_LIST]);
    return screen;
};

const bool registered = PopUps::Register("glossaryPopUp", GlossaryPopUpTemplate,
                                         {"GlossaryPopupOpened", PopUps::RAISED});

}  // namespace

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
    tabs->SwitchToTab(tab);
    ListOf(tab).ReactToStateChange();
}

void GlossaryPopUp::OnEnable() {
    ListOf(tabs->CurrentTab()).Init();
}

void GlossaryPopUp::Start() {
    tabs->onTabChanged.Add([this](int tab) { ListOf(tab).Init(); });
}

}  // namespace zorvane
