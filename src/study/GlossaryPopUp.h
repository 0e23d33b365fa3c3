#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/TabGroup.h"

namespace zorvane {

class GlossaryScrollerController;
class LearningListScrollerController;
class LearningWordScrollerController;
class SearchedList;

// The glossary pop-up ("glossaryPopUp"): the history, the favorites, every kanji, every word and
// the learning list, one tab each. A list builds when it shows after a change.
class GlossaryPopUp : public engine::Behaviour, public engine::Wiring {
  public:
    enum Tab { HISTORY = 0, FAVORITES = 1, KANJI = 2, WORDS = 3, LEARNING_LIST = 4 };
    // The learning-list tab's sub-tabs.
    enum DeckTab { DECK_LIST = 0, NEW_WORDS = 1, BONUS_WORDS = 2, DECK_SOURCE = 3 };

    engine::Wired<engine::TabGroup> tabs{this, "tabs"};
    // The favorites' list and paste box.
    engine::Wired<engine::TabGroup> favoritesTabs{this, "favoritesTabs"};
    // The deck's list, its new kanji and words, its source.
    engine::Wired<engine::TabGroup> deckTabs{this, "deckTabs"};
    engine::Wired<GlossaryScrollerController> historyScrollerController{
        this, "historyScrollerController"};
    engine::Wired<GlossaryScrollerController> favoritesScrollerController{
        this, "favoritesScrollerController"};
    engine::Wired<GlossaryScrollerController> kanjiScrollercontroller{this,
                                                                      "kanjiScrollercontroller"};
    engine::Wired<GlossaryScrollerController> wordScrollerController{this,
                                                                     "wordScrollerController"};
    engine::Wired<LearningListScrollerController> learningListScrollerController{
        this, "learningListScrollerController"};
    engine::Wired<LearningWordScrollerController> learningWordScrollerController{
        this, "learningWordScrollerController"};

    // Shows the tab with its list built over the lists' state now.
    void OpenTab(Tab tab);
    SearchedList& ListOf(int tab);
};

}  // namespace zorvane
