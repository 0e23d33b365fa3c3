/*
 * Builds the pop-up cards, finds them by name, and shows or hides each together with its parent.
 * Build fills `cards`, which Find reads; Open combines the card found there with the
 * registration's opening rules and ends in Show, which records the active pop-up. For a pop-up to
 * be kept open, Open also arms a watch that Update carries out on later frames.
 */
#include "src/shell/PopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/media/AudioListener.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/RectTransform.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/UIManager.h"

#include <cmath>
#include <stdexcept>

namespace zorvane {

using engine::Node;

namespace {
#ifdef NDEBUG
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
// The debug panel's content is the scene's to give; so far it is the bare card.
const bool registered = PopUps::Register(
    "debugPopUp", TitledPopUpCard("DebugPopUp", engine::UiText::Verbatim("Debug")), {});
#endif
// The parent goes off with the card because IsAnyPopupOpen looks at the parents: one left active
// would still count as an open pop-up.
void Hide(Node& popUp) {
    popUp.SetActive(false);
    if (Node* parent = popUp.parent()) {
        parent->SetActive(false);
    }
}

}  // namespace

void PopUp::Build(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const PopUps::Entry* entry = PopUps::Find(name);
        if (!entry) {
            // A name without a registration stops the build here, before a parent is created for
            // it.
            throw std::logic_error("no pop-up registered as " + name);
        }
        Node& parent = node().CreateChild();
        engine::RectTransform::Of(parent).Stretch();
        parent.SetActive(false);
        Node& card = engine::Instantiate(entry->build, parent);
        // The parent can only be named now, as the card's name is set by its template.
        parent.name = card.name + "Parent";
        card.SetActive(false);
        cards[name] = card;
    }
}

Node* PopUp::Find(std::string_view name) const {
    const auto found = cards.find(name);
    return found == cards.end() ? nullptr : found->second.Get();
}

void PopUp::Open(std::string_view name) {
    const PopUps::Entry* entry = PopUps::Find(name);
    Node* popUp = Find(name);
    // Both lookups come before any effect, so an unknown or unbuilt name sends no event and leaves
    // the canvas and the other pop-ups alone.
    if (!entry || !popUp) {
        LOG_ERROR(PopUp, "no pop-up {} to open", name);
        return;
    }
    const PopUps::Opening& opening = entry->opening;
    if (!opening.event.empty()) {
        engine::Analytics::CustomEvent(opening.event);
    }
    if (opening.canvasOrder) {
        canvas->sortingOrder = *opening.canvasOrder;
    }
    if (Node* replaced = Find(opening.replaces)) {
        Hide(*replaced);
    }
    Show(*popUp);
    if (opening.keptOpen) {
        keptOpen = *popUp;
        checkIfPopupOpen = true;
    }
}

void PopUp::Show(Node& popUp) {
    if (Node* parent = popUp.parent()) {
        parent->SetActive(true);
    }
    popUp.SetActive(true);
    // PopUpButton::Update compares this pointer with its target to turn its background. The UI
    // manager must exist by the time a pop-up is shown.
    Managers::UI()->activePopUp = &popUp;
}

bool PopUp::GetDebuggerFlag() {
    return engine::Prefs::GetInt("global_debug", 0) != 0;
}

void PopUp::SetDebuggerFlag(bool isOn) {
    engine::Prefs::SetInt("global_debug", isOn ? 1 : 0);
}

// The holder's direct children are the pop-up parents, so their own active flags are enough and
// the cards need no check.
bool PopUp::IsAnyPopupOpen() const {
    for (size_t i = 0; i < node().childCount(); ++i) {
        if (node().GetChild(i).activeSelf()) {
            return true;
        }
    }
    return false;
}

void PopUp::Awake() {
    // The stored flag can come from the remote parameters: a release build has no debug panel.
    if (DEBUG_BUILD && debugActivateButton && GetDebuggerFlag()) {
        debugActivateButton->onClick.Invoke();
    }
}

void PopUp::Start() {
    // A stored NaN (a float the store could not keep) would silence nothing and confuse the
    // listener: the listener keeps its volume then.
    const float volume = SettingsMenu::GetEffectsVolume();
    if (std::isfinite(volume)) {
        engine::AudioListener::SetVolume(volume);
    }
}

// Ends the watch once the card's own flag is seen active. If something hid the card after Open, it
// is shown again and the watch stays on, so the next frame checks once more.
void PopUp::Update() {
    if (!checkIfPopupOpen || !keptOpen) {
        return;
    }
    if (keptOpen->activeSelf()) {
        checkIfPopupOpen = false;
    } else {
        Show(*keptOpen);
    }
}

}  // namespace zorvane
