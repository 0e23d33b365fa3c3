/*
 * Writes the version once, in Start; a node without a Text is left as it is.
 */
#include "src/shell/VersionDisplay.h"

#include "engine/core/Node.h"
#include "engine/sys/SystemInfo.h"
#include "engine/ui/Text.h"

namespace zorvane {

void VersionDisplay::Start() {
    if (engine::Text* text = node().GetComponent<engine::Text>()) {
        text->text = "Ver. " + engine::SystemInfo::AppVersion();
    }
}

}  // namespace zorvane
