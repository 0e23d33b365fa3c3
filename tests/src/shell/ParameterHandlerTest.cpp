/*
 * Each test plays one or more starts of the game against a local data server and then checks what
 * reached the preference store and the interface texts. Serve writes the files, Start launches the
 * server, steps a headless scene until the downloads are through and copies the two result flags
 * into the fixture. Preferences and home folder outlive a Start, so calling it twice in one test
 * acts as a relaunch on the same device. The last test skips the network and hands its text
 * straight to the parser.
 */
#include "src/shell/ParameterHandler.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/language/LocalizationFileHandler.h"
#include "src/language/LocalizationText.h"
#include "tests/server/DataServerProcess.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

namespace zorvane {
namespace {

using engine::Prefs;
namespace fs = std::filesystem;

// The English text differs from the built-in one ("Go on" against "Continue"), so a single GetText
// call tells which copy is in use.
constexpr const char* kServerTexts = R"(<?xml version="1.0" encoding="utf-8"?>
<Localization><Section>
<TextKey name="continue"><EN>Go on</EN><DE>Los</DE></TextKey>
</Section></Localization>)";

// One start of the game with its remote parameters, against a data server whose site folder
// the test writes (Parameters.txt and the interface texts).
class ParameterHandlerTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::Configure(home.Path() / "game");
        Prefs::Open(home.Path() / "prefs.sqlite");
        engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view, std::string_view message) {
                // Only errors are kept, so that a test can count the rejected parameter lines by
                // their message.
                if (level == engine::Log::Level::Error) {
                    errors.emplace_back(message);
                }
            });
    }
    void TearDown() override {
        // The sink from SetUp captures this fixture. It has to be replaced before the fixture
        // goes, or a later message would be written into a destroyed vector.
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
        zvtest::DataServerProcess::UnsetGameAddresses();
        Prefs::Close();
    }

    void Serve(const std::string& parameters, const std::string& texts = kServerTexts) {
        fs::create_directories(site);
        // Binary mode keeps line breaks as the test wrote them, including a "\r\n". Each stream is
        // a temporary that closes at the end of its statement, so the files are complete before a
        // server starts.
        std::ofstream(site / "Parameters.txt", std::ios::binary) << parameters;
        std::ofstream(site / "LocalizationText.xml", std::ios::binary) << texts;
    }

    // Runs one start until the parameters and any text download are through.
    void Start(const std::vector<std::string>& serverArguments = {}) {
        std::vector<std::string> arguments = {"--mount", "/app/zorvane/=" + site.string()};
        arguments.insert(arguments.end(), serverArguments.begin(), serverArguments.end());
        // Declared before the client and the runner, so it is destroyed after both, and the server
        // outlives everything that may still talk to it.
        zvtest::DataServerProcess server(arguments);
        server.PointGameHere();
        engine::HttpClient http;
        engine::HeadlessRunner runner;
        LocalizationFileHandler* texts = nullptr;
        ParameterHandler* parameters = nullptr;
        runner.Build([&](engine::Scene& s) {
            engine::Node& node = s.CreateNode("managers");
            texts = &node.AddComponent<LocalizationFileHandler>();
            texts->client = &http;
            parameters = &node.AddComponent<ParameterHandler>();
            parameters->client = &http;
            // This link lets the parameter handler start the text download when it meets a newer
            // text version.
            parameters->locFileHandler = *texts;
        });
        // The limit is real time because the transfer comes from another process. Running out of
        // it fails nothing here; a test that depends on the download has to check
        // parametersDownloaded.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end &&
               !parameters->isFileSuccessfullyDownloaded) {
            runner.Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Time for a text download the parameters started.
        for (int frame = 0; frame < 300 && !texts->isFileSuccessfullyDownloaded; ++frame) {
            // When no text arrives, all 300 frames run, at least 0.3 s of real time, before the
            // flag is read as false.
            runner.Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Read while the scene lives: its components go with the runner.
        textsDownloaded = texts->isFileSuccessfullyDownloaded;
        parametersDownloaded = parameters->isFileSuccessfullyDownloaded;
        // Called while the runner still lives, since its components hold the address of this
        // client.
        http.Shutdown();
    }

    // Must stay above site, whose initialiser calls home.Path(); members are initialised in the
    // order they are declared.
    zvtest::TestHome home;
    fs::path site = home.Path() / "site";
    std::vector<std::string> errors;
    bool textsDownloaded = false;
    bool parametersDownloaded = false;
};

