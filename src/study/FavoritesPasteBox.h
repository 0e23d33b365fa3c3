#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/study/model/FavoritesPaste.h"

#include <memory>

namespace zorvane {

// The favorites' paste box: a pasted text read as kanji or as word lines, a slice a frame under
// a cover, then added to the favorites or put in their place as one change. Nothing changes
// before the whole text is read, so closing the glossary mid-paste leaves the favorites as they
// were and gives the controls back.
class FavoritesPasteBox : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr int characterLimit = 20000;

    engine::Wired<engine::InputField> favoritesInputField{this, "favoritesInputField"};
    engine::Wired<engine::Toggle> kanjiToggle{this, "kanjiToggle"};
    engine::Wired<engine::Toggle> replaceToggle{this, "replaceToggle"};
    engine::Wired<engine::Toggle> favoritesLearningListToggle{this, "favoritesLearningListToggle"};
    engine::Wired<engine::Button> submitButton{this, "submitButton"};
    engine::Wired<engine::Node> blockerAndProcessingMessage{this, "blockerAndProcessingMessage"};
    engine::Wired<engine::Text> resultMessage{this, "resultMessage"};
    // The favorites' sub-tabs: 0 the list, 1 this box.
    engine::Wired<engine::TabGroup> subTabs{this, "subTabs"};

    void Submit();
    void SetupPlaceholderText();
    bool IsPasting() const { return paste != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void SetControls(bool enabled);
    void CheckFavoritesLearningList();

    std::unique_ptr<FavoritesPaste> paste;
    bool replacing = false;
};

}  // namespace zorvane
