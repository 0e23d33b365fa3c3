#pragma once

#include "src/language/JapaneseLexigram.h"
#include "src/language/KanjiHand.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvane {

// The component card's round: the player finds each deal component of a kanji among the
// options on the card's toggles; a wrong pick costs only that toggle. Every deal component
// that must be found is on a toggle, whatever the number of options and toggles.
class ComponentQuiz {
  public:
    struct Pick {
        bool isCorrect = false;
        // No component is left to find: every toggle is inert and the card closes.
        bool isDone = false;
    };

    // answers[0] is the kanji, the rest its options; they are shuffled onto the toggles.
    ComponentQuiz(const std::vector<JapaneseLexigram>& answers, int toggleCount);

    // "明(Bright) =".
    const std::string& SubjectText() const { return subjectText; }
    // The equation's right side, then the components still to find.
    const std::string& InfoText() const { return infoText; }
    // The option of each toggle; a toggle past the options has none and stays inert.
    const std::vector<JapaneseLexigram>& Options() const { return options; }
    bool IsInteractable(int toggle) const;
    // The press of an interactable toggle; none for any other.
    std::optional<Pick> Judge(int toggle);

    // The components still to find.
    KanjiHand dealComps;

  private:
    // Every needed component first claims an option, the rest fill the toggles in shuffled
    // order; a needed component that no option carries cannot be asked.
    void LayOut(std::vector<JapaneseLexigram> shuffled, int toggleCount);

    std::string subjectText;
    std::string infoText;
    std::vector<JapaneseLexigram> options;
    std::vector<bool> interactable;
};

}  // namespace zorvane
