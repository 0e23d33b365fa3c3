#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace zorvane {

// A lesson's toggle in a textbook block: which textbook and lesson it chooses, its label.
class TextbookToggleController : public engine::Behaviour, public engine::Wiring {
  public:
    int textbookNum = 0;
    int lessonNum = 0;  // the lesson's position in its file, from 0
    engine::Wired<engine::Text> lessonText{this, "lessonText"};
    engine::Wired<engine::Toggle> lessonToggle{this, "lessonToggle"};

    // On exactly when the stored source holds the lesson.
    void ShowStoredChoice();
};

extern const engine::Template<TextbookToggleController> TextbookToggleTemplate;

}  // namespace zorvane
