/*
 * Builds the two windows of the observer demo and the manager between them. A button press goes to
 * the left window, through the manager on "World", and on to the right window's handlers, which
 * write to the label made here. The windows hold no reference to each other.
 */
#include "src/dormant/demo/ObserverDemoPage.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/dormant/demo/GUIWindowLeft.h"
#include "src/dormant/demo/GUIWindowRight.h"
#include "src/dormant/demo/MessageManager.h"

namespace zorvane {

void ObserverDemoPage::Build(engine::UiBuilder& ui, engine::Node& page) {
    using namespace engine;
    // Reuses an existing "World", so building the page again adds no second manager. It has to be
    // there before the windows start, because they look it up by name just once.
    if (!page.scene().RootParent().Find("World")) {
        page.scene().CreateNode("World").AddComponent<MessageManager>();
    }
    const Theme& theme = ui.theme();
    auto left = ui.Panel(page, "Left", {theme.colors.surface, theme.radii.large})
                    .At({-250, 0}, {480, 1160});
    GUIWindowLeft& sender = left.Add<GUIWindowLeft>();
    auto generic = ui.Button(left, "Generic", UiText::Verbatim(GUIWindowLeft::GENERIC))
                       .At({0, 480}, {440, 120});
    generic->onClick.Add([&sender] { sender.SendGenericMessage(); });
    auto player = ui.Button(left, "NewPlayer", UiText::Verbatim(GUIWindowLeft::NEW_PLAYER))
                      .At({0, 330}, {440, 120});
    player->onClick.Add([&sender] { sender.SendNewPlayerMessage(); });

    auto right = ui.Panel(page, "Right", {theme.colors.surface, theme.radii.large})
                     .At({250, 0}, {480, 1160});
    GUIWindowRight& log = right.Add<GUIWindowRight>();
    auto text =
        ui.Label(right, "ChatLog", UiText::Verbatim(""), theme.body.Sized(30)).Size({440, 1120});
    text->settings.verticalAlign = TextVerticalAlign::Top;
    // Without this link the right window would still collect lines but show none.
    log.logText = *text;
}

}  // namespace zorvane
