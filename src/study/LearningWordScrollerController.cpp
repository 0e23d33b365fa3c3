/*
 * Shows the learning words as glossary rows, keeps the switch in step with its setting, and fades
 * between two captions. ShowLevelUpText starts a countdown that Update runs down.
 */
#include "src/study/LearningWordScrollerController.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/settings/SettingsMenu.h"
#include "src/study/GlossaryRow.h"

#include <algorithm>

namespace zorvane {

using namespace engine;

void LearningWordScrollerController::ShowLevelUpText() {
    const bool levelUp = KanjiQueue::CalculateLevel(false) > 0;
    ShowCaption(levelUp ? 1 : 0);
    // 4 seconds plus a fade of 0.5 gives 4.5; zero leaves Update nothing to fade.
    levelUpCaptionLeft = levelUp ? levelUpCaptionSeconds + captionFadeSeconds : 0;
}

RecyclingListRow& LearningWordScrollerController::GetCellView(RecyclingList& scroller,
                                                              int dataIndex, int) {
    return GlossaryRow::In(scroller, build->RowData(dataIndex));
}

void LearningWordScrollerController::Start() {
    SyncToggle();
    SlicedList::Start();
    RebuildOn(Favorites::OnFavoritesChanged);
    showOnLevelUpToggle->onValueChanged.Add(
        [](bool isOn) { SettingsMenu::SetShowingLearningWords(isOn); });
}

void LearningWordScrollerController::OnEnable() {
    // Before the first Start this is skipped, as Start syncs the switch itself.
    if (IsStarted()) {
        SyncToggle();
    }
    SlicedList::OnEnable();
}

void LearningWordScrollerController::SyncToggle() {
    // Set without notifying, or the handler added in Start would write the setting back.
    showOnLevelUpToggle->SetIsOnWithoutNotify(SettingsMenu::IsShowingLearningWords());
}

void LearningWordScrollerController::Update() {
    // The fade counts fixed steps of game time, so it lasts as long at any frame rate.
    if (levelUpCaptionLeft > 0) {
        levelUpCaptionLeft -= Time::fixedDeltaTime * static_cast<float>(Time::fixedSteps);
        // The clamp holds the alpha at 1 until 0.5 seconds remain; at 0.25 left both captions
        // stand at 0.5.
        ShowCaption(std::clamp(levelUpCaptionLeft / captionFadeSeconds, 0.0f, 1.0f));
    }
    SlicedList::Update();
}

void LearningWordScrollerController::StartBuild() {
    build.emplace(LearningWordsBuild::Current());
}

void LearningWordScrollerController::ShowCaption(float levelUpAlpha) {
    levelupText->GetComponent<CanvasGroup>()->alpha = levelUpAlpha;
    makewordsandkanjiText->GetComponent<CanvasGroup>()->alpha = 1 - levelUpAlpha;
}

}  // namespace zorvane
