/*
 * Uploads levels and a screenshot to a local data server and checks both what the tool prints and
 * what the server stores. The server writes into a folder the test made before starting it, so a
 * stored level can be read straight from disk. Direct posts then try names and sizes the command
 * itself would not produce. The last test starts the server without its switch and expects the
 * same commands to fail.
 */
#include "src/devtools/BlockingHttp.h"
#include "src/devtools/LevelUploadTest.h"
#include "tests/server/DataServerProcess.h"
#include "tests/src/devtools/DevtoolsRun.h"

#include <gtest/gtest.h>

#include <regex>

namespace zorvane {
namespace {

using zvtest::Devtools;

// Posts a level without checking its name or size, so values that break the rules reach the server
// and its own answer is tested. The span only views the caller's string, which lives until the
// blocking Send returns.
engine::HttpResponse PostLevel(BlockingHttp& http, const std::string& baseUrl,
                               const std::string& name, const std::string& level) {
    engine::MultipartForm form;
    form.AddText("action", "level upload");
    form.AddFile("file", std::span(reinterpret_cast<const uint8_t*>(level.data()), level.size()),
                 name, "text/xml");
    return http.Send(
        engine::HttpRequest::Post(baseUrl + "app/zorvane/data/LevelUpload.php", std::move(form)));
}

TEST(UploadToolsTest, LevelAndScreenshotUploadsAndTheTestPageAgainstTheTestScripts) {
    const zvtest::TestHome home;
    const std::filesystem::path levels = home.Path() / "levels";
    std::filesystem::create_directories(levels);
    const zvtest::DataServerProcess server({"--test-scripts", "--levels", levels.string()});

    const zvtest::DevtoolsRun level =
        Devtools({"upload", "level", "--server", server.BaseUrl(), "--wait", "0"});
    EXPECT_EQ(level.exitCode, 0);
    ASSERT_GE(level.lines.size(), 2u);
    // The match results point into this string, so it needs a name and must live as long as they
    // are used.
    const std::string last = level.lines.back();
    std::smatch name;
    ASSERT_TRUE(
        std::regex_match(last, name, std::regex("Finished Uploading Level ([A-Z0-9]{6}\\.xml)")))
        << last;
    // The name comes from the printed line: six capitals or digits, then .xml.
    EXPECT_EQ(zvtest::ReadText(levels / name[1].str()), "<level></level>");
    EXPECT_NE(std::find(level.lines.begin(), level.lines.end(),
                        "Level File " + name[1].str() + " Contents are: "),
              level.lines.end());

    // Only the PNG signature is real, and the upload is still accepted. The text has no zero byte,
    // so it converts to a string whole.
    zvtest::WriteText(home.Path() / "shot.png", "\x89PNG\r\n\x1a\n not really an image");
    EXPECT_EQ(Devtools({"upload", "screenshot", "--server", server.BaseUrl(), "--png",
                        (home.Path() / "shot.png").string()})
                  .lines,
              (std::vector<std::string>{"Finished Uploading Screenshot", "200", "ok"}));
    EXPECT_EQ(Devtools({"get-test-page", "--server", server.BaseUrl()}).lines,
              (std::vector<std::string>{"SUCCESS: Zorvane test page"}));

    // The server names the rule and keeps to it: no path, no overwrite, a small level.
    BlockingHttp http;
    // Each post breaks one rule: a path in the name and lower-case letters give 400, the name
    // stored above gives 409, and 70 << 10 = 71680 bytes under a well-formed name give 413.
    EXPECT_EQ(PostLevel(http, server.BaseUrl(), "../x.xml", "<level></level>").status, 400);
    EXPECT_EQ(PostLevel(http, server.BaseUrl(), "abcdef.xml", "<level></level>").status, 400);
    EXPECT_EQ(PostLevel(http, server.BaseUrl(), name[1].str(), "<level></level>").status, 409);
    EXPECT_EQ(PostLevel(http, server.BaseUrl(), "BIGONE.xml", std::string(70 << 10, 'x')).status,
              413);
    EXPECT_FALSE(std::filesystem::exists(levels / "BIGONE.xml"));

    // Written straight into the folder, past the upload. The short form <level/> is reported as
    // invalid, and empty text has a message of its own.
    zvtest::WriteText(levels / "SELFCL.xml", "<level/>");
    const engine::HttpResponse back = http.Send(
        engine::HttpRequest::Get(server.BaseUrl() + "app/zorvane/data/Levels/SELFCL.xml"));
    EXPECT_EQ(LevelUploadTest::ReadBack("SELFCL.xml", back.Text()),
              std::vector<std::string>{"Level File SELFCL.xml is Invalid"});
    EXPECT_EQ(LevelUploadTest::ReadBack("EMPTYY.xml", ""),
              std::vector<std::string>{"Level File EMPTYY.xml is Empty"});
}

TEST(UploadToolsTest, WithoutTheSwitchTheServerHasNoUploadRoutes) {
    const zvtest::DataServerProcess server;
    EXPECT_EQ(Devtools({"upload", "level", "--server", server.BaseUrl(), "--wait", "0"}).exitCode,
              1);
    EXPECT_EQ(Devtools({"get-test-page", "--server", server.BaseUrl()}).exitCode, 1);
}

}  // namespace
}  // namespace zorvane
