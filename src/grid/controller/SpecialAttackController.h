#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/grid/controller/round/RoundEvents.h"
#include "src/grid/controller/round/RoundServices.h"
#include "src/grid/controller/round/RoundSounds.h"
#include "src/grid/controller/round/RoundState.h"
#include "src/grid/model/StorePowerups.h"

#include <vector>

namespace zorvane {

class BlockGridController;

// Makes the round's power-ups happen beside the round controller: fires the first pending one
// (its grants, its explanation and fly-in, its sweep), moves a running sweep and the falling
// block's hint markers on every frame of play, finds power-ups in the grid for breaks and
// bombs, and launches the store power-ups the player holds. What it changes it commits to the
// round's value and model first and then tells the round's events.
class SpecialAttackController : public engine::Behaviour {
  public:
    using PowerupContainer = RoundState::PowerupContainer;
    static constexpr float flyinTime = 2;
    static constexpr float unlockedPopupDelay = 0.051f;
    static constexpr const char* unlockedPopupText =
        "You just unlocked a Powerup! Collect them all!";
    static constexpr const char* outOfStockText =
        "You're out of this item! Click here to go to the store to get more!";
    // A store power-up's stock changed by a launch (the launcher shows its count).
    using PowerupCountChangedAction = engine::Event<STORE_POWERUP>;
    static inline PowerupCountChangedAction OnPowerupCountChanged;
    static void ResetClassState();

    // The round's own, made with the catalogue loaded the first time it is asked for.
    static SpecialAttackController& For(BlockGridController& round);

    void Update() override;

    // False (nothing happens, nothing counts) when the kanji is no power-up or its block has
    // left the grid.
    bool ActivateSpecialAttack(const PowerupContainer& powerupContainer);
    // The powered blocks; with none, one drawn (and powered when `powerupIfFound`).
    std::vector<PowerupContainer> FindPowerupInGrid(bool powerupIfFound);
    // The spawned block's markers start when the hint rules allow them.
    void StartHintMarkers(const KanjiBlockPtr& spawned);
    // The player meets the power-up (a spawn, a queued activation): the first time, the trophy
    // pop-up says so.
    void SetSeen(const Kanji& powerup);
    void LaunchStorePowerup(STORE_POWERUP powerup);
    // Spends one of the player's stock; false (and the out-of-stock card) with none.
    bool CheckPowerupCount(STORE_POWERUP powerup);
    void FlyInKanji(const Kanji& kanji, float time = flyinTime);
    void SetToTripleNextMode();
    void SetToDoubleBonusWordMode();

    engine::Ref<BlockGridController> blockGridController;

  private:
    void StartSweep(PowerupSweep sweep);
    void AdvanceSweep(RoundState& value);
    void Score(int points, GridPosition cell);
    void AdvanceMarkers(RoundState& value);
    bool AreTutorialsDone();
    void Explain(const std::string& literal, const std::string& text);
    RoundEvents& Events();
    const RoundServices& Services() const;
    void Sound(RoundSounds::Cue cue);
    static void CountChanged(STORE_POWERUP powerup);

    // Reused every frame, so a running sweep allocates nothing.
    std::vector<PowerupSweep::Swept> swept;
};

}  // namespace zorvane
