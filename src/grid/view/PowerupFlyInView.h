#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Wired.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace zorvane {

class Kanji;

// The power-up kanji announced over the grid: its literal, emoji and meaning appear at once,
// then grow and fade away.
class PowerupFlyInView : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr std::string_view emojiPrefix = "<line-height=75%>";
    static constexpr float endScale = 1.5f;

    // The registered fly-in; a second one removes itself.
    static inline engine::Ref<PowerupFlyInView> instance;
    static void ResetClassState() { instance.Reset(); }

    engine::Font standaloneFont;
    engine::Font nonStandaloneFont;
    engine::Wired<engine::Node> kanjiFlyIn{this, "kanjiFlyIn"};
    engine::Wired<engine::CanvasGroup> canvasGroup{this, "canvasGroup"};
    engine::Wired<engine::Text> literalText{this, "literalText"};
    engine::Wired<engine::Text> emojiText{this, "emojiText"};
    engine::Wired<engine::Text> meaningText{this, "meaningText"};

    void Awake() override;
    void OnDestroy() override;

    // Shown for a frame at full opacity, then grows to `endScale` while it fades over `time`.
    void FlyInKanji(const Kanji& kanji, float time);

  private:
    engine::Sequence flight;
};

extern const engine::Template<PowerupFlyInView> PowerupFlyInTemplate;

}  // namespace zorvane
