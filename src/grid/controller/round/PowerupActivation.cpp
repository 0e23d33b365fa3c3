/*
 * Turns one fired power-up into its consequences through a switch on the action's type. Grants are
 * added straight to the round and to a static hint counter, while flags and the sweep travel back
 * in the returned Effect. The default sweep is built before the switch, so a case that only grants
 * or sets a flag still sweeps the square round the block.
 */
#include "src/grid/controller/round/PowerupActivation.h"

#include "src/grid/model/SpecialAttackModel.h"
#include "src/grid/model/SpecialAttackShapes.h"

namespace zorvane {

using Type = SpecialAttackAction::SpecialAttackType;

PowerupActivation::Effect PowerupActivation::Activate(RoundState& round,
                                                      const SpecialAttackAction& action,
                                                      const Kanji& powerup,
                                                      const KanjiBlockPtr& source,
                                                      const BlockGridModel& model) {
    Effect effect;
    // The mode power-ups sweep the square round their block.
    effect.sweep = PowerupSweep::Shape(source, SpecialAttackShapes::DefaultShape());
    RoundState::PowerupActions& grants = round.powerupActions;
    // The counter's meaning depends on the case: a radius for EXPLODE, picks for SWAP and
    // MANUAL_REMOVE, kanji and hint charges for LUCKY.
    const int strength = action.counter;
    switch (action.attackType) {
        case Type::SHAPE:
            effect.sweep = PowerupSweep::Shape(
                source, action.shape.value_or(SpecialAttackShapes::DefaultShape()));
            break;
        case Type::DIRECTION:
            effect.sweep = PowerupSweep::Direction(source, action.sweepDirection);
            break;
        case Type::NEXT_VIEW:
            effect.tripleNext = true;
            break;
        case Type::SHOW_ARROWS:
            SpecialAttackModel::blockMarkerAppearanceCounter += strength;
            break;
        case Type::EXPLODE:
            effect.sweep = PowerupSweep::Explosion(source, strength);
            break;
        case Type::SWAP:
            effect.explain = false;
            grants.setSwap = true;
            // Adds instead of assigning, so grants still pending stack: 2 swaps left plus a
            // strength of 3 give 5.
            grants.numSwaps += strength;
            break;
        case Type::LUCKY:
            grants.numLuckyKanjiToAdd += strength;
            SpecialAttackModel::blockMarkerAppearanceCounter += strength;
            break;
        case Type::MANUAL_REMOVE:
            effect.explain = false;
            grants.setManualDestroy = true;
            grants.numKanjiToDestroy += strength;
            break;
        case Type::SLOW_DOWN:
            effect.slowDown = true;
            break;
        case Type::REMOVE_COMPONENT:
            // Searches for `powerup`, not the source's own kanji, since the power-up may have been
            // found among the block's components.
            effect.sweep = PowerupSweep::Components(source, model, powerup, powerup.Emoji());
            break;
        case Type::DOUBLE_BONUS:
            effect.doubleBonus = true;
            break;
    }
    return effect;
}

}  // namespace zorvane
