/*
 * These commands try out a data server over a blocking HTTP client: they upload a PNG, upload a
 * level and wait to read it back, or fetch a test page. Each action prints what came back before
 * it judges success, so the log is visible after a failure too. Success is read from the text of
 * the log or result, so the wording in the test classes and the comparisons here must change
 * together.
 */
#include "src/devtools/BinaryUploadTest.h"
#include "src/devtools/BlockingHttp.h"
#include "src/devtools/LevelUploadTest.h"
#include "src/devtools/Test.h"
#include "src/devtools/command/CommandSupport.h"

namespace zorvane::devtools {

namespace {

struct Options {
    std::string server;
    std::filesystem::path png;
    double wait = 5;
};

int Screenshot(const Options& o) {
    const std::optional<std::string> png = ReadInput(o.png);
    if (!png) {
        return 1;
    }
    BlockingHttp http;
    // The file arrives as a string of raw bytes and is copied into a byte vector for the upload.
    const std::vector<std::string> log =
        BinaryUploadTest::UploadPNG(http, o.server, std::vector<uint8_t>(png->begin(), png->end()));
    Print(log);
    // The first log line decides and must match exactly; the log must hold at least one line.
    return Result(log.front() == "Finished Uploading Screenshot", "the upload failed");
}

int Level(const Options& o) {
    BlockingHttp http;
    const std::vector<std::string> log = LevelUploadTest::UploadLevel(
        http, o.server, LevelUploadTest::RandomLevelName(),
        std::chrono::milliseconds(static_cast<int64_t>(o.wait * 1000)));
    Print(log);
    // Here the last line decides, and only its beginning is compared, so text may follow it.
    return Result(log.back().starts_with("Finished Uploading Level"),
                  "the level did not come back");
}

int TestPage(const Options& o) {
    BlockingHttp http;
    const std::string result = Test::GetTestPage(http, o.server);
    Print({result});
    return Result(result.starts_with("SUCCESS: "), "the test page did not come");
}

}  // namespace

// The upload experiments against a data server (zorvane-server --test-scripts).
void RegisterUploadCommands(CLI::App& app, CommandLine& line) {
    const auto o = std::make_shared<Options>();
    // The three commands that need a server add the same required option through this helper and
    // store it in the same field.
    const auto server = [o](CLI::App* command) {
        command->add_option("--server", o->server, "the data server's base address, ending in /")
            ->required();
    };
    CLI::App* upload = app.add_subcommand("upload", "uploads to the data server");
    upload->require_subcommand(1);
    CLI::App* screenshot = upload->add_subcommand(
        "screenshot", "a PNG (zorvane --screenshot FILE) as a multipart form");
    server(screenshot);
    AddInput(screenshot, "--png", o->png, "the PNG file")->required();
    screenshot->callback([o, &line] { line.exitCode = Screenshot(*o); });
    CLI::App* level = upload->add_subcommand(
        "level", "a level document under a random name, read back from Levels/");
    server(level);
    level->add_option("--wait", o->wait, "seconds before the read-back")->capture_default_str();
    level->callback([o, &line] { line.exitCode = Level(*o); });
    CLI::App* page = app.add_subcommand("get-test-page", "the data server's test page");
    server(page);
    page->callback([o, &line] { line.exitCode = TestPage(*o); });
}

}  // namespace zorvane::devtools
