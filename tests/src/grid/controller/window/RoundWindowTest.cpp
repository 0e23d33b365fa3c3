#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/InputRecording.h"
#include "src/language/KanjiControl.h"
#include "src/shell/Managers.h"
#include "src/shell/SceneLoader.h"
#include "src/shell/ScoreManager.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/support/TestHome.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace engine;
using zvtest::PrepareQuietRound;

constexpr uint32_t SEED = 11;
const std::string EMPTY = "・";

std::vector<std::string> Rows(const std::string& dump) {
    std::vector<std::string> rows;
    for (size_t start = 0, end; (end = dump.find('\n', start)) != std::string::npos;
         start = end + 1) {
        rows.push_back(dump.substr(start, end - start));
    }
    return rows;
}

// Each run starts from the same fresh home with a quiet round and the same seed.
class FreshHome {
  public:
    FreshHome() {
        ClassState::ResetAll();
        TtfFontBackend::InstallShared();
        Paths::Configure(home.Path());
        Prefs::Open(home.Path() / "prefs.sqlite");
        PrepareQuietRound(true);
        Prefs::Save();
    }
    ~FreshHome() {
        Prefs::Close();
        Paths::Configure(std::nullopt);
    }
    const std::filesystem::path& Path() const { return home.Path(); }

  private:
    zvtest::TestHome home;
};

// The queue's head, dealt once the round has built its queue (the tables are read by then).
class DealFirst : public Behaviour {
  public:
    std::vector<std::string> literals;
    void Update() override {
        zorvane::BlockGridController* round = zorvane::BlockGridController::current.Get();
        if (literals.empty() || !round || !round->HasInitRun()) {
            return;
        }
        std::vector<int> indices;
        for (const std::string& literal : literals) {
            indices.push_back(zorvane::KanjiControl::CreateKanji(literal).value().Index());
        }
        round->GetKanjiQueue()->SetIndexList(indices);
        literals.clear();
    }
};

// Quits once `done` has held for `tail` seconds of game time, keeping the grid dump and the
// score of that moment.
class StopWhenDone : public Behaviour {
  public:
    std::function<bool()> done;
    double tail = 0;
    std::string* dump = nullptr;
    int* score = nullptr;
    void LateUpdate() override {
        if (!done()) {
            return;
        }
        if (!since) {
            since = Time::time;
        }
        if (Time::time - *since >= tail && dump->empty()) {
            *dump = zorvane::BlockGridController::current->Model().ToString();
            *score = zorvane::Managers::Score()->currentScore;
            FrameLoop::Quit();
        }
    }

  private:
    std::optional<double> since;
};

// One session: the deal, the keys the driver sends after Continue, when it is over, and the
// picture of its last frame replayed in the window.
struct Session {
    std::vector<std::string> deal;
    std::string keys;
    std::function<bool(const std::atomic<bool>& driverDone)> over;
    double tail = 0;
    std::string picture;
};

struct Outcome {
    std::string windowDump;
    int windowScore = 0;
    std::string replayDump;
    int replayScore = 0;
    int driverStatus = -1;
};

// The main scene as the game builds it, dealing `deal` first; `extra` adds to it.
void DealInMainScene(const std::vector<std::string>& deal, std::function<void(Scene&)> extra = {}) {
    zorvane::SceneLoader::mainGame = [deal, extra](Scene& scene) {
        zorvane::BuildMainScene(scene);
        scene.CreateNode("Deal").AddComponent<DealFirst>().literals = deal;
        if (extra) {
            extra(scene);
        }
    };
}

