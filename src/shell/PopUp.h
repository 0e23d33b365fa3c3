#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The holder of the app's modal pop-ups, each a registered template (PopUps) built closed under
// a parent of its own. Opening one sends its analytics event, raises the canvas when its
// registration says so, shows the pop-up and its parent and makes it the active pop-up; the
// dimming panel is shown by whoever opens one.
class PopUp : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Canvas> canvas{this, "canvas"};
    // Debug builds only: opens the debug panel.
    engine::Ref<engine::Button> debugActivateButton;
    // Set while a pop-up kept open (the game over) is to be shown again until it was seen shown.
    bool checkIfPopupOpen = false;

    // Builds the registered pop-ups of `names`, in that order, each closed under a parent of its
    // own named after its card ("SettingsPopUpParent").
    void Build(const std::vector<std::string>& names);
    // The named pop-up's card, or null when it was not built.
    engine::Node* Find(std::string_view name) const;
    template <class T>
    T* Get(std::string_view name) const {
        engine::Node* card = Find(name);
        return card ? card->GetComponent<T>() : nullptr;
    }
    bool Is(const engine::Node& popUp, std::string_view name) const { return Find(name) == &popUp; }

    // "global_debug": the debug panel opens at start (in debug builds).
    static bool GetDebuggerFlag();
    void SetDebuggerFlag(bool isOn);
    // Any pop-up of the holder is shown.
    bool IsAnyPopupOpen() const;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    friend class PopUps;
    // Through PopUps::Open.
    void Open(std::string_view name);
    void Show(engine::Node& popUp);

    std::map<std::string, engine::Ref<engine::Node>, std::less<>> cards;
    engine::Ref<engine::Node> keptOpen;
};

}  // namespace zorvane
