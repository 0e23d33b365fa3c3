/*
 * Runs the textbook downloader against a local HTTP server and checks the table it builds, keyed
 * by the index in each list line. A download test sets up routes or stored copies, puts the base
 * address in an environment variable, then calls Run, which steps a headless scene until the table
 * is ready or the frames run out. The list is fetched first, then the lesson files it names; a
 * stored copy, or for a lesson file a placeholder lesson, stands in for a failed download. The
 * remaining tests call the parsing and lookup functions directly.
 */
#include "src/study/TextbookController.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "src/grid/model/LearningList.h"
#include "tests/engine/net/TestServer.h"
#include "tests/support/LanguageModelScene.h"
#include "tests/support/PrefsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zorvane {
namespace {

using engine::Prefs;

constexpr const char* listText = "0\tFirst book\tfirst.txt\n1\tSecond book\tsecond.txt";
// A lesson is a name, a tab and kanji split by spaces, so this text gives L1 two kanji and L2 one.
constexpr const char* firstLessons = "L1\t一 二\nL2\t三";
constexpr const char* secondLessons = "Only\t日 月 火";

class TextbookControllerTest : public PrefsFixture {
  protected:
    // The variable belongs to the whole process, so it is removed lest the next test inherit this
    // one's address.
    void TearDown() override {
        unsetenv("ZORVANE_SERVER_TEXTBOOKBASEURL");
        PrefsFixture::TearDown();
    }

    void ServeTextbooks() {
        server.Http().Get("/app/textbook/textbooklist.txt",
                          [this](const httplib::Request& request, httplib::Response& reply) {
                              Record(request);
                              reply.set_content(listText, "text/plain");
                          });
        server.Http().Get(
            R"(/app/textbook/(first|second)\.txt)",
            [this](const httplib::Request& request, httplib::Response& reply) {
                Record(request);
                // Both lesson downloads are in flight together.
                ++lessonsArrived;
                // Each reply is held until the other request has arrived; the 5 s limit lets a
                // lone request be answered in the end instead of blocking its thread for good.
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (lessonsArrived < 2 && std::chrono::steady_clock::now() < end) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                reply.set_content(request.matches[1] == "first" ? firstLessons : secondLessons,
                                  "text/plain");
            });
        server.Start();
        UseBase(server.Url("/app/textbook/"));
    }
    static void UseBase(const std::string& url) {
        setenv("ZORVANE_SERVER_TEXTBOOKBASEURL", url.c_str(), 1);
    }
    void Record(const httplib::Request& request) {
        // Handlers run on the server's threads and the two lesson requests overlap, so the shared
        // fields are written under the lock.
        std::lock_guard lock(mutex);
        paths.push_back(request.path);
        acceptEncoding = request.get_header_value("Accept-Encoding");
        userAgent = request.get_header_value("User-Agent");
    }

