/*
 * Shows queued reward pop-ups on a card with a coin or a trophy. The static calls pass requests to
 * CoinsEarnedPopups; the controller in the scene polls it every frame, and ShowPopup fills the
 * card, grows it, holds it and hands over to Deactivate for the fade. DeactivateImmediately ends
 * each showing and reports it through Hidden. A click on the card opens the store on the tab that
 * matches the box.
 */
#include "src/shell/CoinsEarnedPopupController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Tween.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/model/TrophyCounts.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/StoreController.h"
#include "src/shell/UIManager.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("CoinsEarnedPopupController",
                                                     &CoinsEarnedPopupController::ResetClassState);

}  // namespace

void CoinsEarnedPopupController::Activate(int numCoinsAdded, EARN_TYPE earnType) {
    CoinsEarnedPopups::Activate(numCoinsAdded, earnType);
}

void CoinsEarnedPopupController::Activate(std::string text, BOX_TYPE boxType, int coinsAdded,
                                          float margin) {
    // One margin is shared by the whole class and read when a pop-up is shown, so the latest value
    // set applies, even to a pop-up queued earlier.
    rightMargin = margin;
    CoinsEarnedPopups::Activate(std::move(text), boxType, coinsAdded);
}

void CoinsEarnedPopupController::ActivateWithDelay(float delaySeconds, std::string text,
                                                   BOX_TYPE boxType, int coinsAdded, float margin) {
    // The credit is made at the call; only the pop-up waits for the delay.
    CoinsEarnedPopups::Credit(coinsAdded);
    Data popup{std::move(text), boxType, coinsAdded};
    auto queue = [popup, margin] {
        rightMargin = margin;
        CoinsEarnedPopups::Queue(popup);
    };
    // Without a controller there is no node to tie the delay to, so the pop-up is queued at once
    // and waits for a controller to read it.
    if (!instance) {
        queue();
        return;
    }
    engine::Sequence::Create()
        .AppendInterval(delaySeconds)
        .AppendCallback(queue)
        .SetUpdate(true)
        .SetTarget(instance->node().LifeToken());
}

void CoinsEarnedPopupController::ResetClassState() {
    instance.Reset();
    rightMargin = 0;
}

void CoinsEarnedPopupController::Awake() {
    // The newest controller takes over as the one that ActivateWithDelay ties its delay to.
    instance = engine::Ref<CoinsEarnedPopupController>(this);
    coinsAddedPopup->SetActive(false);
    button->onClick.Add([this] { OnClickButton(); });
}

// The queue is read every frame, so a pop-up asked for before the scene shows once it is built.
void CoinsEarnedPopupController::Update() {
    if (auto next = CoinsEarnedPopups::ShowNext()) {
        ShowPopup(*next);
    }
}

void CoinsEarnedPopupController::ShowPopup(const Data& popup) {
    SetBox(popup.boxType);
    label->text = prefix + popup.text;
    label->settings.margins = {.right = rightMargin};
    // The last fade left the group at alpha 0.
    canvasGroup->alpha = 1;
    engine::Node& card = *coinsAddedPopup;
    card.localScale = {0, 0, 0};
    card.SetActive(true);
    showing = engine::Sequence::Create()
                  .Append(engine::TweenScale(card, 1.0f, 0.25f).SetEase(engine::Ease::OutQuad))
                  .AppendInterval(showSeconds - 0.25f)
                  .AppendCallback([this] { Deactivate(); });
    showing.SetTarget(node().LifeToken());
}

void CoinsEarnedPopupController::SetBox(BOX_TYPE boxType) {
    const bool isTrophy = boxType == BOX_TYPE::TROPHY;
    if (isTrophy) {
        // The counts are loaded first, since the label's text is taken from them.
        TrophyCounts::Load();
        trophyIndexLabel->text = TrophyCounts::UnlockedOfTotal();
    }
    coinBox->SetActive(!isTrophy);
    trophyBox->SetActive(isTrophy);
    // Remembered for OnClickButton. Any type other than TROPHY is treated as COIN.
    currentBoxType = isTrophy ? BOX_TYPE::TROPHY : BOX_TYPE::COIN;
}

