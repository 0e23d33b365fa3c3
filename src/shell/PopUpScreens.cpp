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
    auto parent = ui.Box(holder, name + "Parent").Stretch();
    auto card = ui.Panel(parent, name, looks.card).Size(size);
    ui.Label(card, "Title", title, looks.heading).At({0, size.y / 2 - 90}, {size.x - 240, 100});
    parent.node().SetActive(false);
    card.node().SetActive(false);
    return card;
}

void CloseButton(UiBuilder& ui, Node& card, Vector2 size) {
    auto close = ui.Button(card, "CloseButton", "✕", ShellLooks::Get().close)
                     .At({size.x / 2 - 80, size.y / 2 - 80});
    close->onClick.Add([&card] { Managers::UI()->ClosePanel(card); });
}

// A caption and its figure, one row of a card.
Ref<Text> FigureRow(UiBuilder& ui, Node& card, float y, const char* caption) {
    const ShellLooks& looks = ShellLooks::Get();
    ui.Label(card, caption, caption, looks.label.Aligned(TextAlign::Left).Sized(42))
        .At({-160, y}, {480, 90});
    Ref<Text> value;
    ui.Label(card, std::string(caption) + " value", "0", looks.value.Aligned(TextAlign::Right))
        .At({200, y}, {400, 90})
        .Into(value);
    return value;
}

}  // namespace

Node& BuildPopUpCard(Node& holder, const std::string& name, const std::string& title) {
    UiBuilder ui(ShellLooks::Get().theme);
    auto card = Card(ui, holder, name, title, CARD_SIZE);
    CloseButton(ui, card, CARD_SIZE);
    return card.node();
}

const Template<GameOverPopUp> GameOverPopUpTemplate = [](Node& holder) -> GameOverPopUp& {
    UiBuilder ui(ShellLooks::Get().theme);
    const ShellLooks& looks = ShellLooks::Get();
    const Vector2 size{900, 900};
    auto card = Card(ui, holder, "GameOverPopUp", "Game Over", size);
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

const Template<> PlayerStatsPopUpTemplate = [](Node& holder) -> Node& {
    UiBuilder ui(ShellLooks::Get().theme);
    auto card = Card(ui, holder, "PlayerStatsPopUp", "Statistics", CARD_SIZE);
    CloseButton(ui, card, CARD_SIZE);
    float y = 290;
    for (const char* caption : {"High score", "Total score", "Biggest combo", "Unlocked kanji",
                                "Time played", "Games played"}) {
        FigureRow(ui, card, y, caption);
        y -= 120;
    }
    return card.node();
};

namespace {
const bool registered =
    TemplateRegistry::Register("game-over pop-up", GameOverPopUpTemplate) &&
    TemplateRegistry::Register("statistics pop-up", PlayerStatsPopUpTemplate) &&
    TemplateRegistry::Register("pop-up card", Template<>([](Node& holder) -> Node& {
                                   return BuildPopUpCard(holder, "Card", "Card");
                               }));
}

}  // namespace zorvane
