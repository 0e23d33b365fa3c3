#include "src/study/LearningWordScrollerController.h"

#include "engine/core/Time.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/settings/SettingsMenu.h"
#include "src/study/GlossaryRow.h"

namespace zorvane {

using namespace engine;

void LearningWordScrollerController::ShowLevelUpText() {
    const bool levelUp = KanjiQueue::CalculateLevel(false) > 0;
    ShowCaption(levelUp);
    levelUpCaptionLeft = levelUp ? levelUpCaptionSeconds : 0;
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
    if (IsStarted()) {
        SyncToggle();
    }
    SlicedList::OnEnable();
}

void LearningWordScrollerController::SyncToggle() {
    showOnLevelUpToggle->SetIsOnWithoutNotify(SettingsMenu::IsShowingLearningWords());
}

void LearningWordScrollerController::Update() {
    if (levelUpCaptionLeft > 0) {
        levelUpCaptionLeft -= Time::deltaTime;
        if (levelUpCaptionLeft <= 0) {
            ShowCaption(false);
        }
    }
    SlicedList::Update();
}

void LearningWordScrollerController::StartBuild() {
    build.emplace(LearningWordsBuild::Current());
}

void LearningWordScrollerController::ShowCaption(bool levelUp) {
    levelupText->SetActive(levelUp);
    makewordsandkanjiText->SetActive(!levelUp);
}

}  // namespace zorvane
