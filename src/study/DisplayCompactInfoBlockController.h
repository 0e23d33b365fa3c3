#pragma once

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Wired.h"
#include "src/study/CompactInfoBlockController.h"

#include <vector>

namespace zorvane {

// The in-game message card's compact card: it shows meanings and readings as the display
// settings say, and carries one button, the focused-learning quiz or the history, as the
// card-action setting says. It shows the right one whenever it becomes active and follows a
// change of the setting while it is.
class DisplayCompactInfoBlockController : public CompactInfoBlockController {
  public:
    std::vector<engine::Ref<engine::Node>> meaningDisplayObjects;
    std::vector<engine::Ref<engine::Node>> readingDisplayObjects;
    engine::Wired<engine::Text> noEmojiMeaningText{this, "noEmojiMeaningText"};
    engine::Wired<engine::Text> meaningInLineEmoji{this, "meaningInLineEmoji"};
    engine::Wired<engine::Node> meaningEmojiHolder{this, "meaningEmojiHolder"};
    engine::Wired<engine::Node> noMeaningEmojiHolder{this, "noMeaningEmojiHolder"};
    engine::Wired<engine::Node> button_SpecificQuiz{this, "button_SpecificQuiz"};
    engine::Wired<engine::Node> button_History{this, "button_History"};

    void OnEnable() override;
    void OnDisable() override;
    void SetButton();
    void Setup(const JapaneseLexigram& lexigram) override;
    void SetMeaningObjects(bool isOn);
    void SetReadingObjects(bool isOn);
    // The quiz button: the just-made quiz when the card shows what the round made last (with
    // the blocks that made it), else the specific quiz on the card's item.
    void OpenSpecificQuiz();

  private:
    void ShowKanji(const Kanji& k);
    void ShowWord(const JapaneseWord& w);
    // With emoji on and an emoji to show, the meaning stands beside it.
    void ShowMeaningEmoji(const Kanji& k);
    bool IsLastMade(const JapaneseLexigram& made) const;

    engine::Subscription actionSet;
};

}  // namespace zorvane
