#include "src/shell/PopUp.h"

#include "engine/core/Node.h"
#include "engine/media/AudioListener.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/Managers.h"
#include "src/shell/UIManager.h"

#include <cmath>

namespace zorvane {

using engine::Node;

namespace {
#ifdef NDEBUG
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif
constexpr int RAISED_ORDER = 100;
}  // namespace

void PopUp::Open(Node& popUp, const char* event, bool raise) {
    engine::Analytics::CustomEvent(event);
    if (raise) {
        canvas->sortingOrder = RAISED_ORDER;
    }
    Show(popUp);
}

void PopUp::Show(Node& popUp) {
    if (Node* parent = popUp.parent()) {
        parent->SetActive(true);
    }
    popUp.SetActive(true);
    Managers::UI()->activePopUp = &popUp;
}

void PopUp::ActivateGameOverPopUp() {
    Open(*gameOverPopUp, "GameOverPopup", true);
    checkIfPopupOpen = true;
}

void PopUp::ActivateLoginSavePopUp() {
    storePopUp->SetActive(false);
    if (Node* parent = storePopUp->parent()) {
        parent->SetActive(false);
    }
    Open(*loginSavePopUp, "LoginSavePopupOpened", true);
}

bool PopUp::GetDebuggerFlag() {
    return engine::Prefs::GetInt("global_debug", 0) != 0;
}

void PopUp::SetDebuggerFlag(bool isOn) {
    engine::Prefs::SetInt("global_debug", isOn ? 1 : 0);
}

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

void PopUp::Update() {
    if (!checkIfPopupOpen) {
        return;
    }
    if (gameOverPopUp->activeSelf()) {
        checkIfPopupOpen = false;
    } else {
        Show(*gameOverPopUp);
    }
}

}  // namespace zorvane
