#pragma once

#include "engine/store/Prefs.h"
#include "src/shell/LocalizationView.h"

namespace zvtest {

// A player who chose the language and the speed before, with the tutorial done (or not);
// everything else as on a fresh install.
inline void PrepareReturningPlayer(bool tutorialDone) {
    using engine::Prefs;
    for (const char* key : {"inputTutorialHappened", "kanjiTutorialHappened",
                            "wordTutorialHappened", "thirdInstructionsHappened"}) {
        Prefs::SetInt(key, tutorialDone ? 1 : 0);
    }
    // No first-run pop-up covers the grid: a tap outside one would only close it.
    zorvane::LocalizationView::SetInitialLanguageSelected();
    for (const char* asked : {"HasSpeedChooserBeenSelected", "HasSpeedCheckinBeenSelected",
                              "SetInputLearningCheckInSelected"}) {
        Prefs::SetInt(asked, 1);
    }
}

// The tutorial done (or not), quizzes and card waits off and words checked first, so a round
// runs the same every time.
inline void PrepareQuietRound(bool tutorialDone) {
    using engine::Prefs;
    PrepareReturningPlayer(tutorialDone);
    Prefs::SetInt("level", 431);
    for (const char* key : {"showflonmade", "showflonmiss", "showminigame", "IsEasyMode",
                            "numpowerupsatopqueue", "numKanjiToNextLevel"}) {
        Prefs::SetInt(key, 0);
    }
    for (const char* key : {"hasseennskanji", "hasseendiffcompkanji", "hasseenwordwithkana"}) {
        Prefs::SetInt(key, 1);
    }
    Prefs::SetInt("numWordsToNextLevel", 1000);
}

}  // namespace zvtest
