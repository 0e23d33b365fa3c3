#pragma once

#include "src/grid/model/BlockGridModel.h"
#include "src/grid/model/GridPosition.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvane {

class Kanji;

// The grid model without views: a fixed scenario of blocks, gravity and searches, then blocks
// spawned one a frame from the kanji queue and settled a row a frame. Every step's text goes to
// the log lines it returns.
class BlockGridModelTest {
  public:
    // The kanji of the scenario's steps: four to fall, a word's two (口口), a kanji's parts.
    struct Scenario {
        std::vector<int> falling{1, 2, 3, 4};
        std::vector<int> word{11, 11};
        std::vector<int> parts{207, 207, 207};  // 木 木 木 make 森
    };
    using NextKanji = std::function<Kanji()>;

    explicit BlockGridModelTest(NextKanji nextKanji);

    // Ends at a search that finds nothing, with the error as the last line.
    std::vector<std::string> RunScenario(const Scenario& scenario);
    // One frame: a spawn when asked, then a gravity step when one is due.
    std::vector<std::string> Frame();

    BlockGridModel blockGridModel{10, 20};
    GridPosition spawnPosition{4, 16};
    bool needToApplyGravity = false;
    bool startSpawn = false;

  private:
    void Add(int kanjiIndex, int x, int y);
    NextKanji nextKanji;
};

}  // namespace zorvane