TEST_F(ParameterHandlerTest, ParametersAreStoredAndANewerTextVersionFetchesTheTextsOnce) {
    // Fields are separated by tabs: name, type, value. The lines also cover spaces round a number,
    // a carriage return before the line break, a type in the wrong case and a line without tabs.
    Serve(
        "locver\tfloat\t140\nandroidSpeechRate\tfloat\t1.2\nlevelupviewmax\tint\t 5 \n"
        "menuName\tstring\tstandard\r\nshaded\tFloat\t2\nbroken line\n");
    // The baseline before any download: the built-in text.
    EXPECT_EQ(LocalizationText::GetText("continue"), "Continue");
    Start();
    ASSERT_TRUE(parametersDownloaded);
    EXPECT_TRUE(textsDownloaded);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("locver", 0), 140);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("androidSpeechRate", 0), 1.2f);
    EXPECT_EQ(Prefs::GetInt("levelupviewmax", 0), 5);
    EXPECT_EQ(Prefs::GetString("menuName", ""), "standard");
    // "Float" with a capital is not taken as the float type; the value reads back as the string
    // "2".
    EXPECT_EQ(Prefs::GetString("shaded", ""), "2");
    // The broken line and the empty one after the last line break.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Parameter from file in wrong format"), 2);
    EXPECT_EQ(LocalizationText::GetText("continue"), "Go on");

    // The store now holds 140 and the server still offers 140, which is not newer, so this start
    // leaves the texts alone.
    Start();
    EXPECT_FALSE(textsDownloaded);
}

// The texts did not come (the server has none): the version is not stored, so the next start
// asks again.
TEST_F(ParameterHandlerTest, TheTextVersionIsStoredOnlyOnceTheTextsArrived) {
    Serve("locver\tfloat\t150");
    // Serve writes both files, so the text document has to be taken away again for its download to
    // fail.
    fs::remove(site / "LocalizationText.xml");
    Start();
    EXPECT_FALSE(textsDownloaded);
    // 139 is the fallback for an absent key. Getting it back shows that 150 was not stored.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("locver", 139), 139);
}

TEST_F(ParameterHandlerTest, HostileParametersWriteNoGuardedKeyAndNoNonFiniteNumber) {
    Serve("");
    // These values are set before the start, so that an overwrite by the downloaded parameters
    // would show.
    Prefs::SetString("gameData", "the saved round");
    Prefs::SetString("data", "the item store");
    Prefs::SetFloat("volume", 0.5f);
    Start({"--junk", "gamedata"});
    EXPECT_EQ(Prefs::GetString("gameData", ""), "the saved round");
    EXPECT_EQ(Prefs::GetString("data", ""), "the item store");
    EXPECT_FALSE(Prefs::HasKey("global_debug"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume", 0), 0.5f);
    EXPECT_FALSE(Prefs::HasKey("locver"));
    EXPECT_FALSE(textsDownloaded);
    // The fallback is 0, so 0.8 shows that a value was stored during this start: the checks above
    // do not pass merely because nothing was processed.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("androidSpeechRate", 0), 0.8f);
}

// A malformed document from the server replaces neither the device's copy nor the built-in one.
TEST_F(ParameterHandlerTest, AMalformedTextDocumentKeepsTheOldCopy) {
    Serve("locver\tfloat\t141");
    fs::create_directories(LocalizationFileHandler::directory());
    // Puts a good document where the handler keeps its downloaded copy, so there is something for
    // the malformed one to replace.
    ASSERT_TRUE(engine::AtomicFile::Write(
        LocalizationFileHandler::directory() / LocalizationFileHandler::filename, kServerTexts));
    Start({"--junk", "badxml"});
    // The flag stands for a finished transfer, not for an accepted document. The checks below show
    // that the content was turned down.
    EXPECT_TRUE(textsDownloaded);
    EXPECT_EQ(LocalizationFileHandler::GetFileContent(), kServerTexts);
    EXPECT_EQ(LocalizationText::GetText("continue"), "Go on");
    // With no version stored, 141 still counts as newer at the next start.
    EXPECT_FALSE(Prefs::HasKey("locver"));
}

// A file of many thousand keys would set each (every set searching the frame's changes):
// only its first lines are read.
TEST(ParameterHandlerLines, OnlyTheFirstLinesOfALongFileAreRead) {
    // A plain TEST without the fixture, so it sets up its own home and store and has to close the
    // store itself.
    zvtest::TestHome home;
    engine::Paths::Configure(home.Path());
    Prefs::Open(home.Path() / "prefs.sqlite");
    std::string many;
    for (size_t i = 0; i < 20 * ParameterHandler::maxLines; ++i) {
        many += "key" + std::to_string(i) + "\tint\t1\n";
    }
    engine::HeadlessRunner runner;
    ParameterHandler* parameters = nullptr;
    runner.Build([&](engine::Scene& s) {
        parameters = &s.CreateNode("managers").AddComponent<ParameterHandler>();
    });
    parameters->ProcessParameters(many);
    // Keys count from 0, so the last line read holds key maxLines - 1 and the first one left out
    // holds key maxLines.
    EXPECT_TRUE(Prefs::HasKey("key" + std::to_string(ParameterHandler::maxLines - 1)));
    EXPECT_FALSE(Prefs::HasKey("key" + std::to_string(ParameterHandler::maxLines)));
    // The runner is ended by hand because its destructor would run only after the store has been
    // closed.
    runner.Shutdown();
    Prefs::Close();
}

}  // namespace
}  // namespace zorvane
