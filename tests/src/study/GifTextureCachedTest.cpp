/*
 * Drives the stroke animation player through downloading, caching, playing and falling back to
 * text, against servers on this machine. The base fixture owns one HTTP client and one player
 * scene; derived fixtures add a served folder, the kanji panel or a handler that can hold its
 * reply, and share the same helpers. A test shows a literal, runs frames until the player reaches
 * a state, then examines the cache file and the request count. Further down, one test looks for
 * the built file of each standalone kanji, and a parameterized one takes screenshots of a window.
 */
#include "src/study/GifTextureCached.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/media/GifCanvas.h"
#include "engine/net/HttpClient.h"
#include "engine/store/AtomicFile.h"
#include "engine/sys/SystemInfo.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "src/language/Kanji.h"
#include "src/study/InfoBlockController.h"
#include "src/study/InfoBlockTemplate.h"
#include "src/study/KanjiInfoBlockController.h"
#include "tests/engine/net/TestServer.h"
#include "tests/server/DataServerProcess.h"
#include "tests/src/shell/window/QuitWhen.h"
#include "tests/support/LanguageModelScene.h"
#include "tests/support/PrefsFixture.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace zorvane {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kBuiltAnimations =
    std::filesystem::path(ZV_BUILD_DATA_DIR) / "strokegifs";

// A missing build file reads as an empty string. The tests compare this with the optional that
// AtomicFile::Read returns for the cache file, so a cache file that does not exist still counts as
// different.
std::string BuiltAnimation(std::string_view literal) {
    return engine::AtomicFile::Read(kBuiltAnimations / GifTextureCached::GifFileName(literal))
        .value_or("");
}

constexpr std::string_view kErrorPage = "<html><body><h1>Internal Server Error</h1></body></html>";

// One stroke animation player on a canvas of the headless runner; a new one is a restart.
class GifTextureCachedTest : public PrefsFixture {
  protected:
    void TearDown() override {
        runner.reset();
        zvtest::DataServerProcess::UnsetGameAddresses();
        PrefsFixture::TearDown();
    }

