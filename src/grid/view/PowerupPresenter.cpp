/*
 * Turns the round's power-up events into tweens, explosions, sounds and calls on other views. Its
 * own state is a pool of spare explosions; blocks, the block parent, the preview and the meter are
 * reached through the owner and tested on use, as they may be absent. SweepStarted should come
 * before the CellSwept calls of the same sweep, since it fills the pool that they draw on.
 */
#include "src/grid/view/PowerupPresenter.h"

#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Scene.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/view/ArrowCounterView.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/FreeFloatingExplosion.h"
#include "src/grid/view/GridView.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/grid/view/PowerupExplanationView.h"
#include "src/grid/view/RoundPresenter.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"

namespace zorvane {

using Outcome = PowerupSweep::Outcome;

namespace {

// Where a direction source ends its flight, in the block parent's coordinates: past the
// grid's edge on its way.
constexpr float flyOffRight = 15;
constexpr float flyOffUp = 26;
constexpr float flyOffLeft = -6;
constexpr float flyOffDown = -37;

}  // namespace

GridView* PowerupPresenter::Grid() const {
    // The grid view is looked for on the block parent's own parent. The result is null if either
    // node or the component is missing, so callers test it.
    engine::Node* grid = owner.blockParent ? owner.blockParent->parent() : nullptr;
    return grid ? grid->GetComponent<GridView>() : nullptr;
}

void PowerupPresenter::PowerupExplained(const std::string& literal, const std::string& text) {
    if (PowerupExplanationView* explanation = PowerupExplanationView::instance.Get()) {
        explanation->DisplayExplanation(literal, text);
    }
}

void PowerupPresenter::SweepStarted(const PowerupSweep& sweep) {
    // Done even if the source has no object on screen, because the swept cells can still explode.
    ReserveExplosions(sweep);
    if (KanjiBlockController* source = owner.ObjectOf(sweep.source)) {
        WindUp(source->node(), sweep.kind == PowerupSweep::Kind::DIRECTION);
    }
}

// The powered look, then two shakes of the block's scale.
void PowerupPresenter::WindUp(engine::Node& block, bool isDirection) {
    if (KanjiBlockView* view = block.GetComponentInChildren<KanjiBlockView>()) {
        view->SetPowerupView(true);
    }
    // Both shakes work from the scale at rest, taken before the first one disturbs it. With a rest
    // scale of 1, a direction source gets 1.25 and then 1, both at strength 0.25; other sources
    // get 0.125 twice, at strength 1.25 and then 1.
    const float rest = block.localScale.x;
    // The second shake starts from a callback, by which time the block may be gone; the reference
    // lets that be checked.
    const engine::Ref<engine::Node> shaken(block);
    const float first = isDirection ? 1.25f * rest : 0.125f;
    const float second = isDirection ? rest : 0.125f;
    const float strength = isDirection ? 0.25f : 1.25f * rest;
    engine::TweenShakeScale(block, first, strength, 10, 90, isDirection)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete([shaken, second, strength, rest, isDirection] {
            if (shaken) {
                engine::TweenShakeScale(*shaken, second, isDirection ? strength : rest, 10, 90,
                                        isDirection)
                    .SetEase(engine::Ease::InOutBounce);
            }
        });
}

void PowerupPresenter::CellSwept(const PowerupSweep::Swept& swept, const PowerupSweep& sweep) {
    switch (swept.outcome) {
        case Outcome::EMPTY:
            ExplodeAt(swept.cell);
            AudioManager::Play(&AudioManager::PlayBlockRemovalSound);
            break;
        case Outcome::SOURCE:
            ExplodeAt(swept.cell);
            AudioManager::Play(&AudioManager::PlayBlockRemovalSound);
            break;
        // Sound without an explosion, so the number reserved is an upper bound; spares left over
        // stay in the pool for a later sweep.
        case Outcome::CLEARED:
            AudioManager::Play(&AudioManager::PlayBlockRemovalSound);
            break;
        case Outcome::FLY_OFF:
            if (KanjiBlockController* source = owner.ObjectOf(swept.block)) {
                // The flight is given the sweep's own duration, so the block travels for as long
                // as the sweep runs.
                FlyOff(source->node(), sweep.direction, static_cast<float>(sweep.SweepTime()));
            }
            break;
        default:
            break;
    }
}

void PowerupPresenter::FlyOff(engine::Node& block, SweepDirection direction, float time) {
    const auto ease = engine::Ease::InOutQuart;
    // One axis is tweened, so the block keeps its row or column. The end point is fixed and not
    // relative: a source going right ends at x 15 from whichever column it starts, and so covers
    // less ground in the same time the further right it begins.
    switch (direction) {
        case SweepDirection::RIGHT:
            engine::TweenLocalMoveX(block, flyOffRight, time).SetEase(ease);
            break;
        case SweepDirection::UP:
            engine::TweenLocalMoveY(block, flyOffUp, time).SetEase(ease);
            break;
        case SweepDirection::LEFT:
            engine::TweenLocalMoveX(block, flyOffLeft, time).SetEase(ease);
            break;
        case SweepDirection::DOWN:
            engine::TweenLocalMoveY(block, flyOffDown, time).SetEase(ease);
            break;
    }
}

// Every visited cell may blow up: an empty one, or the source's.
void PowerupPresenter::ReserveExplosions(const PowerupSweep& sweep) {
    if (!owner.blockParent) {
        return;
    }
    // References to destroyed explosions would still count towards the size, and the pool would
    // come out short of usable ones.
    std::erase_if(spareExplosions, [](const auto& spare) { return !spare; });
    size_t cells = 0;
    for (const std::vector<GridPosition>& group : sweep.groups) {
        cells += group.size();
    }
    spareExplosions.reserve(cells);
    // Only the shortfall is made: for 9 cells with 4 live spares left over, 5 are added.
    while (spareExplosions.size() < cells) {
        spareExplosions.emplace_back(
            engine::Instantiate(FreeFloatingExplosionTemplate, *owner.blockParent));
    }
}

void PowerupPresenter::ExplodeAt(GridPosition cell) {
    if (!owner.blockParent) {
        return;
    }
    FreeFloatingExplosion* explosion = nullptr;
    // A spare may have been destroyed since it was reserved, so dead entries are thrown away until
    // a live one turns up. The one used leaves the pool and is not handed out twice.
    while (!explosion && !spareExplosions.empty()) {
        explosion = spareExplosions.back().Get();
        spareExplosions.pop_back();
    }
    // Covers an empty pool, at the price of creating an explosion during the sweep.
    if (!explosion) {
        explosion = &engine::Instantiate(FreeFloatingExplosionTemplate, *owner.blockParent);
    }
    // Placed before it is activated, so that it starts at its cell; spares are created without a
    // position.
    explosion->node().localPosition = GridGeometry::ToWorld(cell);
    explosion->ActivateExplosion();
}

void PowerupPresenter::PreviewTripled() {
    // Preview and meter change together but are tested separately, so one still changes when the
    // other is missing. RoundPresenter::RoundReset reads the preview's mode to turn both back.
    if (NextDisplayController* next = owner.nextDisplayController.Get()) {
        next->TransformFromSingleToTriple();
    }
    if (LimitMeterView* meter = owner.limitMeterView.Get()) {
        meter->TransformFromSingleToTriple();
    }
}

void PowerupPresenter::HintMarked(GridPosition cell) {
    GridView* grid = Grid();
    // A missing grid gives a null cell too, so grid is known to be valid inside the body.
    if (engine::Node* marked = grid ? grid->GetGridCell(cell) : nullptr) {
        grid->MarkBlock(*marked);
    }
}

void PowerupPresenter::HintMarkersCleared() {
    if (GridView* grid = Grid()) {
        grid->RestoreGridView();
    }
}

void PowerupPresenter::HintChargesShown(int charges) {
    ArrowCounterView::AnimateArrowViewsLeft(charges);
}

}  // namespace zorvane
