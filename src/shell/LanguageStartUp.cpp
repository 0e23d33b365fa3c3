/*
 * Assembles the language components on the game node and connects them to each other and to the
 * interface. LocalizationView is the centre: it receives the kanji, word, text and file
 * components, the pop-up and the buttons to lock, and the flag and menu buttons call back into it.
 * Each object is created or fetched before it is handed on, so the order of the steps follows
 * these dependencies.
 */
#include "src/shell/LanguageStartUp.h"

#include "engine/ui/Button.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LocalizationController.h"
#include "src/language/LocalizationFileHandler.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/DataLoadMessageView.h"
#include "src/shell/LanguagePopUp.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/MainMenu.h"
#include "src/shell/ParameterHandler.h"
#include "src/shell/PopUp.h"
#include "src/shell/SpeechUtility.h"
#include "src/shell/UIManager.h"

namespace zorvane {

using engine::Node;

namespace {

// Does nothing when the upper menu has no "LocalizationButton". When there is one, it must have a
// Button component and the children "Icon", with a Text that shows the flag emoji, and "BG", which
// the view turns.
void WireLanguageButton(LocalizationView& view, MainMenu& menu) {
    Node* button = menu.upperMenuButtons->Find("LocalizationButton");
    if (!button) {
        return;
    }
    view.localizationButtonImage = button->Find("Icon")->GetComponent<engine::Text>();
    view.buttonTransform = button->Find("BG");
    button->GetComponent<engine::Button>()->onClick.Add(
        [&view] { view.OnClickLocalizationButton(); });
}

void WireChoices(LocalizationView& view, LanguagePopUp& popUp) {
    for (const LanguagePopUp::Language& language : LanguagePopUp::Languages()) {
        // Each handler keeps its own copy of the code, a view of a literal in the constant
        // language table, so it is still valid when the click comes.
        popUp.FlagOf(language).button->onClick.Add(
            [&view, code = language.code] { view.Choose(code); });
    }
}

}  // namespace

// Needs a KanjiControl on `game` already, and a UIManager whose canvas, pop-ups, main menu and
// Continue button exist.
void BuildLanguageStartUp(Node& game, UIManager& ui) {
    KanjiControl& kanji = *game.GetComponent<KanjiControl>();
    auto& words = game.AddComponent<JapaneseWordControl>();
    words.isSetupDoneInternally = false;  // the chain sets the dictionaries up
    auto& selector = game.AddComponent<JapaneseDictionarySelector>();
    selector.japaneseWordControl = words;
    auto& texts = game.AddComponent<LocalizationController>();

    auto& view = game.AddComponent<LocalizationView>();
    view.kanjiControl = kanji;
    view.dictionarySelector = selector;
    view.localizationController = texts;
    LanguagePopUp& popUp = *ui.popUps->Get<LanguagePopUp>("localizationPopUp");
    view.popUp = popUp;
    WireChoices(view, popUp);
    WireLanguageButton(view, *ui.mainMenu);
    // The view makes the buttons in this list unusable while a set-up runs and usable again on
    // completion.
    view.untilComplete.emplace_back(*ui.continueButton->node().GetComponent<engine::Button>());
    view.untilComplete.emplace_back(*ui.mainMenu->restartButton->GetComponent<engine::Button>());

    auto& files = game.AddComponent<LanguageFileHandler>();
    files.dataLoadMessageView = Instantiate(DataLoadMessageViewTemplate, ui.canvas->node());
    view.languageFileHandler = files;
    auto& textFile = game.AddComponent<LocalizationFileHandler>();
    game.AddComponent<ParameterHandler>().locFileHandler = textFile;
    game.AddComponent<SpeechUtility>();
}

}  // namespace zorvane
