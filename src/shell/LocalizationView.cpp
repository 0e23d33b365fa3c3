#include "src/shell/LocalizationView.h"

#include "engine/store/Prefs.h"

namespace zorvane {

bool LocalizationView::HasInitialLanguageBeenSelected() {
    return engine::Prefs::GetInt("HasInitialLanguageBeenSelected", 0) != 0;
}

void LocalizationView::SetInitialLanguageSelected() {
    engine::Prefs::SetInt("HasInitialLanguageBeenSelected", 1);
}

}  // namespace zorvane
