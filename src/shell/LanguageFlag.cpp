/*
 * Brings a flag's colour back by hiding its shade, then selects its button.
 */
#include "src/shell/LanguageFlag.h"

namespace zorvane {

void LanguageFlag::ShowColour() {
    shade->node().SetActive(false);
    button->Select();
}

}  // namespace zorvane
