#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/JapaneseLexigram.h"

#include <string>

namespace zorvane {

// One answer of a quiz card: its label, the lexigram it stands for, and the mark laid over it
// once judged (correct or wrong), which keeps the theme's own face beneath.
class QuizletButtonView : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Button> button{this, "button"};
    engine::Wired<engine::Text> label{this, "label"};
    engine::Wired<engine::Image> mark{this, "mark"};
    JapaneseLexigram lexigram;

    // Built under `parent` (a layout places it), `size` canvas units.
    static QuizletButtonView& Build(engine::UiBuilder& ui, engine::Node& parent, std::string name,
                                    engine::Vector2 size);

    void SetLabel(const std::string& text);
    // Unjudged and interactive, showing `text` for `lex`; literals take the kanji face.
    void SetDefault(const std::string& text, JapaneseLexigram lex, bool isLiteral);
    void SetResult(bool isCorrect);
    void SetInteractable(bool isInteractable) { button->SetInteractable(isInteractable); }
    bool IsInteractable() const { return button->interactable(); }
};

}  // namespace zorvane
