#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <optional>
#include <string_view>

namespace zorvane {

class LearningList;

// Where the learning list takes its kanji from: the favorites, the JLPT levels, a lesson of the
// kanji textbook, a frequency cut-off or a school grade, each number in an input beside its
// toggle, and the downloaded textbooks' lessons below them. The controls follow the stored source
// each time the view shows and after every choice, so a choice that switches other sources off
// shows them off; they act on the player's taps only.
class JLPTTextbookView : public engine::Behaviour, public engine::Wiring {
  public:
    // N5 first, down to N1.
    std::array<engine::Ref<engine::Toggle>, 5> JLPTToggles;
    engine::Wired<engine::Toggle> FavoritesToggle{this, "FavoritesToggle"};
    engine::Wired<engine::Toggle> RTKToggle{this, "RTKToggle"};
    engine::Wired<engine::Toggle> FreqToggle{this, "FreqToggle"};
    engine::Wired<engine::Toggle> GradeToggle{this, "GradeToggle"};
    engine::Wired<engine::InputField> RTKLessonInputField{this, "RTKLessonInputField"};
    engine::Wired<engine::InputField> FreqInputField{this, "FreqInputField"};
    engine::Wired<engine::InputField> GradeInputField{this, "GradeInputField"};

    // The controls as the stored source has them. A numbered source's toggle, once on, takes
    // its number through its input's rule.
    void Init();
    void ToggleFavorites();
    void ToggleJLPT(int position, bool isOn);
    void ToggleRTK();
    void ToggleFrequency();
    void ToggleGrade();
    void SetCurrentRTKLessonIndexFromInput();
    void SetCurrentFreqIndexFromInput();
    void SetCurrentGradeIndexFromInput();

    void OnEnable() override;

  private:
    // The scene's learning list, whose source switches act on the stored source.
    LearningList* List() const;
    // The change on the scene's learning list, then the controls as it left the source.
    void Apply(void (LearningList::*change)());
    // A number typed while its source is on: read by its rule, stored and applied.
    void SetNumber(const engine::Toggle& toggle, const engine::InputField& input,
                   int (*parse)(std::string_view), void (*store)(int),
                   void (LearningList::*reapply)());
};

}  // namespace zorvane
