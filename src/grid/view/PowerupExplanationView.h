#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Wired.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace zorvane {

// A banner over the game explaining what just happened: a literal and a message, open for
// three seconds; explanations that come while it is open wait their turn.
class PowerupExplanationView : public engine::Behaviour, public engine::Wiring {
  public:
    using Explanation = std::pair<std::string, std::string>;  // literal, message

    // The registered banner; a second one removes itself.
    static inline engine::Ref<PowerupExplanationView> instance;
    static void ResetClassState() { instance.Reset(); }

    engine::Font standaloneFont;
    engine::Font nonStandaloneFont;
    engine::Wired<engine::Node> textHolderTransform{this, "textHolderTransform"};
    engine::Wired<engine::Text> powerupExplanationLiteral{this, "powerupExplanationLiteral"};
    engine::Wired<engine::Text> powerupExplanationText{this, "powerupExplanationText"};
    float startScale = 1;
    float animTime = 0.25f;
    float opentime = 3;
    std::deque<Explanation> powerupExplanationQueue;
    bool isOpen = false;

    void Awake() override;

    void DisplayExplanation(const std::string& literal, const std::string& message);
    void SetExplanation(const Explanation& explanation);
    void AnimateOpen(std::function<void()> callback);
    void AnimateClose(std::function<void()> callback);
    void CheckQueue();

  private:
    engine::Sequence animation;
};

extern const engine::Template<PowerupExplanationView> PowerupExplanationTemplate;

}  // namespace zorvane