void CoinsEarnedPopupController::Deactivate() {
    const auto life = node().LifeToken();
    // Runs from the last callback of the showing sequence, and its own sequence takes that one's
    // place in `showing`, so a later Kill reaches the fade.
    showing = engine::Sequence::Create()
                  .Append(engine::Tween::ToField(canvasGroup->alpha, 0, fadeSeconds, life))
                  .AppendCallback([this] { DeactivateImmediately(); });
    showing.SetTarget(life);
}

void CoinsEarnedPopupController::DeactivateImmediately() {
    // Stops whatever is left of the sequence, so that a callback still to come cannot hide the
    // next pop-up early.
    showing.Kill();
    coinsAddedPopup->SetActive(false);
    CoinsEarnedPopups::Hidden();
}

void CoinsEarnedPopupController::OnDisable() {
    // Disabled with the card up, the controller closes it without a fade, so that Hidden is still
    // called for this showing.
    if (coinsAddedPopup->activeSelf()) {
        DeactivateImmediately();
    }
}

void CoinsEarnedPopupController::OnDestroy() {
    // Only the current instance clears the reference; an older controller destroyed late leaves
    // its successor in place.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void CoinsEarnedPopupController::OnClickButton() {
    engine::Analytics::CustomEvent("Click_CoinsEarnedPopupController");
    UIManager* ui = Managers::UI();
    const GameManager* game = Managers::Game();
    if (!ui || !ui->storeController) {
        return;
    }
    // The box type's number is used as the store's tab index, so the order of BOX_TYPE and that of
    // the tabs must agree.
    const int tab = static_cast<int>(currentBoxType);
    // Without a game manager, or in any state other than the menu, the store is opened as from a
    // game.
    if (game && dynamic_cast<const MenuState*>(game->State())) {
        ui->storeController->OnClickStoreButton(tab);
    } else {
        ui->storeController->OpenStoreFromGame(tab);
        ui->storeController->wasOpenedFromGame = true;
    }
}

const engine::Template<CoinsEarnedPopupController> CoinsEarnedPopupTemplate =
    [](engine::Node& parent) -> CoinsEarnedPopupController& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto holder = ui.Box(parent, "CoinsEarned").Stretch();
    // The controller sits on the holder, not on the card: the card is switched off between
    // pop-ups, while Update has to go on reading the queue.
    CoinsEarnedPopupController& popUp = holder.Add<CoinsEarnedPopupController>();
    auto card = ui.Button(holder, "CoinsAddedPopup", UiText::Verbatim(""), looks.secondary)
                    .At({0, 250}, {820, 300})
                    .Into(popUp.button);
    popUp.coinsAddedPopup = card.node();
    popUp.canvasGroup = card.node().AddComponent<CanvasGroup>();
    auto coin = ui.Box(card, "CoinBox").At({-300, 0}, {180, 180});
    ui.Label(coin, "Coin", UiText::Verbatim("🪙"), looks.title.Sized(120)).Stretch();
    popUp.coinBox = coin.node();
    // In the same place as the coin box; SetBox shows one and hides the other.
    auto trophy = ui.Box(card, "TrophyBox").At({-300, 0}, {180, 220});
    ui.Label(trophy, "Trophy", UiText::Verbatim("🏆"), looks.title.Sized(110))
        .At({0, 30}, {180, 150});
    ui.Label(trophy, "TrophyIndex", UiText::Verbatim(""), looks.secondary.label.Sized(34))
        .At({0, -85}, {180, 50})
        .Into(popUp.trophyIndexLabel);
    popUp.trophyBox = trophy.node();
    TextStyle message = looks.secondary.label.Sized(40);
    message.settings.wrap = true;
    message.settings.style = FontStyle::Bold;
    ui.Label(card, "Label", UiText::Verbatim(""), message)
        .At({90, 0}, {560, 280})
        .Into(popUp.label);
    return popUp;
};

namespace {
const bool templateRegistered =
    engine::TemplateRegistry::Register("coins earned popup", CoinsEarnedPopupTemplate);
}

}  // namespace zorvane
