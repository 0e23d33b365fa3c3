#pragma once

#include "engine/store/Prefs.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "src/grid/model/ModelWiring.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {

// The language model over the real built-in tables with an empty learning list and no
// favorites (the class state of a fresh install), in a fresh preferences store, wired to the
// other models as start-up wires it.
class GridModelTest : public testing::Test {
  protected:
    explicit GridModelTest(LanguageModelScene::Words words = LanguageModelScene::Words::None)
        : model(words) {}

    // Levels earned one by one, at a level whose unlock limit is `limit`.
    static void SetUnlockLimit(int limit) {
        engine::Prefs::SetInt("progressResetInForce", 1);
        engine::Prefs::SetInt("level",
                              (limit - KanjiQueue::STARTING_KANJI) / KanjiQueue::kanjiPerLevel);
        engine::Prefs::SetInt("numKanjiToNextLevel", 1000);
    }

    LanguageModelScene model;
    ModelWiring wiring;
};

}  // namespace zorvane