    // Runs a controller in a scene, frame by frame, until its table is ready or `frames` frames
    // have passed (by default 6 s, twice the delay before the download).
    const TextbookController& Run(int frames = 360) {
        runner = std::make_unique<engine::HeadlessRunner>();
        controller = &runner->scene().CreateNode("textbooks").AddComponent<TextbookController>();
        controller->client = &client;
        for (int frame = 0; frame < frames && !controller->AreTextbooksReady(); ++frame) {
            runner->Run(1);
            // The sleep gives the network at least 1 ms of real time a frame, so 360 frames leave
            // it 0.36 s or more however fast the scene itself runs.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *controller;
    }

    zvtest::TestServer server;
    engine::HttpClient client;
    // Declared after client, so destroyed before it: the controller in this scene holds a pointer
    // to client.
    std::unique_ptr<engine::HeadlessRunner> runner;
    TextbookController* controller = nullptr;
    std::atomic<int> lessonsArrived = 0;
    std::mutex mutex;
    std::vector<std::string> paths;
    std::string acceptEncoding;
    std::string userAgent;
};

// A failed ASSERT leaves only this function, so a test goes on after calling it. The keys 0 and 1
// are the indices in listText.
void ExpectTheServedTable(const TextbookController::TextbookTable& table) {
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(0).textbookName, "First book");
    EXPECT_EQ(table.at(1).fileName, "second.txt");
    ASSERT_EQ(table.at(0).lessons.size(), 2u);
    EXPECT_EQ(table.at(0).lessons[1].lessonName, "L2");
    EXPECT_EQ(table.at(0).lessons[0].lessonKanji, (std::vector<std::string>{"一", "二"}));
    ASSERT_EQ(table.at(1).lessons.size(), 1u);
    EXPECT_EQ(table.at(1).lessons[0].lessonKanji, (std::vector<std::string>{"日", "月", "火"}));
}

TEST_F(TextbookControllerTest, DownloadsTheListThenEveryLessonFileAndKeepsCopies) {
    ServeTextbooks();
    const TextbookController& textbooks = Run();

    ASSERT_TRUE(textbooks.AreTextbooksReady());
    ExpectTheServedTable(textbooks.GetTextbooks());
    EXPECT_GE(engine::Time::time, TextbookController::downloadTimeDelay);
    EXPECT_EQ(lessonsArrived, 2);
    EXPECT_EQ(paths.front(), "/app/textbook/textbooklist.txt");
    EXPECT_NE(acceptEncoding.find("gzip"), std::string::npos);  // offered by the client
    EXPECT_EQ(userAgent, "runscope/0.1");
    EXPECT_EQ(Prefs::GetString("textbookList"), listText);
    EXPECT_EQ(Prefs::GetString("textbook1"), secondLessons);
    EXPECT_EQ(Prefs::GetInt("numTextbooks"), 2);
}

// The learning list's textbook lessons come from the downloader's table while it lives.
TEST_F(TextbookControllerTest, TheLearningListReadsTheTableWhileTheDownloaderLives) {
    ServeTextbooks();
    const TextbookController& textbooks = Run();
    ASSERT_TRUE(textbooks.AreTextbooksReady());
    // Compares addresses: the learning list reads the controller's own table, not a copy of it.
    EXPECT_EQ(LearningList::textbooks, &textbooks.GetTextbooks());

    const LanguageModelScene model;
    const auto indices = [](const std::vector<Kanji>& kanji) {
        std::vector<int> result;
        for (const Kanji& k : kanji) {
            result.push_back(k.Index());
        }
        return result;
    };
    EXPECT_EQ(indices(LearningList::GetTextbookLessonKanji(1, 0)),
              indices({Kanji("日"), Kanji("月"), Kanji("火")}));
    // Destroys the scene and the controller with it, so the reference textbooks must not be used
    // from here on. The pointer is cleared and lesson requests fall back to ten kanji.
    runner.reset();
    EXPECT_EQ(LearningList::textbooks, nullptr);
    EXPECT_EQ(LearningList::GetTextbookLessonKanji(1, 0).size(), 10u);  // the numerals
}

// The keys are those the download test finds written, so a run without a connection must give the
// same table as the one that stored them.
TEST_F(TextbookControllerTest, UnreachableServerUsesTheStoredCopies) {
    Prefs::SetString("textbookList", listText);
    Prefs::SetString("textbook0", firstLessons);
    Prefs::SetString("textbook1", secondLessons);
    UseBase("http://127.0.0.1:" + std::to_string(zvtest::TestServer::ClosedPort()) + "/");

    const TextbookController& textbooks = Run();

    ASSERT_TRUE(textbooks.AreTextbooksReady());
    ExpectTheServedTable(textbooks.GetTextbooks());
}

// With neither a server nor a stored list the table never becomes ready, and Run uses up all its
// frames.
TEST_F(TextbookControllerTest, UnreachableServerOnTheFirstStartLeavesTheTableEmpty) {
    UseBase("http://127.0.0.1:" + std::to_string(zvtest::TestServer::ClosedPort()) + "/");
    const TextbookController& textbooks = Run();
    EXPECT_TRUE(textbooks.GetTextbooks().empty());
    EXPECT_FALSE(textbooks.AreTextbooksReady());
}

TEST_F(TextbookControllerTest, FailedLessonWithoutCopyGivesTheDownloadErrorLesson) {
    server.Http().Get("/textbooklist.txt", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("0\tBook\tgone.txt", "text/plain");
    });
    server.Start();  // gone.txt answers 404
    UseBase(server.Url("/"));

    const TextbookController& textbooks = Run();

    ASSERT_TRUE(textbooks.AreTextbooksReady());
    const std::vector<LessonInfo>& lessons = textbooks.GetTextbooks().at(0).lessons;
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0].lessonName, "<Download Error>");
    EXPECT_EQ(lessons[0].lessonKanji.size(), 10u);
    // The placeholder is not stored, so a later start can't take it for a real copy.
    EXPECT_FALSE(Prefs::HasKey("textbook0"));
}

