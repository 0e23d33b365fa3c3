#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"

#include <optional>
#include <string>

namespace engine {
class Button;
}  // namespace engine

namespace zorvane {

class InfoBlockController;

// A quiz page that shows the quizzed kanji in a detail block under its subject line,
// "明 (bright)", opened on the block's tab that the page names.
class QuizletInfoblockController : public engine::Behaviour, public engine::Wiring {
  public:
    // The kanji panel's tabs the pages open on.
    static constexpr int overviewTab = 0;
    static constexpr int storyTab = 3;

    engine::Wired<engine::Text> subjectText{this, "subjectText"};
    // Built at the first fill, so a quiz opens without building its pages' blocks.
    engine::Ref<InfoBlockController> infoBlockController;
    // The kanji panel's tab the page opens on; none keeps the block's first tab.
    std::optional<int> tab;
    JapaneseLexigram correctLexigram;
    JapaneseLexigram subjectLexigram;

    // 1 when filled, -1 when there is nothing to show.
    int Setup(const std::optional<Kanji>& kanji);
    bool IsShowing(const Kanji& kanji) const;

    static QuizletInfoblockController& Build(engine::Node& parent, std::string name, int tab);

  protected:
    // The block shows the lexigram afresh, as it was opened.
    void LoadLexigram(const JapaneseLexigram& lexigram);
    // The page and its subject line, for a class that adds its own.
    static engine::Node& BuildPage(QuizletInfoblockController& page);

  private:
    void BuildBlock();
};

}  // namespace zorvane
