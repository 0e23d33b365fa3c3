#include "engine/core/ClassState.h"
#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/HeldBombs.h"
#include "src/language/DBManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace zorvane {
namespace {

using namespace std::chrono_literals;

class CoinsCreditProcessTest : public testing::Test {
  protected:
    ~CoinsCreditProcessTest() override { engine::ClassState::ResetAll(); }

    // Reads the item store of the home as a run of the game would.
    void InStore(const std::function<void()>& use) {
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "data" / "prefs.sqlite");
        {
            engine::Scene scene;
            scene.Build([](engine::Scene& s) {
                s.CreateNode("store").AddComponent<DBManager>().encrypt = true;
            });
            use();
        }
        engine::ClassState::ResetAll();
    }
    // The main scene's run in a process of its own, its first line.
    std::string FirstLine(const char* mode, std::optional<int> exitCode = std::nullopt) {
        zvtest::ChildProcess run({ZV_ROUND_PROCESS, mode, home.Path().string()});
        const std::string line = run.NextLine(60s).value_or("(none)");
        if (exitCode) {
            EXPECT_EQ(run.Wait(), *exitCode) << mode;
        } else {
            run.Kill();
        }
        return line;
    }

    zvtest::TestHome home;
};

// The round earns bombs; the next start trades them for coins on a pop-up and is killed while
// it shows; the start after that finds nothing more to pay.
TEST_F(CoinsCreditProcessTest, AKillWhileTheCoinsPopupShowsPaysExactlyOnce) {
    EXPECT_EQ(FirstLine("bombs"), "BOMBS 3");
    EXPECT_EQ(FirstLine("coins"),
              "SHOWING <line-height=80%>You just earned 120 coins for upgrading!");
    EXPECT_EQ(FirstLine("coins", 0), "NONE");

    InStore([] {
        EXPECT_EQ(DBManager::GetCurrency("coins"), 120);
        EXPECT_EQ(HeldBombs::Get(), 0);
    });
}

}  // namespace
}  // namespace zorvane
