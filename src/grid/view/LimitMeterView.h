#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Sprite.h"
#include "src/grid/controller/round/RoundWaits.h"

#include <array>
#include <functional>

namespace zorvane {

// The column of fifteen cells beside the grid that counts the composite blocks made since the
// last limit break: filled cells take their block's colour, cells 5 and 10 carry the limit gems,
// and a break locks the reached cells one after another with a spinning lock. The round decides
// heights and breaks; this only shows them. Its lock routine runs on the meter's own node, which
// stays active while the menu is up, so a break started in play always reaches its callback.
class LimitMeterView : public engine::Behaviour {
  public:
    static constexpr int CELLS = 15;
    static constexpr float lockStep = RoundWaits::lockStep;

    engine::Color baseColor{1, 1, 1, 0.5f};
    float singleNextScale = 1;
    float tripleNextScale = 0.88f;
    float time = 0.75f;
    static inline bool IS_DEBUG = false;

    // Index 0 is the bottom cell.
    static inline std::array<engine::Ref<engine::Sprite>, CELLS> meterSprites;
    static inline int limitMeterHeight = 0;
    static void ResetClassState();

    void Awake() override;
    void Start() override;

    static void SetRawHeight(int height) { limitMeterHeight = height; }
    // Fills cell `height` (1-based) with the colour; the limit cells chime and shake.
    void SetHeight(int height, engine::Color color);
    void ResetHeight();
    void ResetLimitBlock(int index);
    // World positions of a cell, the index clamped into the meter.
    static engine::Vector3 GetPositionOfNext();
    static engine::Vector3 GetPositionByIndex(int index);

    // Locks (or unlocks) cells start..end-1 one every lockStep, then runs the callback once.
    void SetLocks(int startIndex, int endIndex, bool state, std::function<void()> callback = {});
    void SetLock(int index, bool state);
    void SetLocksManually(int startIndex, int endIndex);
    void ResetLocksManually();
    static bool IsLocked(int index);

    void TransformFromSingleToTriple();
    void TransformFromTripleToSingle();

    void CheckIfShouldDisplayLimitGem() { ShowDueGems(false); }
    void CheckIfShouldIntroduceLimitGem() { ShowDueGems(true); }
    void SetLimitGemToActive(int limitIndex);
    void IntroduceLimitGem(int limitIndex);
    void AnimateGem(int index);
    static bool IsGemActive(int limitIndex);

  private:
    void ShowDueGems(bool introduce);

    engine::Subscription queueSetup;
    engine::Subscription newKanji;
};

// The meter's column, bottom cell at the node.
extern const engine::Template<LimitMeterView> LimitMeterTemplate;

}  // namespace zorvane
