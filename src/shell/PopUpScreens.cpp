/*
 * Builds pop-up cards inside a holder, each under a stretched parent of its own, and registers the
 * templates. Card is the shared step: it makes the parent, the panel and the title, and leaves
 * both nodes inactive. BuildPopUpCard adds a close button to that, while the game-over template
 * adds its figures and two buttons instead.
 */
#include "src/shell/PopUpScreens.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/GameOverPopUp.h"
#include "src/shell/Managers.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/UIManager.h"

namespace zorvane {

using namespace engine;

namespace {

constexpr Vector2 CARD_SIZE{920, 1080};

Built<Image> Card(UiBuilder& ui, Node& holder, const std::string& name, const std::string& title,
                  Vector2 size) {
    const ShellLooks& looks = ShellLooks::Get();
    auto card = ui.Panel(BuildPopUpParent(holder, name), name, looks.card).Size(size);
    ui.Label(card, "Title", title, looks.heading).At({0, size.y / 2 - 90}, {size.x - 240, 100});
    // The parent is inactive as well, so both nodes must be activated before the card can be seen.
    card.node().SetActive(false);
    return card;
}

}  // namespace

Node& BuildPopUpParent(Node& holder, const std::string& name) {
    Node& parent = holder.CreateChild(name + "Parent");
    RectTransform::Of(parent).Stretch();
    parent.SetActive(false);
    return parent;
}

// Places the button from the pop-up's current size, so the size must be set before this call: 920
// by 1080 gives (380, 460).
void AddCloseButton(Node& popUp) {
    UiBuilder ui(ShellLooks::Get().theme);
    const Vector2 size = RectTransform::Of(popUp).size();
    auto close = ui.Button(popUp, "CloseButton", "×", ShellLooks::Get().close)
                     .At({size.x / 2 - 80, size.y / 2 - 80});
    close->onClick.Add([&popUp] { Managers::UI()->ClosePanel(popUp); });
}

Node& BuildPopUpCard(Node& holder, const std::string& name, const std::string& title) {
    UiBuilder ui(ShellLooks::Get().theme);
    auto card = Card(ui, holder, name, title, CARD_SIZE);
    AddCloseButton(card);
    return card.node();
}

// This card gets no close button; the ways out that it offers are the menu and the store.
const Template<GameOverPopUp> GameOverPopUpTemplate = [](Node& holder) -> GameOverPopUp& {
    UiBuilder ui(ShellLooks::Get().theme);
    const ShellLooks& looks = ShellLooks::Get();
    const Vector2 size{900, 900};
    auto card = Card(ui, holder, "GameOverPopUp", "Game Over", size);
    // The component is added before the labels because each Into call below ties a label to one of
    // its fields.
    GameOverPopUp& popUp = card.Add<GameOverPopUp>();
    ui.Label(card, "Score", "0", looks.title.Sized(120))
        .At({0, 170}, {800, 160})
        .Into(popUp.gameOverScore);
    ui.Label(card, "Kanji", "0 Kanji", looks.value)
        .At({0, 10}, {800, 80})
        .Into(popUp.numKanjiMadeInGame);
    ui.Label(card, "Words", "0 Words", looks.value)
        .At({0, -80}, {800, 80})
        .Into(popUp.numWordsMadeInGame);
    auto menu = ui.Button(card, "MenuButton", "Menu", looks.secondary).At({-210, -300});
    menu->onClick.Add([&popUp] { popUp.BackToMainMenu(); });
    auto store = ui.Button(card, "StoreButton", "🛒 Store", looks.play).At({210, -300});
    store->onClick.Add([&popUp] { popUp.OpenStore(); });
    return popUp;
};

namespace {
// The && makes the second registration run only when the first returns true.
const bool registered =
    TemplateRegistry::Register("game-over pop-up", GameOverPopUpTemplate) &&
    TemplateRegistry::Register("pop-up card", Template<>([](Node& holder) -> Node& {
                                   return BuildPopUpCard(holder, "Card", "Card");
                               }));
}

}  // namespace zorvane
