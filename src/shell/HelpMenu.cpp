/*
 * Builds the help pop-up and carries out its actions: web links, the kana chart, a recommendation
 * mail and a tutorial restart. The template puts a HelpMenu on a card and binds each button to one
 * of its methods, leaving out a link button whose address is empty. It is registered under
 * "helpPopUp" during static initialisation, as is the reset of the class state. The restart clears
 * stored tutorial flags when due, closes the pop-up and then continues play.
 */
#include "src/shell/HelpMenu.h"

#include "engine/core/ClassState.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/language/StringUtility.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Constants.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/LinkOpener.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/UIManager.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("HelpMenu", &HelpMenu::ResetClassState);
constexpr int ADVANCED_KANJI_COUNT = 100;

void Click() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
}

// An empty address is dropped here, so the link actions do nothing when no address is configured.
void Open(const std::string& url) {
    if (!url.empty()) {
        LinkOpener::Open(url);
    }
}

}  // namespace

void HelpMenu::OpenCompanyPage() {
    engine::Analytics::CustomEvent("OpenCompanyPage");
    Click();
    Open(Constants::Url(Constants::COMPANY_URL));
}

void HelpMenu::OpenFAQ() {
    Open(Constants::FaqUrl());
}

void HelpMenu::OpenKanaChart() {
    Click();
    PopUps::Open("kanaPopUp");
}

std::string HelpMenu::ShareEmailUrl() {
    const std::string site = Constants::Url(Constants::COMPANY_URL);
    std::string body =
        "Hey!\r\n\r\nI have been learning kanji with Zorvane, a free falling-block puzzle: kanji "
        "parts fall, join into kanji, and kanji spell words. It is a way to learn Japanese "
        "without stress.";
    // Without a site the mail simply ends after the description, with no invitation that leads
    // nowhere.
    if (!site.empty()) {
        body += "\r\n\r\nGet it now! " + site;
    }
    // Both parts are escaped on their own: a raw space, line break or "&" in the text would
    // otherwise be read as part of the address syntax.
    return "mailto:?subject=" + StringUtility::MyEscapeURL("You have to try Zorvane!") +
           "&body=" + StringUtility::MyEscapeURL(body);
}

void HelpMenu::ShareEmail() {
    LinkOpener::Open(ShareEmailUrl());
}

void HelpMenu::ClearTutorialFlagsWhenDue() {
    const int kanji = KanjiQueue::GetKanjiFromLevel(KanjiQueue::CalculateLevel(false));
    // With 60 kanji unlocked the flags are cleared at every restart. With 100 or more, the first
    // restart in a game clears them and sets hasBeenRunInThisGame, and a second one leaves them
    // alone.
    if (kanji < ADVANCED_KANJI_COUNT || !hasBeenRunInThisGame) {
        for (const char* flag : {"inputTutorialHappened", "kanjiTutorialHappened",
                                 "wordTutorialHappened", "thirdInstructionsHappened"}) {
            engine::Prefs::SetInt(flag, 0);
        }
        hasBeenRunInThisGame = true;
    }
}

void HelpMenu::RestartTutorialFrom(engine::Node& popUp) {
    engine::Analytics::CustomEvent("RestartTutorial");
    Click();
    ClearTutorialFlagsWhenDue();
    // The flags are already cleared by now, so they stay cleared even when there is no UI manager
    // to close the pop-up and continue play.
    UIManager* ui = Managers::UI();
    if (!ui) {
        return;
    }
    ui->ClosePanel(popUp);
    if (ui->continueButton) {
        ui->continueButton->OnClickContinueButton();
    }
}

namespace {

const engine::Template<HelpMenu> HelpPopUpTemplate = [](engine::Node& parent) -> HelpMenu& {
    using namespace engine;
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "HelpPopUp", {"help", "Help"});
    HelpMenu& menu = card.Add<HelpMenu>();
    float y = 250;
    // Captures y by reference and moves it down 160 after each button, so buttons 120 high sit 40
    // apart and a skipped one leaves no hole: 250, 90, -70 and so on.
    auto action = [&](const char* name, UiText text, void (HelpMenu::*handler)()) {
        ui.Button(card, name, std::move(text), ShellLooks::Get().secondary)
            .At({0, y}, {640, 120})
            ->onClick.Add([&menu, handler] { (menu.*handler)(); });
        y -= 160;
    };
    if (!Constants::Url(Constants::COMPANY_URL).empty()) {
        action("CompanyPage", {"companypage", "Our web page"}, &HelpMenu::OpenCompanyPage);
    }
    if (!Constants::FaqUrl().empty()) {
        action("FAQ", {"faq", "Questions and answers"}, &HelpMenu::OpenFAQ);
    }
    action("KanaChart", {"kanachart", "Kana chart"}, &HelpMenu::OpenKanaChart);
    action("ShareEmail", {"shareemail", "Tell a friend"}, &HelpMenu::SendShareEmail);
    action("RestartTutorial", {"restarttutorial", "Restart the tutorial"},
           &HelpMenu::RestartTutorial);
    return menu;
};

const bool templateRegistered =
    PopUps::Register("helpPopUp", HelpPopUpTemplate, {"HelpPopupOpened", PopUps::RAISED});

}  // namespace

}  // namespace zorvane
