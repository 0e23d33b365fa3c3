/*
 * Exercises the grid model and returns its state as text. RunScenario places blocks, applies four
 * gravity steps, then lays out a word and a kanji's parts and searches for each from its last
 * block. Frame carries its state between calls in startSpawn and needToApplyGravity. Both work on
 * the same blockGridModel, so blocks left by one are there for the other.
 */
#include "src/devtools/BlockGridModelTest.h"

#include "src/grid/model/KanjiBlock.h"
#include "src/grid/model/KanjiContainer.h"
#include "src/grid/model/WordContainer.h"

#include <memory>

namespace zorvane {

BlockGridModelTest::BlockGridModelTest(NextKanji nextKanji) : nextKanji(std::move(nextKanji)) {}

void BlockGridModelTest::Add(int kanjiIndex, int x, int y) {
    blockGridModel.AddBlock(std::make_shared<KanjiBlock>(Kanji(kanjiIndex)), x, y);
}

std::vector<std::string> BlockGridModelTest::RunScenario(const Scenario& scenario) {
    std::vector<std::string> log{blockGridModel.ToString()};
    // Column and row of each falling block. Column 1 has gaps at rows 0 and 3, and kanji beyond
    // the fourth are ignored.
    const int falling[][2] = {{0, 0}, {1, 1}, {1, 2}, {1, 4}};
    for (size_t i = 0; i < scenario.falling.size() && i < 4; ++i) {
        Add(scenario.falling[i], falling[i][0], falling[i][1]);
    }
    log.push_back(blockGridModel.ToString());
    for (int step = 1; step <= 4; ++step) {
        const bool done = blockGridModel.ApplyGravityForOneFrame();
        log.push_back(std::string("Is done falling? ") + (done ? "True" : "False"));
        if (step == 1 || step == 4) {
            log.push_back(blockGridModel.ToString());
        }
    }
    for (size_t i = 0; i < scenario.word.size(); ++i) {
        Add(scenario.word[i], 3 + static_cast<int>(i), 0);
    }
    log.push_back(blockGridModel.ToString());
    // Column of the word's last block: two kanji stand in columns 3 and 4, so 2 + 2 gives 4. Three
    // parts then fill columns 6 to 8, with column 5 left empty, and partsEnd is 4 + 1 + 3 = 8.
    const int wordEnd = 2 + static_cast<int>(scenario.word.size());
    const std::optional<WordContainer> word =
        blockGridModel.FindWordsInGrid(blockGridModel.GetBlock(wordEnd, 0), {""}, false);
    if (!word) {
        log.push_back("error: no word found in the grid");
        return log;
    }
    log.push_back(word->ToString());
    for (size_t i = 0; i < scenario.parts.size(); ++i) {
        Add(scenario.parts[i], wordEnd + 2 + static_cast<int>(i), 0);
    }
    const int partsEnd = wordEnd + 1 + static_cast<int>(scenario.parts.size());
    const std::optional<KanjiContainer> kanji =
        blockGridModel.FindCompoundKanjiInGrid(blockGridModel.GetBlock(partsEnd, 0), false);
    log.push_back(kanji ? kanji->ToString() : "error: no kanji found in the grid");
    return log;
}

std::vector<std::string> BlockGridModelTest::Frame() {
    if (startSpawn) {
        blockGridModel.AddBlock(std::make_shared<KanjiBlock>(nextKanji()), spawnPosition);
        needToApplyGravity = true;
        startSpawn = false;
    }
    if (!needToApplyGravity) {
        return {};
    }
    // ApplyGravityForOneFrame returns true once falling is done, hence the negation. The settling
    // frame still returns the grid's text; later ones return nothing until another spawn.
    needToApplyGravity = !blockGridModel.ApplyGravityForOneFrame();
    return {blockGridModel.ToString()};
}

}  // namespace zorvane
