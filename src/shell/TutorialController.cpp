#include "src/shell/TutorialController.h"

#include "engine/store/Prefs.h"

namespace zorvane {

bool TutorialController::GetTutorialDoneYet() {
    for (const char* key : {"inputTutorialHappened", "kanjiTutorialHappened",
                            "wordTutorialHappened", "thirdInstructionsHappened"}) {
        if (engine::Prefs::GetInt(key, 0) == 0) {
            return false;
        }
    }
    return true;
}

bool TutorialController::HasThirdInstructionsHappened(bool /*includeScoreCondition*/) {
    return engine::Prefs::GetInt("thirdInstructionsHappened", 0) >= 1;
}

}  // namespace zorvane
