#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"

#include <string>

namespace zorvane {

// A quiz page that shows the quizzed kanji under its subject line, "明 (bright)". Until the
// detail panels come, the panel's place shows the kanji's equation, readings and meanings.
class QuizletInfoblockController : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> subjectText{this, "subjectText"};
    engine::Wired<engine::Text> panelText{this, "panelText"};
    JapaneseLexigram correctLexigram;
    JapaneseLexigram subjectLexigram;

    // 1 when filled, -1 when there is nothing to show.
    int Setup(const std::optional<Kanji>& kanji);

    static QuizletInfoblockController& Build(engine::Node& parent, std::string name);

  protected:
    // The panel's place for a lexigram.
    void LoadLexigram(const JapaneseLexigram& lexigram);
    // The page, its subject line and the panel's place, for a class that adds its own.
    static engine::Node& BuildPage(QuizletInfoblockController& page);
};

}  // namespace zorvane
