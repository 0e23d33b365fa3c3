#include "src/shell/InGameUI.h"

#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformTweens.h"
#include "src/shell/Managers.h"
#include "src/shell/PlayerStats.h"
#include "src/shell/ScoreManager.h"

#include <fmt/format.h>

namespace zorvane {

void InGameUI::InGameUIStartAnimation() {
    Slide(upperY, lowerY, 1);
}

void InGameUI::InGameUIEndAnimation() {
    Slide(316, 275, 0.3f);
}

void InGameUI::Slide(float labelsTo, float valuesTo, float duration) {
    for (engine::Text* label : {&*scoreLabel, &*highScoreLabel, &*numKanjiLabel}) {
        engine::TweenAnchorPosY(engine::RectTransform::Of(label->node()), labelsTo, duration, true);
    }
    for (engine::Text* value : {&*score, &*highScore, &*numKanji}) {
        engine::TweenAnchorPosY(engine::RectTransform::Of(value->node()), valuesTo, duration, true);
    }
}

void InGameUI::Start() {
    if (ScoreManager* scores = Managers::Score()) {
        scoreUpdates = engine::Subscription(scores->onScoreUpdated, [this] { UpdateScoreUI(); });
    }
    UpdateScoreUI();
}

void InGameUI::UpdateScoreUI() {
    const ScoreManager* scores = Managers::Score();
    score->text = fmt::format("{}", scores ? scores->currentScore : 0);
    highScore->text = fmt::format("{}", engine::Prefs::GetInt("highScore", 0));
    numKanji->text = PlayerStats::UnlockedKanjiText();
}

}  // namespace zorvane