    // Builds the player under a canvas: alone, or in what `make` builds around it.
    using Make = std::function<GifTextureCached&(engine::Node& canvas)>;
    // Replaces the scene and the player but keeps the client and whatever lies in the cache
    // folder, which is what makes it a restart. References to the earlier player, such as those
    // returned by Show, are dead afterwards.
    void Restart(const Make& make = [](engine::Node& canvas) -> GifTextureCached& {
        return engine::Instantiate(StrokeAnimationTemplate, canvas);
    }) {
        runner = std::make_unique<engine::HeadlessRunner>();
        runner->Build([this, &make](engine::Scene& scene) {
            engine::Node& canvas = scene.CreateNode("Canvas");
            canvas.AddComponent<engine::Canvas>();
            canvas.AddComponent<engine::CanvasScaler>();
            player = &make(canvas);
            player->client = &client;
        });
    }
    // The tab shows a literal: the panel sets it, then the tab becomes active.
    GifTextureCached& Show(const std::string& literal, bool standalone = true) {
        if (!runner) {
            Restart();
        }
        // Deactivating first makes the last step a real activation even when the player is already
        // showing. Without it, showing the same literal twice would not start a new load.
        player->node().SetActive(false);
        player->UpdateLiteral(literal, standalone);
        player->node().SetActive(true);
        return *player;
    }
    // Frames until `done` holds; downloads and decoding take real time.
    bool RunUntil(const std::function<bool()>& done, int frames = 5000) {
        for (int frame = 0; frame < frames; ++frame) {
            runner->Run(1);
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // The tests take any index from 0 up as a picture on screen, and a negative one as nothing
    // playing yet.
    bool Playing() const { return player->m_CurrentFrameIndex >= 0; }
    // All three parts must hold, so a load still in progress, with its spinner turning, does not
    // count as the text fallback.
    bool ShowsText(const std::string& literal) const {
        return player->backupText->node().activeSelf() && player->backupText->text == literal &&
               !player->spinner->activeSelf();
    }
    const engine::TextureRef& Texture() const {
        return player->node().GetComponent<engine::Image>()->texture;
    }

    // Declared before the runner, so it is destroyed after the scene whose player keeps a pointer
    // to it.
    engine::HttpClient client;
    std::unique_ptr<engine::HeadlessRunner> runner;
    GifTextureCached* player = nullptr;
};

// The data server process serving a folder of animations: 日 and 口 as built, 月 as an error
// page that came with status 200.
class StrokeTabAgainstTheDataServer : public GifTextureCachedTest {
  protected:
    void SetUp() override {
        GifTextureCachedTest::SetUp();
        const std::filesystem::path served = folder.Path();
        for (const char* literal : {"日", "口"}) {
            // A failed write leaves SetUp before there is a server. GoogleTest then skips the test
            // body but still runs TearDown, where resetting the empty server pointer does nothing.
            ASSERT_TRUE(engine::AtomicFile::Write(served / GifTextureCached::GifFileName(literal),
                                                  BuiltAnimation(literal)));
        }
        ASSERT_TRUE(
            engine::AtomicFile::Write(served / GifTextureCached::GifFileName("月"), kErrorPage));
        server = std::make_unique<zvtest::DataServerProcess>(
            std::vector<std::string>{"--stroke-animations", served.string()}, true);
        server->PointGameHere();
    }
    // The requests for the literal's file since the last call: read up to a request of the
    // test's own, sent after everything the game asked for.
    int GetsOf(std::string_view literal) {
        httplib::Client("127.0.0.1", server->Port()).Get("/sentinel");
        // The trailing space is the one that follows the path in an HTTP request line, so a longer
        // path that merely begins with this name is not counted.
        const std::string wanted =
            "GET /images/strokegifs/" + GifTextureCached::GifFileName(literal) + " ";
        int count = 0;
        while (const std::optional<std::string> line = server->NextLogLine(5s)) {
            if (line->find("/sentinel") != std::string::npos) {
                break;
            }
            count += line->find(wanted) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // The game's connection is closed first, so the server stops without waiting on it.
    void TearDown() override {
        runner.reset();
        client.Shutdown();
        server.reset();
        GifTextureCachedTest::TearDown();
    }

    zvtest::TestHome folder;
    std::unique_ptr<zvtest::DataServerProcess> server;
};

TEST_F(StrokeTabAgainstTheDataServer, FirstShowingGetsTheFileOnceCachesItWholeAndPlaysUnscaled) {
    Show("日");
    engine::Time::timeScale = 0;  // a paused game still animates
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(player->m_CurrentFrameIndex, 0) << "from its first frame";
    EXPECT_EQ(player->gifFileName, "065e5_anim.gif");
    EXPECT_EQ(player->m_GifFileNameOrUrl, server->BaseUrl() + "images/strokegifs/065e5_anim.gif");

    // Once all are decoded, frame k shows when the delays before it have passed in unscaled
    // time, to within one display frame.
    ASSERT_TRUE(RunUntil([&] { return player->m_CurrentFrameIndex == 1; }));
    // Timing starts at frame 1 because frame 0 can stay up longer while the rest is still being
    // decoded.
    const double start = engine::Time::unscaledTime;
    double due = 0;
    for (int frame = 2; frame <= 5; ++frame) {
        // The delay is read while the previous frame is on screen, so the sum covers frames 1 up
        // to the one before the awaited frame. For frame 4 it holds the delays of frames 1, 2 and
        // 3.
        due += player->m_CurrentDelay;
        ASSERT_TRUE(RunUntil([&] { return player->m_CurrentFrameIndex == frame; }));
        // Elapsed time is measured from the same start for each frame, so being late by part of a
        // step must not add up over the frames.
        EXPECT_NEAR(engine::Time::unscaledTime - start, due, runner->step()) << frame;
    }
    // 日 has four strokes at six frames each, plus one held frame at the end: 25 frames with
    // indexes 0 to 24.
    EXPECT_EQ(player->m_GifFrames->FrameCount(), 6 * 4 + 1);
    EXPECT_EQ(GetsOf("日"), 1);

    // The cache holds the file as served and nothing half written beside it.
    std::vector<std::string> cached;
    // Lists everything in the cache folder, so a temporary file left by the download would make
    // the comparison below fail.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::CacheDir())) {
        cached.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(cached, std::vector<std::string>{"065e5_anim.gif"});
    EXPECT_EQ(engine::AtomicFile::Read(GifTextureCached::CacheFile("日")), BuiltAnimation("日"));
}

TEST_F(StrokeTabAgainstTheDataServer, AfterARestartTheCacheServesWithoutARequest) {
    Show("日");
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    // Besides checking the first download, this empties the log, so the count after the restart
    // starts from nothing.
    EXPECT_EQ(GetsOf("日"), 1);
    Restart();
    Show("日");
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(GetsOf("日"), 0);
}

TEST_F(StrokeTabAgainstTheDataServer, JunkShowsTheLiteralKeepsNoFileAndTheNextKanjiAnimates) {
    Show("月");
    ASSERT_TRUE(RunUntil([&] { return ShowsText("月"); }));
    EXPECT_FALSE(std::filesystem::exists(GifTextureCached::CacheFile("月")));
    // The failure must leave the component enabled, since the same player has to load the next
    // literal.
    EXPECT_TRUE(player->enabled());

    Show("口");
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    // Three strokes give 19 frames, which tells 口 apart from the 25 of 日.
    EXPECT_EQ(player->m_GifFrames->FrameCount(), 6 * 3 + 1);
    EXPECT_FALSE(player->backupText->node().activeSelf());
}

TEST_F(StrokeTabAgainstTheDataServer, ADamagedCacheFileIsDeletedAndOnlyItsLiteralShowsAsText) {
    // The first 200 bytes still begin with the GIF signature, so the damage shows only when the
    // player reads further into the file.
    const std::string damaged = BuiltAnimation("日").substr(0, 200);
    ASSERT_TRUE(engine::AtomicFile::Write(GifTextureCached::CacheFile("日"), damaged));
    Show("日");
    ASSERT_TRUE(RunUntil([&] { return ShowsText("日"); }));
    EXPECT_FALSE(std::filesystem::exists(GifTextureCached::CacheFile("日")));
    // The damaged file is not replaced during the same showing. The literal stands as text, and it
    // takes the next activation to send a request.
    EXPECT_EQ(GetsOf("日"), 0);

    Show("日");  // fetched anew
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(GetsOf("日"), 1);
}

// The same server behind the kanji panel's stroke tab, opened as the player opens it.
class StrokeTabInTheDetailBlock : public StrokeTabAgainstTheDataServer {
  protected:
    // The panel needs the kanji tables; they bring a home of their own.
    void SetUp() override {
        StrokeTabAgainstTheDataServer::SetUp();
        // Held in an optional so that it can be created here, after the base fixture is set up,
        // and not together with the fixture object.
        model.emplace(LanguageModelScene::Words::None);
    }
    // Hands the panel's own player to Restart, so the inherited helpers watch the player inside
    // the block and it uses the test's client.
    void RestartBlock() {
        Restart([this](engine::Node& canvas) -> GifTextureCached& {
            block = &engine::Instantiate(InfoBlockTemplate, canvas);
            return *block->kanjiInfoBlockController->strokeGif;
        });
    }
    // Goes through the block and the tab button where Show sets the literal on the player
    // directly, so the panel has to pass the kanji on by itself. The block is built on first use
    // and reused afterwards.
    void OpenStrokes(const char* literal) {
        if (!runner) {
            RestartBlock();
        }
        block->LoadLexigram(JapaneseLexigram(Kanji(literal)), false, false);
        runner->Wait();
        // The tab's press, from code: this scene routes no pointer.
        block->kanjiInfoBlockController->tabs->TabButtons()[1]->onClick.Invoke();
    }

    std::optional<LanguageModelScene> model;
    InfoBlockController* block = nullptr;
};

TEST_F(StrokeTabInTheDetailBlock, TheTabGetsItsFileOnceCachesItAndAsksNoMoreAfterARestart) {
    OpenStrokes("日");
    engine::Time::timeScale = 0;  // a paused game still animates
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(player->m_CurrentFrameIndex, 0) << "from its first frame";
    // Getting past the first frame with the time scale at 0 shows that the playback inside the
    // panel ignores it too.
    ASSERT_TRUE(RunUntil([&] { return player->m_CurrentFrameIndex == 2; }));
    EXPECT_EQ(GetsOf("日"), 1);
    EXPECT_EQ(engine::AtomicFile::Read(GifTextureCached::CacheFile("日")), BuiltAnimation("日"));

    RestartBlock();
    OpenStrokes("日");
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(GetsOf("日"), 0);
}

TEST_F(StrokeTabInTheDetailBlock, JunkShowsItsLiteralAndTheNextKanjiOfThePanelAnimates) {
    OpenStrokes("月");
    ASSERT_TRUE(RunUntil([&] { return ShowsText("月"); }));
    EXPECT_FALSE(std::filesystem::exists(GifTextureCached::CacheFile("月")));

    OpenStrokes("口");
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(player->m_GifFrames->FrameCount(), 6 * 3 + 1);
    EXPECT_FALSE(player->backupText->node().activeSelf());
}

// A local server of the test's own, for what the data server's log does not show.
class StrokeTabAgainstALocalServer : public GifTextureCachedTest {
  protected:
    // The handler runs on a server thread, hence the atomic counters and flag. The two header
    // strings are plain; they are written before the reply goes out and read by the test once that
    // reply is playing.
    void Serve() {
        server.Http().Get(R"(/images/strokegifs/(\w+)\.gif)",
                          [this](const httplib::Request& request, httplib::Response& reply) {
                              ++requests;
                              userAgent = request.get_header_value("User-Agent");
                              accept = request.get_header_value("Accept");
                              // Requests for 日 wait here until the test releases them, while other
                              // names are answered at once. Whatever the name, the reply is the
                              // animation of 口.
                              if (request.matches[1] == "065e5_anim") {
                                  ++heldReplies;
                                  while (!released) {
                                      std::this_thread::sleep_for(1ms);
                                  }
                              }
                              reply.set_content(BuiltAnimation("口"), "image/gif");
                          });
        server.Start();
        setenv("ZORVANE_SERVER_STROKEANIMATIONBASEURL", server.Url("/images/strokegifs/").c_str(),
               1);
    }
    void TearDown() override {
        // Must come first: a handler still waiting for the flag would otherwise loop forever and
        // keep its server thread busy.
        released = true;
        runner.reset();
        client.Shutdown();
        GifTextureCachedTest::TearDown();
    }

    zvtest::TestServer server;
    std::atomic<int> requests = 0;
    std::atomic<int> heldReplies = 0;
    std::atomic<bool> released = false;
    std::string userAgent;
    std::string accept;
};

TEST_F(StrokeTabAgainstALocalServer, ItAsksOnceInTheGamesOwnNameAndGivesUpOnAStalledServer) {
    Serve();
    Show("口");
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(requests, 1) << "the first activation loads once";
    EXPECT_EQ(userAgent, "Zorvane/" + engine::SystemInfo::AppVersion());
    EXPECT_EQ(accept, "*/*");

    // Shortened after the first load has finished, so the limit applies to the stalled download
    // alone.
    player->downloadTimeout = 200ms;
    Show("日");  // held by the server
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUntil([&] { return ShowsText("日"); }));
    // The bound leaves ample room above the 200 ms limit, yet lies below the five seconds or more
    // that RunUntil itself would allow.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_FALSE(std::filesystem::exists(GifTextureCached::CacheFile("日")));
}

TEST_F(StrokeTabAgainstALocalServer, ANewLiteralCancelsTheOldDownloadAndDropsWhatItBrings) {
    Serve();
    Show("日");
    // Waits until the request has reached the handler, so the change of literal meets a download
    // that is really under way.
    ASSERT_TRUE(RunUntil([&] { return heldReplies == 1; }));
    player->UpdateLiteral("口", true);  // on the shown tab, as back and forward do
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    released = true;
    // Thirty more frames give the released reply time to arrive and do harm if the cancelled
    // download were still accepted.
    runner->Run(30);
    EXPECT_EQ(player->kanjiLiteral, "口");
    EXPECT_EQ(player->m_GifFrames->FrameCount(), 6 * 3 + 1);
    // This is the check that tells the two downloads apart. The late reply would carry the same 19
    // frames, so the frame count above cannot show which one was used.
    EXPECT_FALSE(std::filesystem::exists(GifTextureCached::CacheFile("日")));
    EXPECT_TRUE(std::filesystem::exists(GifTextureCached::CacheFile("口")));
}

TEST_F(GifTextureCachedTest, WithoutTheFileTheLiteralShowsInTheFontOfItsKindAndClearingEmptiesAll) {
    zvtest::DataServerProcess::PointGameOffline();
    for (const bool standalone : {true, false}) {
        Show("日", standalone);
        ASSERT_TRUE(RunUntil([&] { return ShowsText("日"); }));
        // A standalone kanji uses the main font and anything else the font for all literals. The
        // second pass shows the same character again, so the flag alone makes the difference.
        EXPECT_EQ(player->backupText->settings.font,
                  standalone ? player->mainLiteralFont : player->allLiteralFont);
        EXPECT_TRUE(player->enabled());
    }
    player->ClearGifTexture();
    runner->Run(2);
    EXPECT_EQ(Texture(), nullptr);
    EXPECT_EQ(player->backupText->text, "");
    EXPECT_EQ(player->m_GifFrames, nullptr);
    EXPECT_FALSE(player->spinner->activeSelf());
}

// Each shown frame is painted into the one texture over the frame before, so the texture holds
// each whole picture in turn, through the loop and on to its first frame again.
TEST_F(GifTextureCachedTest, OneTextureShowsEveryWholePictureInTurn) {
    zvtest::DataServerProcess::PointGameOffline();
    // The file is put in the cache beforehand because the game is offline; without it the player
    // would fall back to text.
    ASSERT_TRUE(engine::AtomicFile::Write(GifTextureCached::CacheFile("日"), BuiltAnimation("日")));
    Show("日");
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    const engine::TextureRef shown = Texture();
    const engine::GifFrames& frames = *player->m_GifFrames;
    engine::GifCanvas expected(frames.Frame(0)->width, frames.Frame(0)->height);
    // One step more than there are frames: with 25 frames, step 25 gives index 0 again, so the
    // change from the last picture to the first is checked too.
    for (int step = 0; step <= frames.FrameCount(); ++step) {
        const int index = step % frames.FrameCount();
        ASSERT_TRUE(RunUntil([&] { return player->m_CurrentFrameIndex == index; }));
        ASSERT_EQ(Texture(), shown) << step;
        const engine::GifFrame& frame = *frames.Frame(index);
        // The canvas is not cleared between steps, so it repeats the player's own painting order,
        // and each frame adds its rectangle to what the earlier ones left.
        expected.Paste(frame.rect, frame.pixels);
        ASSERT_EQ(
            Texture()->Pixels(),
            engine::Texture::FromRgbaBytes(frame.width, frame.height, expected.Bytes())->Pixels())
            << "frame " << index;
    }
}

// The build makes one animation for each standalone kanji under the name the player asks for.
TEST(StrokeAnimationFiles, EveryStandaloneKanjiHasItsFileUnderThePlayersName) {
    EXPECT_EQ(GifTextureCached::GifFileName("日"), "065e5_anim.gif");
    // Brings the kanji tables that the lookups by index need, so it has to stay alive through the
    // loop.
    const LanguageModelScene model;
    for (int index = 1; index <= 2200; ++index) {
        const std::string literal = Kanji(index).Literal();
        ASSERT_TRUE(std::filesystem::is_regular_file(kBuiltAnimations /
                                                     GifTextureCached::GifFileName(literal)))
            << literal;
    }
}

}  // namespace
}  // namespace zorvane

namespace zorvane {
namespace {

// One row of the screenshot test. The name goes into both the picture's file name and the test's
// name.
struct WindowCase {
    const char* name;
    int width;
    int height;
    bool dark;
    const char* literal;
    bool online;
};

// GoogleTest finds this by argument lookup and prints the name of a case where it would otherwise
// dump the bytes of the struct.
void PrintTo(const WindowCase& shown, std::ostream* out) {
    *out << shown.name;
}

class WindowStrokeAnimation : public PrefsFixture, public testing::WithParamInterface<WindowCase> {
  protected:
    void TearDown() override {
        zvtest::DataServerProcess::UnsetGameAddresses();
        PrefsFixture::TearDown();
    }
};

// The card on a light and a dark background, narrow and wide, playing to its held last frame;
// without the server, the literal.
TEST_P(WindowStrokeAnimation, ScreenshotShowsTheCardWhenItHasSettled) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    const WindowCase& shown = GetParam();
    // An optional, so the offline case starts no process; declared out here, the server stays up
    // for the whole run of the window.
    std::optional<zvtest::DataServerProcess> server;
    if (shown.online) {
        server.emplace();
        server->PointGameHere();
    } else {
        zvtest::DataServerProcess::PointGameOffline();
    }
    const std::filesystem::path png =
        zvtest::BinaryDir() / "screenshots" / (std::string("stroke-") + shown.name + ".png");
    std::filesystem::create_directories(png.parent_path());
    // Removes the picture of an earlier run, so the size check at the end cannot pass on an old
    // file.
    std::filesystem::remove(png);
    engine::SceneRunOptions options;
    options.window.width = shown.width;
    options.window.height = shown.height;
    options.frames.frames = 3000;
    options.frames.screenshot = png;
    GifTextureCached* player = nullptr;
    auto build = [&](engine::Scene& scene) {
        engine::Node& camera = scene.CreateNode("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>().backgroundColor =
            (shown.dark ? engine::Theme::Dark() : engine::Theme::Light()).colors.background;
        engine::Node& canvas = scene.CreateNode("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        player = &engine::Instantiate(StrokeAnimationTemplate, canvas);
        player->UpdateLiteral(shown.literal, true);
        const int last = 6 * 4;  // 日's held frame
        // The condition is kept by the component and runs after this builder has returned. So the
        // builder's local number is captured by copy, while the player pointer belongs to the test
        // body and may be captured by reference.
        scene.CreateNode("Quit").AddComponent<QuitWhen>().condition = [&player, last] {
            return player->m_CurrentFrameIndex == last || player->backupText->node().activeSelf();
        };
    };
    EXPECT_EQ(engine::SdlSceneRunner::Run(build, options), 0);
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

INSTANTIATE_TEST_SUITE_P(, WindowStrokeAnimation,
                         testing::Values(WindowCase{"narrow-light", 540, 960, false, "日", true},
                                         WindowCase{"wide-dark", 1280, 800, true, "日", true},
                                         WindowCase{"offline-text", 540, 960, false, "日", false}),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             // GoogleTest allows letters, digits and underscores in a parameter
                             // name, so narrow-light becomes narrow_light here; the picture keeps
                             // the hyphen, as in stroke-narrow-light.png.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace zorvane