// Indices 0 and 4 remain. The others fall out for a blank line, a missing third field, an index
// that is no number, a repeat of 0, where the first line wins, and two file names with characters
// a plain name may not have. Keys come from the line, not its position, so D is found at 4.
TEST_F(TextbookControllerTest, ListParserSkipsLinesItCannotUse) {
    const auto table = TextbookController::CreateTextbookIndex(
        "0\tA\ta.txt\n"
        "\n"
        "1\tshort line\n"
        "x\tNot a number\tx.txt\n"
        "0\tRepeated index\tb.txt\n"
        "2\tEscapes the base\t../secret\n"
        "3\tAn address\thttp://elsewhere/x.txt\n"
        "4\tD\td-4_x.txt\n");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(0).textbookName, "A");
    EXPECT_EQ(table.at(4).fileName, "d-4_x.txt");
    EXPECT_TRUE(TextbookController::CreateTextbookIndex(" \n ").empty());
}

// The list offers indices 0 to 1999 and the first maxTextbooks lines are kept, so the last key is
// maxTextbooks - 1. Each kept file is requested once, which the count of arrivals shows.
TEST_F(TextbookControllerTest, AListOfThousandsStartsABoundedNumberOfDownloads) {
    std::string list;
    for (int i = 0; i < 2000; ++i) {
        list += std::to_string(i) + "\tBook\tb" + std::to_string(i) + ".txt\n";
    }
    server.Http().Get("/textbooklist.txt",
                      [list](const httplib::Request&, httplib::Response& reply) {
                          reply.set_content(list, "text/plain");
                      });
    server.Http().Get(R"(/b\d+\.txt)", [this](const httplib::Request&, httplib::Response& reply) {
        ++lessonsArrived;
        reply.set_content("L\t一", "text/plain");
    });
    server.Start();
    UseBase(server.Url("/"));

    const TextbookController& textbooks = Run(20000);  // ends as soon as all arrived

    ASSERT_TRUE(textbooks.AreTextbooksReady());
    ASSERT_EQ(textbooks.GetTextbooks().size(), TextbookController::maxTextbooks);
    EXPECT_EQ(textbooks.GetTextbooks().rbegin()->first,
              static_cast<int>(TextbookController::maxTextbooks) - 1);
    EXPECT_EQ(lessonsArrived, static_cast<int>(TextbookController::maxTextbooks));
}

TEST_F(TextbookControllerTest, PlainFileNamesOnly) {
    for (const char* name : {"a.txt", "Book_2-b.TXT", ".hidden"}) {
        EXPECT_TRUE(TextbookController::IsPlainFileName(name)) << name;
    }
    // A slash could lead out of the base address, and %2e%2e decodes to two dots, so both are
    // refused, as are spaces, question marks and letters beyond ASCII.
    for (const char* name : {"", ".", "..", "a/b.txt", "a b", "%2e%2e", "x?y", "日本.txt"}) {
        EXPECT_FALSE(TextbookController::IsPlainFileName(name)) << name;
    }
}

// The index is the line's position, so a placeholder with the kanji 一 to 十 fills the broken line
// and Third stays at 2.
TEST(TextbookLessonsTest, BrokenLinesKeepTheirPlaceAsDownloadErrorLessons) {
    const auto lessons = TextbookController::CreateLessons("A\t一\nno tab here\nThird\t日 月 火");
    ASSERT_EQ(lessons.size(), 3u);
    EXPECT_EQ(lessons[1].index, 1);
    EXPECT_EQ(lessons[1].lessonName, "<Download Error>");
    EXPECT_EQ(lessons[1].lessonKanji.front(), "一");
    EXPECT_EQ(lessons[1].lessonKanji.back(), "十");
    EXPECT_EQ(lessons[2].index, 2);
    EXPECT_EQ(lessons[2].lessonName, "Third");
    EXPECT_EQ(lessons[2].lessonKanji, (std::vector<std::string>{"日", "月", "火"}));

    const auto empty = TextbookController::CreateLessons("");
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].lessonName, "<Download Error>");

    // Doubled or trailing spaces give no empty literal.
    EXPECT_EQ(TextbookController::CreateLessons("A\t一  二 ")[0].lessonKanji,
              (std::vector<std::string>{"一", "二"}));
}

// The literal x is in no table, yet it gets index 1 instead of being dropped: three literals give
// three kanji, and 月 stays third.
TEST(TextbookLessonKanjiTest, LiteralsTheTablesLackStandAsKanjiOne) {
    LanguageModelScene model;
    const LessonInfo lesson{0, "L", {"日", "x", "月"}};
    std::vector<int> indices;
    for (const Kanji& kanji : lesson.GetLessonKanji()) {
        indices.push_back(kanji.Index());
    }
    EXPECT_EQ(indices, (std::vector<int>{Kanji("日").Index(), 1, Kanji("月").Index()}));
}

}  // namespace
}  // namespace zorvane
