#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/model/KanjiBlock.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace zorvane {

class KanjiBlockView;

// One block on screen: owns its grid block, fills the view with the literal, the reading line
// and the meaning callout, places it at its cell and makes the falling block pulse.
class KanjiBlockController : public engine::Behaviour {
  public:
    static constexpr float pulseTimeMultiplier = 2.5f;
    struct Readings {
        std::string kana;
        std::string romaji;
    };
    // The reading lines of a kanji; a component shows `meaning` in italics instead.
    static Readings ReadingLines(const Kanji& kanji, std::string_view meaning);

    // The object of `block` under `parent`, at its cell, showing its kanji.
    static KanjiBlockController& Create(engine::Node& parent, KanjiBlockPtr block);

    void Update() override;

    const KanjiBlockPtr& GetKanjiBlock() const { return kanjiBlock; }
    KanjiBlockView& View() { return *kanjiBlockView; }
    void SetKanji(const Kanji& kanji);
    void SetPosition(GridPosition gridPosition);
    void SetMovingView(bool isMoving);
    // The block's power-up look.
    void SetPowered(bool isOn);
    // The block leaves for `position`.
    void AnimateMovement(engine::Vector3 position, bool isWord, bool emphasis);
    bool IsBlockMoving() const { return isBlockMoving; }
    // The pulse follows the fall interval in force.
    void SetFallInterval(float interval) { pulseTime = interval * pulseTimeMultiplier; }
    float PulseTime() const { return pulseTime; }

    engine::Ref<KanjiBlockView> kanjiBlockView;

  private:
    KanjiBlockPtr kanjiBlock;
    bool isBlockMoving = false;
    float pulseTime = 2;
};

}  // namespace zorvane