// Plays the session in the window with the driver's keys and records it, replays the recording
// headless, and replays it once more in the window for the picture.
Outcome PlayRecordAndReplay(const Session& session) {
    Outcome outcome;
    Vector2 button;
    {
        FreshHome home;
        HeadlessRunner layout;
        layout.Build(zorvane::BuildStartScene);
        layout.WaitSeconds(1.6);
        button = layout.ScreenPoint(zvtest::CONTINUE_BUTTON);
        layout.Shutdown();
    }
    const std::string script = fmt::format(
        "set -e; sleep 0.3; w=$(xdotool search --sync --onlyvisible --classname "
        "'^grid_controller_window_tests$' | head -1); "
        "sleep 1.8; xdotool mousemove --window $w {} {} click 1; sleep 1.2; "
        "xdotool windowfocus --sync $w; {}",
        std::lround(button.x), std::lround(button.y), session.keys);
    const std::filesystem::path recorded =
        std::filesystem::temp_directory_path() / fmt::format("round-{}.input", ::getpid());
    {
        FreshHome windowHome;
        Random::InitState(SEED);
        std::atomic<bool> done = false;
        std::ofstream(windowHome.Path() / "drive.sh") << script;
        std::thread driver([&] {
            outcome.driverStatus =
                std::system(("bash " + (windowHome.Path() / "drive.sh").string()).c_str());
            done = true;
        });
        SceneRunOptions options;
        options.record = recorded;
        options.frames.frames = 6000;  // a stop should the driver hang
        const auto build = [&](Scene& start) {
            zorvane::BuildStartScene(start);
            DealInMainScene(session.deal, [&](Scene& scene) {
                StopWhenDone& stop = scene.CreateNode("Stop").AddComponent<StopWhenDone>();
                stop.done = [&] { return session.over(done); };
                stop.tail = session.tail;
                stop.dump = &outcome.windowDump;
                stop.score = &outcome.windowScore;
            });
        };
        EXPECT_EQ(SdlSceneRunner::Run(build, options), 0);
        driver.join();
    }
    std::string error;
    const auto recording = InputRecording::Load(recorded, error);
    EXPECT_TRUE(recording) << error;
    std::filesystem::remove(recorded);
    if (!recording) {
        return outcome;
    }
    {
        FreshHome replayHome;
        HeadlessRunner replay(RunnerOptions{.seed = SEED});
        replay.Build([&](Scene& start) {
            zorvane::BuildStartScene(start);
            DealInMainScene(session.deal);
        });
        replay.Replay(*recording);
        outcome.replayDump = zorvane::BlockGridController::current->Model().ToString();
        outcome.replayScore = zorvane::Managers::Score()->currentScore;
        replay.Shutdown();
    }
    FreshHome pictureHome;
    SceneRunOptions options;
    options.replay = *recording;
    options.frames.frames = static_cast<int>(recording->Size());
    const std::filesystem::path png = zvtest::BinaryDir() / "screenshots" / session.picture;
    std::filesystem::create_directories(png.parent_path());
    options.frames.screenshot = png;
    const auto build = [&](Scene& start) {
        zorvane::BuildStartScene(start);
        DealInMainScene(session.deal);
    };
    EXPECT_EQ(SdlSceneRunner::Run(build, options), 0);
    EXPECT_TRUE(std::filesystem::exists(png));
    return outcome;
}

bool HasDisplay() {
    return std::getenv("DISPLAY") && std::system("command -v xdotool >/dev/null") == 0;
}

// Three components that never merge or spell anything, steered to the left wall with the
// arrow keys and dropped with Down, in the window; the recorded session replayed headless ends
// on the same grid, and replayed in the window it gives the round's picture.
TEST(WindowRound, ARecordedSessionSteeringThreeBlocksReplaysToTheSameGrid) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    Session session;
    session.deal = {"亻", "亻", "亻", "亻", "亻", "亻"};
    for (int i = 0; i < 3; ++i) {
        session.keys +=
            "xdotool key --delay 200 Left Left; sleep 0.2; xdotool keydown Down; sleep 1.2; "
            "xdotool keyup Down; sleep 0.8; ";
    }
    session.over = [](const std::atomic<bool>& driverDone) { return driverDone.load(); };
    session.tail = 0.05;
    session.picture = "round.png";
    const Outcome outcome = PlayRecordAndReplay(session);
    EXPECT_EQ(outcome.driverStatus, 0);
    const std::vector<std::string> rows = Rows(outcome.windowDump);
    ASSERT_EQ(rows.size(), 8u) << outcome.windowDump;
    for (size_t row = 5; row < 8; ++row) {
        EXPECT_NE(rows[row].substr(0, EMPTY.size()), EMPTY) << "column 0 holds the three\n"
                                                            << outcome.windowDump;
        EXPECT_EQ(rows[row].substr(rows[row].size() - 4 * EMPTY.size()),
                  EMPTY + EMPTY + EMPTY + EMPTY);
    }
    EXPECT_EQ(outcome.replayDump, outcome.windowDump);
}

}  // namespace
