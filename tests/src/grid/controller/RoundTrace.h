#pragma once

#include "src/grid/controller/BlockGridController.h"
#include "src/shell/Managers.h"
#include "src/shell/ScoreManager.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zvtest {

// The grid at every spawn of a seeded run, with the frame and the score: the same seed must give
// the same lines, so a change in what the round does, or in the frame it does it, shows. The
// golden files were written by the round as it was before it became one value; ZV_WRITE_GOLDEN=1
// writes them again. ZV_ROUND_TRACE=FILE writes every frame that changed something.
class RoundTrace {
  public:
    // After each frame of the run.
    void Frame(int frame) {
        const zorvane::BlockGridController& round = *zorvane::BlockGridController::current;
        const int state = static_cast<int>(round.State());
        const int score = zorvane::Managers::Score()->currentScore;
        std::string dump = round.Model().ToString();
        std::replace(dump.begin(), dump.end(), '\n', '/');
        const std::string line =
            std::to_string(frame) + " " + std::to_string(score) + " " + dump + "\n";
        if (state == fallState && lastState != fallState) {
            spawns += line;
        }
        const std::string change = std::to_string(state) + " " + std::to_string(score) + dump;
        if (change != lastChange) {
            changes << std::to_string(state) << " " << line;
            lastChange = change;
        }
        lastState = state;
    }

    void ExpectGolden(const std::string& name) const {
        if (const char* file = std::getenv("ZV_ROUND_TRACE")) {
            std::ofstream(file) << changes.str();
        }
        const auto path = SourceDir() / "tests/src/grid/controller/golden" / (name + ".txt");
        if (std::getenv("ZV_WRITE_GOLDEN")) {
            std::ofstream(path) << spawns;
            return;
        }
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        std::stringstream golden;
        golden << in.rdbuf();
        EXPECT_EQ(spawns, golden.str()) << "the spawns differ from " << path;
    }

  private:
    static constexpr int fallState =
        static_cast<int>(zorvane::BlockGridController::GAMEPLAY_STATE::CONTROLLED_FALL);
    std::string spawns;
    std::ostringstream changes;
    std::string lastChange;
    int lastState = -1;
};

}  // namespace zvtest
