#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Font.h"
#include "engine/ui/RecyclingListRow.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseLexigram.h"

#include <string>
#include <vector>

namespace zorvane {

class KanjiInfoBlockController;
class WordInfoBlockController;

// One detail block: shows a kanji in its kanji panel or a word in its word panel, and keeps the
// back-and-forward list of what the player opened inside it. Only the block navigated last
// keeps its place; tapping inside another one sends it back to the item it was opened with.
class InfoBlockController : public engine::RecyclingListRow, public engine::Wiring {
  public:
    bool isDebug = false;
    JapaneseLexigram japaneseLexigram;
    engine::Wired<KanjiInfoBlockController> kanjiInfoBlockController{this,
                                                                     "kanjiInfoBlockController"};
    engine::Wired<WordInfoBlockController> wordInfoBlockController{this, "wordInfoBlockController"};
    engine::Wired<engine::Node> newSash_kanji{this, "newSash_kanji"};
    engine::Wired<engine::Node> newSash_word{this, "newSash_word"};
    // By interface language index; a language past the end takes the last.
    std::vector<engine::Font> labelFonts;
    std::vector<engine::Font> boxFonts;
    std::vector<engine::Ref<engine::Text>> labelTexts;
    std::vector<engine::Ref<engine::Text>> boxTexts;
    std::vector<JapaneseLexigram> lexigramList;
    int lexigramListIndex = -1;

    static inline engine::Ref<InfoBlockController> currentInfoBlock;
    static inline std::vector<JapaneseLexigram> savedLexigramList;
    static inline int savedLexigramListIndex = -1;
    static void ResetClassState();

    void LoadLexigram(const JapaneseLexigram& lexigram, bool isFresh, bool setNewSash);
    void ResetConfiguration(bool useInit);
    void ClearLexigramHistory(bool keepOriginalLexigram);
    void AddLexigram(const JapaneseLexigram& lexigram);
    void LexigramHistoryBack() { MoveInHistory(-1, "BACK"); }
    void LexigramHistoryForward() { MoveInHistory(1, "FORWARD"); }
    void ReloadLexigramHistory() { MoveInHistory(0, "RELOAD"); }
    void SetCurrentInfoBox();
    void Switch(bool switchToKanji);
    void SetNewSash(bool isMarkedAsNew, bool isKanji);
    void SaveForFavorites();
    void LoadFromFavorites();
    void ReloadFromFavoriteToggle();
    static void ClearSavedFavoriteData();
    // The focused-learning quiz on the shown item, over the round: the pop-ups close and play
    // resumes from the menu first. Declined while a quiz is open (a quiz's own pages hold
    // blocks) and outside play and the menu.
    void StartFocusedLearningQuiz();

  private:
    // Shows the entry `step` places from the shown one, kept inside the list; nothing moves
    // in an empty list.
    void MoveInHistory(int step, const char* heading);
    // Sets the item up in its panel: recorded there when isNewComponent.
    void ShowInPanel(const JapaneseLexigram& lexigram, bool isNewComponent);
    void ApplyFonts();
    void LogList(const char* heading) const;
};

}  // namespace zorvane
