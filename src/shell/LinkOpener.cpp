/*
 * Passes links to the system and shows a timed notice when one cannot be opened. The static Open
 * reaches the scene's notice through `instance`, which Awake sets and ResetClassState clears.
 * Failure may come back at once or later through a callback; both ways lead to ShowFailure, and
 * Update hides the notice again. The template builds the notice on a canvas of its own.
 */
#include "src/shell/LinkOpener.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/sys/Shell.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

namespace {
const bool resetRegistered =
    engine::ClassState::Register("LinkOpener", &LinkOpener::ResetClassState);
}

void LinkOpener::ResetClassState() {
    instance = {};
}

void LinkOpener::Awake() {
    instance = *this;
    notice->SetActive(false);
}

void LinkOpener::Open(const std::string& url) {
    // The address is copied because the callback may run after Open has returned; `instance` is
    // looked up only at that moment.
    const auto failed = [url] {
        if (instance) {
            instance->ShowFailure(url);
        }
    };
    const bool started = engine::Shell::OpenUrl(url, [failed](bool opened) {
        if (!opened) {
            failed();
        }
    });
    if (!started) {
        failed();
    }
}

// The address without its query: a mail's subject and body are no help to the player.
void LinkOpener::ShowFailure(const std::string& url) {
    // "mailto:?subject=..." is cut to "mailto:". Without a "?" find gives npos and substr keeps
    // the whole address.
    addressText->text = url.substr(0, url.find('?'));
    notice->SetActive(true);
    // A second failure while the notice is up replaces the address and starts the time again.
    shownFor = 0;
}

void LinkOpener::Update() {
    // The time is added after the activeSelf test, so it counts only while the notice is showing.
    if (notice->activeSelf() && (shownFor += engine::Time::unscaledDeltaTime) > showSeconds) {
        notice->SetActive(false);
    }
}

const engine::Template<LinkOpener> LinkOpenerTemplate = [](engine::Node& parent) -> LinkOpener& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto root = ui.Box(parent, "LinkOpener").Stretch();
    root.Add<Canvas>().sortingOrder = LinkOpener::sortingOrder;
    auto panel = ui.Panel(root, "Notice", {Color{0.1f, 0.1f, 0.2f, 1}, 30});
    // Both anchors sit at the bottom centre, so the 290 below is measured up from the screen's
    // lower edge.
    panel.rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    panel.At({0, 290}, {960, 200});  // between a pop-up card and the Continue row
    // The panel takes no pointer hits, so it does not block controls beneath it.
    panel->raycastTarget = false;
    const TextStyle text = looks.label.Sized(36).Coloured(Color::White());
    ui.Label(panel, {"linkfailed", "No browser or mail program could open this link:"}, text)
        .At({0, 40}, {900, 100});
    auto address =
        ui.Label(panel, "Address", UiText::Verbatim(""), text.Sized(32)).At({0, -55}, {900, 70});
    address->settings.richText = false;  // shown as it stands
    LinkOpener& opener = root.Add<LinkOpener>();
    opener.notice = panel.node();
    opener.addressText = *address;
    return opener;
};

namespace {
const bool registered = engine::TemplateRegistry::Register("link opener", LinkOpenerTemplate);
}

}  // namespace zorvane
