#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/study/GlossaryRow.h"
#include "src/study/SlicedList.h"
#include "src/study/model/LearningWordsBuild.h"

#include <memory>
#include <optional>

namespace zorvane {

// The kanji and words the last level-up unlocked, the new ones marked, under a caption that
// greets a level-up for a few seconds, and the switch that shows this list after each level-up.
// It builds again each time it shows and when the favorites change.
class LearningWordScrollerController : public SlicedList {
  public:
    static constexpr float levelUpCaptionSeconds = 4;
    static constexpr float captionFadeSeconds = 0.5f;

    LearningWordScrollerController() : SlicedList(GlossaryRow::HEIGHT) { rebuildsWhenShown = true; }

    engine::Wired<engine::Toggle> showOnLevelUpToggle{this, "showOnLevelUpToggle"};
    engine::Wired<engine::Node> levelupText{this, "levelupText"};
    engine::Wired<engine::Node> makewordsandkanjiText{this, "makewordsandkanjiText"};

    // The level-up caption, cross-faded into the standing one after a few seconds; the standing
    // one alone before the first level-up. Both stand in one place, shown by their groups' alpha.
    void ShowLevelUpText();
    void ResetScrollHeight() { myScroller->SetScrollPosition(0); }
    int NumberOfRows() const override { return build ? build->NumberOfRows() : 0; }

    engine::RecyclingListRow& GetCellView(engine::RecyclingList& scroller, int dataIndex,
                                          int cellIndex) override;

    void Start() override;
    void OnEnable() override;
    void Update() override;

  protected:
    void StartBuild() override;
    bool StepBuild() override { return build->Step(); }

  private:
    // The level-up caption's alpha; the standing one takes the rest.
    void ShowCaption(float levelUpAlpha);
    void SyncToggle();

    std::optional<LearningWordsBuild> build;
    float levelUpCaptionLeft = 0;  // game time until the level-up caption is gone
};

}  // namespace zorvane
