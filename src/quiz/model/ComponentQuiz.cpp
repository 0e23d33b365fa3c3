/*
 * Deals a kanji's components and some decoys onto toggles and judges each press. The constructor
 * takes the kanji from the first answer and shuffles the rest, and LayOut chooses which of them
 * get a toggle. Judge then shrinks dealComps with each find until none is left.
 */
#include "src/quiz/model/ComponentQuiz.h"

#include "src/language/ListUtility.h"
#include "src/language/StringUtility.h"
#include "src/quiz/model/QuizletText.h"

#include <algorithm>

namespace zorvane {

namespace {

int IndexOf(const JapaneseLexigram& lexigram) {
    return lexigram.kanji ? lexigram.kanji->Index() : 0;
}

}  // namespace

ComponentQuiz::ComponentQuiz(const std::vector<JapaneseLexigram>& answers, int toggleCount) {
    // Without a kanji in front there are no options and no interactable toggles, so Judge answers
    // none for every press.
    if (answers.empty() || !answers.front().kanji) {
        return;
    }
    const Kanji& kanji = *answers.front().kanji;
    dealComps = kanji.GetDealComponents();
    subjectText = kanji.Literal() + "(" +
                  StringUtility::UppercaseFirst(QuizletText::CutMeaning(kanji)) + ") =";
    infoText = kanji.GetKanjiEquation(false, true, false);
    std::vector<JapaneseLexigram> shuffled(answers.begin() + 1, answers.end());
    ListUtility::Shuffle(shuffled);
    LayOut(std::move(shuffled), toggleCount);
}

void ComponentQuiz::LayOut(std::vector<JapaneseLexigram> shuffled, int toggleCount) {
    // Each option can be claimed once, so a kanji that needs the same component twice claims two
    // separate options.
    std::vector<bool> claimed(shuffled.size(), false);
    KanjiHand askable;
    for (const Kanji& component : dealComps) {
        for (size_t i = 0; i < shuffled.size() && askable.Size() < toggleCount; ++i) {
            if (!claimed[i] && IndexOf(shuffled[i]) == component.Index()) {
                claimed[i] = true;
                askable.AddKanji(component);
                break;
            }
        }
    }
    // With 6 toggles and 2 claimed options, 4 places remain for decoys. Later decoys are passed
    // over, while a claimed option still gets in wherever the shuffle put it; claimed ones do not
    // use up spare places.
    int spare = std::max(0, toggleCount - askable.Size());
    for (size_t i = 0; i < shuffled.size() && static_cast<int>(options.size()) < toggleCount; ++i) {
        if (claimed[i] || spare-- > 0) {
            options.push_back(std::move(shuffled[i]));
        }
    }
    // Narrowed to the components that got a toggle, otherwise the round could wait for one that
    // cannot be pressed.
    dealComps = askable;
    interactable.assign(static_cast<size_t>(toggleCount), false);
    std::fill_n(interactable.begin(), options.size(), true);
}

bool ComponentQuiz::IsInteractable(int toggle) const {
    return toggle >= 0 && static_cast<size_t>(toggle) < interactable.size() &&
           interactable[static_cast<size_t>(toggle)];
}

std::optional<ComponentQuiz::Pick> ComponentQuiz::Judge(int toggle) {
    if (!IsInteractable(toggle)) {
        return std::nullopt;
    }
    // The toggle is spent whether the pick is right or wrong, so the same option cannot be judged
    // twice.
    interactable[static_cast<size_t>(toggle)] = false;
    const JapaneseLexigram& option = options[static_cast<size_t>(toggle)];
    Pick pick;
    pick.isCorrect = option.kanji && dealComps.Contains(*option.kanji);
    if (pick.isCorrect) {
        dealComps.RemoveKanji(*option.kanji);
        infoText = dealComps.Size() > 0 ? dealComps.ToString(" + ", true) : "";
    }
    pick.isDone = dealComps.Size() == 0;
    if (pick.isDone) {
        std::fill(interactable.begin(), interactable.end(), false);
    }
    return pick;
}

}  // namespace zorvane
