#include "src/shell/GlossaryButton.h"

#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/study/model/History.h"

namespace zorvane {

void GlossaryButton::OnClickGlossaryButton() {
    if (History::Count() > 1) {
        engine::Prefs::SetInt("historyArrowSeen", 1);
    }
}

void GlossaryButton::Update() {
    attentionArrow->SetActive(engine::Prefs::GetInt("historyArrowSeen", 0) == 0 &&
                              !BlockGridController::isRunning && History::Count() >= 2);
}

}  // namespace zorvane
