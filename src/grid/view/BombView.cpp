/*
 * Shows the bomb button in the state that BombButton::StateFor derives from the static
 * scoreForNextBomb, and acts on its clicks. Update polls that state and sets the count, tint,
 * interactability and offer text. OnClick, hooked up in Start, asks for the state again and either
 * has the round consume a bomb or enters the menu state and requests a rewarded ad. The template
 * wires the fields both of them use.
 */
#include "src/grid/view/BombView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiText.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/model/BombButton.h"
#include "src/language/LocalizationController.h"
#include "src/language/WhiteSpace.h"
#include "src/shell/AdvertisementManager.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/ShellLooks.h"

#include <algorithm>

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("BombView", &BombView::ResetClassState);

std::string LockoutText(int pointsMissing) {
    std::string text = engine::UiText{"lockoutstring0", "Next bomb in"}.Shown(false) + " " +
                       std::to_string(pointsMissing) + " " +
                       engine::UiText{"lockoutstring1", "points"}.Shown(false);
    // The '|' characters are dropped from the whole text and blanks trimmed from its ends. With
    // the wording given above and 1200 points missing, the result is "Next bomb in 1200 points".
    std::erase(text, '|');
    return std::string(WhiteSpace::Trim(std::string_view(text)));
}
}  // namespace

void BombView::Start() {
    bombButton->onClick.Add([this] { OnClick(); });
}

void BombView::Update() {
    using Look = BombButton::Look;
    const BombButton::State state = BombButton::StateFor(scoreForNextBomb);
    bombCountMessage->text = state.countText;
    const bool locked = state.look == Look::LOCKED;
    // This is what keeps a locked button from offering a video, because OnClick itself singles out
    // just the LAUNCH look.
    bombButton->SetInteractable(!locked);
    bombImage->color = locked ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    adMessage->node().SetActive(state.look != Look::LAUNCH);
    // The text is built again only when it changes, so a standing button allocates nothing.
    const Shown now{state.look, locked ? state.pointsMissing : 0,
                    LocalizationController::GetLanguage()};
    // shown starts out empty, so the first pass always builds the text. The missing points enter
    // the comparison only while locked, as the other looks don't print them, and the language is
    // part of it so that a switch of language rebuilds the text.
    if (now == shown) {
        return;
    }
    shown = now;
    adMessage->text = locked ? LockoutText(state.pointsMissing)
                      : state.look == Look::ADVERTISEMENT
                          ? engine::UiText{"adstring", "Watch a video for a bomb"}.Shown(false)
                          : "";
}

// With none held, a video (or the offline advertisement when none is ready) rewards coins.
void BombView::OnClick() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
    // The state is taken at the moment of the click, not from shown, which holds what the last
    // Update saw.
    if (BombButton::StateFor(scoreForNextBomb).look == BombButton::Look::LAUNCH) {
        if (BlockGridController* round = blockGridController.Get()) {
            round->ConsumeBomb();
        }
        // Returns even when the round is gone, so a click in the launch look never ends in an
        // advertisement.
        return;
    }
    if (GameManager* game = Managers::Game()) {
        game->SetState<MenuState>();
    }
    if (AdvertisementManager* ads = Managers::Adv()) {
        ads->ShowRewardedAd(true, false);
    }
}

const engine::Template<BombView> BombViewTemplate = [](engine::Node& parent) -> BombView& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    // In the strip under the grid, at its right, the offer or lock-out text to its left.
    auto box = ui.Box(parent, "BombView").At({300, -870}, {420, 170});
    BombView& view = box.Add<BombView>();
    auto button = ui.Button(box, "BombButton", UiText::Verbatim("💣"), looks.icon)
                      .At({130, 0}, {150, 150})
                      .Into(view.bombButton);
    // Update tints the button's own image, so the button node must carry an Image: the pointer is
    // dereferenced right here.
    view.bombImage = *button.node().GetComponent<Image>();
    ui.Label(box, "BombCount", UiText::Verbatim("x0"), looks.value.Sized(36))
        .At({25, -50}, {70, 50})
        .Into(view.bombCountMessage);
    TextStyle message = looks.label.Sized(26);
    message.settings.wrap = true;
    ui.Label(box, "AdMessage", UiText::Verbatim(""), message)
        .At({-115, 0}, {190, 150})
        .Into(view.adMessage);
    return view;
};

namespace {
const bool templateRegistered = engine::TemplateRegistry::Register("bomb button", BombViewTemplate);
}

}  // namespace zorvane
