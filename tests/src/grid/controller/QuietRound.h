#pragma once

#include "engine/store/Prefs.h"
#include "src/shell/LocalizationView.h"

namespace zvtest {

// The tutorial done (or not), quizzes and card waits off and words checked first, so a round
// runs the same every time.
inline void PrepareQuietRound(bool tutorialDone) {
    using engine::Prefs;
    for (const char* key : {"inputTutorialHappened", "kanjiTutorialHappened",
                            "wordTutorialHappened", "thirdInstructionsHappened"}) {
        Prefs::SetInt(key, tutorialDone ? 1 : 0);
    }
    Prefs::SetInt("level", 431);
    for (const char* key : {"showflonmade", "showflonmiss", "showminigame", "IsEasyMode",
                            "numpowerupsatopqueue", "numKanjiToNextLevel"}) {
        Prefs::SetInt(key, 0);
    }
    for (const char* key : {"hasseennskanji", "hasseendiffcompkanji", "hasseenwordwithkana"}) {
        Prefs::SetInt(key, 1);
    }
    Prefs::SetInt("numWordsToNextLevel", 1000);
    // A returning player, so no first-run pop-up covers the grid.
    zorvane::LocalizationView::SetInitialLanguageSelected();
    Prefs::SetInt("HasSpeedChooserBeenSelected", 1);
}

}  // namespace zvtest
