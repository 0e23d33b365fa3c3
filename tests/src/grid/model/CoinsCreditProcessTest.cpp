/*
 * Checks across real processes that the reward for held bombs is paid once even if the game is
 * killed while showing it. The test prepares a home directory, lets a child process start the
 * payout and kills it, then runs a second child on the same home and reads the store back.
 */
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

namespace zorvane {
namespace {

using namespace std::chrono_literals;

class CoinsCreditProcessTest : public testing::Test {
  protected:
    ~CoinsCreditProcessTest() override { engine::ClassState::ResetAll(); }

    // Reads or changes the item store of the home as a run of the game would.
    void InStore(const std::function<void()>& use) {
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        {
            // The inner scope destroys the scene, and the DBManager with it, before the class
            // state is reset below.
            engine::Scene scene;
            scene.Build([](engine::Scene& s) {
                s.CreateNode("store").AddComponent<DBManager>().encrypt = true;
            });
            use();
        }
        engine::ClassState::ResetAll();
    }

    zvtest::TestHome home;
};

TEST_F(CoinsCreditProcessTest, AKillWhileTheCoinsPopupShowsPaysExactlyOnce) {
    InStore([] { HeldBombs::Add(3); });

    zvtest::ChildProcess first({ZV_COINS_PROCESS, home.Path().string()});
    // Three held bombs pay 120 coins. Waiting for this line fixes the kill at a point where the
    // payment must already be stored.
    EXPECT_EQ(first.NextLine(30s), "SHOWING 120");
    first.Kill();  // before the pop-up's stand and fade are over

    zvtest::ChildProcess second({ZV_COINS_PROCESS, home.Path().string()});
    EXPECT_EQ(second.NextLine(30s), "NONE");
    EXPECT_EQ(second.Wait(), 0);

    InStore([] {
        EXPECT_EQ(DBManager::GetCurrency("coins"), 120);
        EXPECT_EQ(HeldBombs::Get(), 0);
    });
}

}  // namespace
}  // namespace zorvane
