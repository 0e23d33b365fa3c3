#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/KanjiHand.h"

#include <array>
#include <functional>
#include <vector>

namespace zorvane {

// The first page of the quiz after a merge: what was just made, as tiles, over the blocks it
// was made from, each tile coloured by the components its block carried.
class QuizSpecificJustMadeController : public engine::Behaviour, public engine::Wiring {
  public:
    enum class JUSTMADE_TYPE {
        WORD_NOKANA = 0,
        WORD_KANA = 1,
        KANJI = 2,
        KANJI_DIFFCOMP = 3,
        KANJI_NONSTANDALONE = 4
    };

    engine::Wired<engine::Node> lexigramBlocksParent{this, "lexigramBlocksParent"};
    engine::Wired<engine::Node> constituentBlocksParent{this, "constituentBlocksParent"};
    std::array<engine::Ref<engine::Node>, 5> justMadeLabels;
    // The page's next button.
    std::function<void()> onNext;

    void Setup(const JapaneseLexigram& sourceLex, const KanjiHand& constituents,
               const std::vector<int>& numComponentsPerConstituent, int justMadeType);

    static QuizSpecificJustMadeController& Build(engine::Node& parent);
};

}  // namespace zorvane
