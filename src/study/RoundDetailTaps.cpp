/*
 * Turns a short tap during a running round into the detail pop-up for what was tapped. Update
 * remembers a finger that came down on the interface or at a time when taps are not taken, and
 * skips it when it lifts. For an accepted tap, ItemAt tries the grid cell, then the blocks'
 * callouts, then the bonus words. If none is hit, an empty lexigram is still passed to the pop-up.
 */
#include "src/study/RoundDetailTaps.h"

#include "engine/core/Node.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/view/GridInputManager.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/RoundPresenter.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/study/InfoBlockPopUp.h"
#include "src/study/model/BonusWordRows.h"

#include <cmath>

namespace zorvane {

using engine::TouchPhase;
using engine::Vector2;

namespace {

// Without an event system, no point counts as being over the interface.
bool OverInterface() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverUi();
}

// Whether a world point lies on a shown sprite (centred on its node).
bool Hits(const engine::Sprite* sprite, engine::Vector3 world) {
    // A node scaled to zero width has nothing to hit, and its transform could not be inverted.
    if (!sprite || !sprite->node().ActiveInHierarchy() || sprite->node().localScale.x == 0) {
        return false;
    }
    const engine::Vector3 local = sprite->node().InverseTransformPoint(world);
    // The point is in the node's own units, so the unscaled size applies. A width of 2 accepts x
    // from -1 to 1, edges included.
    return std::abs(local.x) <= sprite->size.x / 2 && std::abs(local.y) <= sprite->size.y / 2;
}

}  // namespace

bool RoundDetailTaps::LeavesBlockAlone(const engine::Touch& touch) {
    const float h = static_cast<float>(engine::Screen::height);
    const Vector2 d{touch.position.x - touch.startPosition.x,
                    touch.position.y - touch.startPosition.y};
    // Movement in both directions is measured against the screen height, so the limit scales with
    // resolution.
    if (std::hypot(d.x, d.y) > tapSlop * h) {
        return false;
    }
    const bool swipes = SettingsMenu::GetInputMode() == 1;
    // In input mode 1 any short touch passes. Otherwise the start must lie far enough from the
    // edge at y = h: with h 1000 and a steeringHeight of 0.2, starts at y 800 or less would pass.
    return swipes || h - touch.startPosition.y >= steeringHeight * h;
}

bool RoundDetailTaps::TakesTaps() const {
    const GameManager* game = Managers::Game();
    // A missing picker or game manager does not block taps, but a missing round does.
    return round && BlockGridController::IsRunning() && !BlockGridController::IsQuizOpen() &&
           !(picker && picker->IsActive()) && (!game || game->IsIn<GamePlayState>());
}

void RoundDetailTaps::Update() {
    const bool takesTaps = TakesTaps();
    for (const engine::Touch& touch : engine::Input::touches()) {
        // Decided when the finger lands, so a press that starts on a button and slides off it
        // before lifting does not open the pop-up.
        if (touch.phase == TouchPhase::Began && (OverInterface() || !takesTaps)) {
            ignoredFinger = touch.fingerId;
        }
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            continue;
        }
        const bool ignored = touch.fingerId == ignoredFinger;
        // Cleared on lift or cancel because finger ids are used again; otherwise a later touch
        // with the same id would be ignored. The line above must read the mark first.
        ignoredFinger = ignored ? -1 : ignoredFinger;
        if (!ignored && takesTaps && touch.phase == TouchPhase::Ended && LeavesBlockAlone(touch)) {
            // Looks up where the finger landed, not where it lifted. The return allows one pop-up
            // per frame.
            InfoBlockPopUp::ShowInRound(ItemAt(touch.startPosition));
            return;
        }
    }
}

// A block's tile first: a callout draws under the tiles of the row above its block.
JapaneseLexigram RoundDetailTaps::ItemAt(Vector2 screenPoint) const {
    if (!round || !input || !view) {
        return {};
    }
    const GridPosition cell = input->InputPositionToGridPosition(screenPoint);
    if (KanjiBlockPtr block = round->Model().GetBlock(cell.x, cell.y)) {
        return JapaneseLexigram(block->kanji);
    }
    const engine::Vector3 world = view->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // Callouts can be searched only when the round's events go to a RoundPresenter; with another
    // receiver this step is passed over.
    if (const auto* views = dynamic_cast<const RoundPresenter*>(&round->Events())) {
        for (const auto& [block, object] : views->Blocks()) {
            if (object && Hits(object->View().Callout().GetComponent<engine::Sprite>(), world)) {
                return JapaneseLexigram(block->kanji);
            }
        }
    }
    return BonusWordAt(world);
}

JapaneseLexigram RoundDetailTaps::BonusWordAt(engine::Vector3 world) const {
    const WordBonusController* bonus = WordBonusController::current.Get();
    if (!bonus) {
        return {};
    }
    for (size_t w = 0; w < bonus->blockSpriteRenderers.size(); ++w) {
        // Sprite w belongs to word w. There may be more sprites than words, so the index is
        // checked before the word is read.
        if (w < bonus->bonusWords.size() && Hits(bonus->blockSpriteRenderers[w].Get(), world)) {
            const std::vector<LexigramScrollerData> words =
                BonusWordRows::Of({bonus->bonusWords[w]}, 1);
            return words.empty() ? JapaneseLexigram{} : words.front().lexigram;
        }
    }
    return {};
}

}  // namespace zorvane
