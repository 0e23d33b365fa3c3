#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"

#include <vector>

namespace zorvane {

class AudioManager;

// Colours the labels of a tab group's tabs: the current tab's in `selectedColor`.
class TabController : public engine::Behaviour {
  public:
    engine::Ref<engine::TabGroup> tabs;
    // Parallel to the tabs; each label sits on (under) its tab's button.
    std::vector<engine::Ref<engine::Text>> tabLabels;
    engine::Color selectedColor = engine::Color::White();
    engine::Color unselectedColor = engine::Color::Black();
    // The managers' audio, for the click of a tab change.
    engine::Ref<AudioManager> audio;

    void Awake() override;
    void OnEnable() override;
    // A tab whose button is `selectingObject` was chosen: a click unless it already was the
    // current one, then its labels selected and every other label not.
    void OnSelect(const engine::Node& selectingObject);

  private:
    const engine::Node* selected = nullptr;
};

}  // namespace zorvane
