// The app start's awards over one home, for the test that kills the process while a coins
// pop-up shows:
//   CoinsProcess HOME   turns the bombs left over into coins; prints "SHOWING <coins>" with the
//                       pop-up on screen and waits to be killed, or "NONE" and ends when there
//                       is nothing to show
#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/CoinsEarnedPopups.h"
#include "src/grid/model/StoreRewards.h"
#include "src/language/DBManager.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace zorvane;
    if (argc != 2) {
        std::fprintf(stderr, "usage: CoinsProcess HOME\n");
        return 2;
    }
    const std::filesystem::path home = argv[1];
    engine::Paths::Configure(home);
    engine::Prefs::Open(home / "prefs.sqlite");
    engine::Scene scene;
    scene.Build(
        [](engine::Scene& s) { s.CreateNode("store").AddComponent<DBManager>().encrypt = true; });
    StoreRewards::TransferBombs();
    const auto popup = CoinsEarnedPopups::ShowNext();
    if (!popup) {
        std::printf("NONE\n");
        return 0;
    }
    std::printf("SHOWING %d\n", popup->coinsAdded);
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}
