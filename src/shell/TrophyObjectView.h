#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "src/language/Kanji.h"

#include <vector>

namespace zorvane {

// One trophy: a power-up kanji with its emoji, meaning, running number and counter, or the
// locked look while it has not been seen.
class TrophyObjectView : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> kanjiIconText{this, "kanjiIconText"};
    engine::Wired<engine::Text> meaningText{this, "meaningText"};
    engine::Wired<engine::Text> emojiText{this, "emojiText"};
    engine::Wired<engine::Text> remainderText{this, "remainderText"};
    engine::Wired<engine::Node> unlockedLook{this, "unlockedLook"};
    engine::Wired<engine::Node> lockedLook{this, "lockedLook"};
    std::vector<engine::Ref<engine::Text>> indexTMP;
    engine::Font standaloneFont;
    engine::Font nonStandaloneFont;
    int idx = 0;

    void SetupTrophy(const Kanji& kanji, int numRemaining, int index);
    void SetupIndexLabel(int index);
    void OnEnable() override { SetupIndexLabel(idx); }
};

extern const engine::Template<TrophyObjectView> TrophyObjectTemplate;

}  // namespace zorvane
