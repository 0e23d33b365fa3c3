#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <memory>
#include <string>

namespace zorvane {

class InfoBlockController;
class JapaneseWord;
class JapaneseLexigram;

// The word panel of a detail block: the word, all its definitions and pronunciations, and a
// button for each of its kanji that opens the kanji, or its one-kanji word, in the same block.
class WordInfoBlockController : public engine::Behaviour, public engine::Wiring {
  public:
    std::shared_ptr<JapaneseWord> jWord;
    engine::Ref<InfoBlockController> infoBlockController;
    engine::Wired<engine::TabGroup> tabs{this, "tabs"};
    engine::Wired<engine::Text> literalText{this, "literalText"};
    engine::Wired<engine::Text> meaningText{this, "meaningText"};
    engine::Wired<engine::Text> readingText{this, "readingText"};
    engine::Wired<engine::Node> arrowHolder{this, "arrowHolder"};
    engine::Wired<engine::Node> historyBackButton{this, "historyBackButton"};
    engine::Wired<engine::Node> historyForwardButton{this, "historyForwardButton"};
    engine::Wired<engine::Node> literalBox{this, "literalBox"};
    engine::Wired<engine::Node> kanjiComponentButtonParent{this, "kanjiComponentButtonParent"};
    engine::Wired<engine::ScrollRect> kanjiComponentScrollRect{this, "kanjiComponentScrollRect"};
    engine::Wired<engine::Toggle> favoriteToggle{this, "favoriteToggle"};
    engine::Wired<engine::Node> reportButton{this, "reportButton"};
    engine::Wired<engine::Node> exampleSentenceButton{this, "exampleSentenceButton"};
    bool tryAgain = false;
    std::shared_ptr<JapaneseWord> tryAgain_jWord;
    bool tryAgain_isNewComponent = false;

    void Awake() override;
    void Update() override;

    // Before the panel has found its block the set-up waits for its first active frame.
    void Setup(std::shared_ptr<JapaneseWord> japaneseWord, bool isNewComponent);
    void ResetConfiguration();
    void ClearComponents();
    void SetArrowVisibility(bool isShowing);

    void SpeakMeaning();
    void SpeakReading();
    void ToggleFavorite();
    void CopyToClipboard();
    void ReportProblem();
    void OpenExternalExampleSentenceSite();

    std::string ProblemReportBody() const;

  private:
    void AddKanjiButtons();
    void Send(const char* event) const;
};

}  // namespace zorvane
