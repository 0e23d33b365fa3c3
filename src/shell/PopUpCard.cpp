/*
 * Builds a titled pop-up card, and wraps that builder as a template for pop-ups that need nothing
 * more.
 */
#include "src/shell/PopUpCard.h"

#include "engine/ui/Button.h"
#include "src/shell/Managers.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/UIManager.h"

namespace zorvane {

using namespace engine;

Built<Image> BuildPopUpCard(UiBuilder& ui, Node& parent, std::string name, UiText title,
                            Vector2 size, bool closable) {
    const ShellLooks& looks = ShellLooks::Get();
    auto card = ui.Panel(parent, std::move(name), looks.card).Size(size);
    // Positions count from the card's centre: for 920 by 1080 the title sits at y 450, 680 wide,
    // and the close button at (380, 460).
    ui.Label(card, std::move(title), looks.heading).At({0, size.y / 2 - 90}, {size.x - 240, 100});
    if (closable) {
        Node& popUp = card.node();
        ui.Button(card, "CloseButton", UiText::Verbatim("×"), looks.close)
            .At({size.x / 2 - 80, size.y / 2 - 80})
            ->onClick.Add([&popUp] { Managers::UI()->ClosePanel(popUp); });
    }
    return card;
}

Template<> TitledPopUpCard(std::string name, UiText title) {
    return [name = std::move(name), title = std::move(title)](Node& parent) -> Node& {
        UiBuilder ui;
        // The captured name and title are copied, not moved, so the template can be run again.
        return BuildPopUpCard(ui, parent, name, title).node();
    };
}

}  // namespace zorvane
