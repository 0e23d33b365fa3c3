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

// In real time: a tutorial page that holds the round at time scale 0 comes up during the
// slide, and would leave the display half above the screen's edge.
void InGameUI::Slide(float labelsTo, float valuesTo, float duration) {
    const auto move = [duration](engine::Text& text, float y) {
        engine::TweenAnchorPosY(engine::RectTransform::Of(text.node()), y, duration, true)
            .SetUpdate(true);
    };
    for (engine::Text* label : {&*scoreLabel, &*highScoreLabel, &*numKanjiLabel}) {
        move(*label, labelsTo);
    }
    for (engine::Text* value : {&*score, &*highScore, &*numKanji}) {
        move(*value, valuesTo);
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
