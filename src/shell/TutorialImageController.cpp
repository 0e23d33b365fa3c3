/*
 * Reads the stored float again in each Update, so a changed parameter or language moves the
 * picture.
 */
#include "src/shell/TutorialImageController.h"

#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "src/language/LocalizationController.h"

namespace zorvane {

void TutorialImageController::Update() {
    node().localPosition.y =
        engine::Prefs::GetFloat(parameterPrefix + LocalizationController::GetLanguage());
}

}  // namespace zorvane
