#include "src/study/RoundDetailTaps.h"

#include "engine/core/Node.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/GridInputManager.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/controller/WordBonusController.h"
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

bool OverInterface() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverUi();
}

}  // namespace

bool RoundDetailTaps::LeavesBlockAlone(const engine::Touch& touch) {
    const float h = static_cast<float>(engine::Screen::height);
    const Vector2 d{touch.position.x - touch.startPosition.x,
                    touch.position.y - touch.startPosition.y};
    if (std::hypot(d.x, d.y) > tapSlop * h) {
        return false;
    }
    const bool swipes = SettingsMenu::GetInputMode() == 1;
    return swipes || h - touch.startPosition.y >= steeringHeight * h;
}

bool RoundDetailTaps::TakesTaps() const {
    const GameManager* game = Managers::Game();
    return round && BlockGridController::isRunning && !BlockGridController::IsQuizOpen() &&
           !(picker && picker->IsActive()) && (!game || game->IsIn<GamePlayState>());
}

void RoundDetailTaps::Update() {
    const bool takesTaps = TakesTaps();
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == TouchPhase::Began && (OverInterface() || !takesTaps)) {
            ignoredFinger = touch.fingerId;
        }
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            continue;
        }
        const bool ignored = touch.fingerId == ignoredFinger;
        ignoredFinger = ignored ? -1 : ignoredFinger;
        if (!ignored && takesTaps && touch.phase == TouchPhase::Ended && LeavesBlockAlone(touch)) {
            InfoBlockPopUp::ShowInRound(ItemAt(touch.startPosition));
            return;
        }
    }
}

JapaneseLexigram RoundDetailTaps::ItemAt(Vector2 screenPoint) const {
    if (round && input) {
        const GridPosition cell = input->InputPositionToGridPosition(screenPoint);
        if (KanjiBlockPtr block = round->Model().GetBlock(cell.x, cell.y)) {
            return JapaneseLexigram(block->kanji);
        }
    }
    return BonusWordAt(screenPoint);
}

JapaneseLexigram RoundDetailTaps::BonusWordAt(Vector2 screenPoint) const {
    const WordBonusController* bonus = WordBonusController::current.Get();
    if (!bonus || !view) {
        return {};
    }
    const engine::Vector3 world = view->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    for (size_t w = 0; w < bonus->blockSpriteRenderers.size(); ++w) {
        const engine::Sprite* block = bonus->blockSpriteRenderers[w].Get();
        if (!block || !block->node().ActiveInHierarchy() || w >= bonus->bonusWords.size()) {
            continue;
        }
        const engine::Vector3 local = block->node().InverseTransformPoint(world);
        if (std::abs(local.x) <= block->size.x / 2 && std::abs(local.y) <= block->size.y / 2) {
            const std::vector<LexigramScrollerData> words =
                BonusWordRows::Of({bonus->bonusWords[w]}, 1);
            return words.empty() ? JapaneseLexigram{} : words.front().lexigram;
        }
    }
    return {};
}

}  // namespace zorvane
