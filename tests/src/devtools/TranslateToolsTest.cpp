/*
 * Exercises the translation commands: splitting meaning files, running them through a proxy on a
 * local test server, replaying from the cache, and repairing or merging results. The proxy tests
 * share a fixture that puts the key in the environment before a server starts. Known
 * part-of-speech tags are taken off before a text is sent and put back afterwards, so the cache is
 * keyed by the text without them. Tests compare whole output files, error texts included.
 */
#include "engine/core/Utf.h"
#include "src/devtools/AzureTranslate.h"
#include "src/devtools/BlockingHttp.h"
#include "src/devtools/DataText.h"
#include "src/language/JSONNode.h"
#include "tests/server/DataServerProcess.h"
#include "tests/src/devtools/DevtoolsRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorvane {
namespace {

using zvtest::Devtools;
using zvtest::ReadText;

// Has the form the tool insists on, 32 lower-case hexadecimal digits; the check at the end of the
// proxy test quotes that rule.
constexpr const char* proxyKey = "0123456789abcdef0123456789abcdef";

TEST(TranslateSplitTest, TheMeaningFilesGoInPiecesOfAtMost5000Characters) {
    const zvtest::TestHome home;
    // The number is how many pieces each table must give. Pieces count from 0, so a table of 15
    // ends at _14 and _15 must not exist.
    for (const auto& [table, pieces] :
         {std::pair{"kanjiMeaning_en", 15}, std::pair{"negKanjiMeaning_en", 1}}) {
        ASSERT_EQ(Devtools({"translate", "split", "--meanings",
                            (zvtest::BuiltTables() / (std::string(table) + ".txt")).string(),
                            "--prefix", table, "--out", home.Path().string()})
                      .exitCode,
                  0);
        size_t longest = 0, meanings = 0;
        for (int n = 0; n < pieces; ++n) {
            const std::string piece =
                ReadText(home.Path() / (std::string(table) + "_" + std::to_string(n) + ".txt"));
            // Length is counted in UTF-16 units, not in the bytes of the UTF-8 text.
            longest = std::max(longest, engine::Utf::Utf16Length(piece));
            meanings += zvtest::LineCount(piece);
        }
        EXPECT_FALSE(std::filesystem::exists(
            home.Path() / (std::string(table) + "_" + std::to_string(pieces) + ".txt")));
        EXPECT_LE(longest, 5000u) << table;
        // The lower bound shows that pieces are filled close to the limit, not cut far too early.
        EXPECT_GT(longest, 4500u) << table;
        // The line counts of the pieces add up to that of the table, so a dropped or repeated
        // meaning would show.
        EXPECT_EQ(meanings, zvtest::LineCount(
                                ReadText(zvtest::BuiltTables() / (std::string(table) + ".txt"))));
    }
}

// Sets the key for the length of one test. The destructor removes it so that later tests in the
// same process do not inherit it; removing it twice, as one test does, is harmless.
class TranslateRunTest : public testing::Test {
  protected:
    TranslateRunTest() { setenv("ZORVANE_TRANSLATE_PROXYKEY", proxyKey, 1); }
    ~TranslateRunTest() override { unsetenv("ZORVANE_TRANSLATE_PROXYKEY"); }

    zvtest::TestHome home;
};

TEST_F(TranslateRunTest, ARunThroughTheProxyCachesRepliesKeepsTagsAndWritesErrors) {
    const zvtest::DataServerProcess server({"--test-scripts", "--proxy-languages", "de,fr"});
    const std::string words = (home.Path() / "words.txt").string();
    // Four rows, each for one case: a new text, the same text again, a text of 5001 characters
    // that ends in an error, and a tag that is missing from the tag file.
    zvtest::WriteText(home.Path() / "words.txt",
                      "彼\t1\tかれ (kare)\t(uk) they\n"
                      "彼等\t1\tかれら (karera)\t(uk) they\n"
                      "長\t2\tなが (naga)\t" +
                          std::string(5001, 'x') +
                          "\n"
                          "他\t3\tた (ta)\t(zz) tagged\n");
    zvtest::WriteText(home.Path() / "tags.txt", "uk\npn\n");
    const std::string out = (home.Path() / "out").string();
    const std::string cache = (home.Path() / "cache.json").string();
    const zvtest::DevtoolsRun run =
        Devtools({"translate", "run", "--words", words, "--proxy",
                  server.BaseUrl() + "loc/azuretranslate.php", "--tags",
                  (home.Path() / "tags.txt").string(), "--cache", cache, "--out", out},
                 true);
    EXPECT_EQ(run.exitCode, 0);
    // The second "they" comes from the cache; the error reply is not kept.
    EXPECT_NE(
        std::find(run.lines.begin(), run.lines.end(), "zorvane-devtools: 3 requests, 2 languages"),
        run.lines.end());
    // The known tag (uk) stands before the translation, outside the text that was sent. The
    // unknown (zz) was sent along, so it comes after "de: ". The error text takes the place of the
    // meaning, and the rows after it are still translated.
    EXPECT_EQ(ReadText(home.Path() / "out" / "edict2WordDic_de.txt"),
              "彼\t1\tかれ (kare)\t(uk) de: they\n"
              "彼等\t1\tかれら (karera)\t(uk) de: they\n"
              "長\t2\tなが (naga)\tError:400002:Http Error.\n"
              "他\t3\tた (ta)\tde: (zz) tagged\n");
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "out" / "edict2WordDic_fr.txt"));
    const JSONReadResult kept = JSONNode::Parse(ReadText(cache));
    ASSERT_TRUE(kept.node);
    // "they" is stored without its (uk), which lets rows with other known tags share the entry.
    // The long text is absent because its reply was an error.
    EXPECT_EQ(kept.node->Keys(), (std::vector<std::string>{"(zz) tagged", "they"}));

    // A replay from line 1 sends nothing and writes the cached lines only.
    ASSERT_EQ(Devtools({"translate", "replay", "--words", words, "--cache", cache, "--start", "1",
                        "--tags", (home.Path() / "tags.txt").string(), "--out",
                        (home.Path() / "replay").string()})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "replay" / "edict2WordDic_fr.txt"),
              "彼等\t1\tかれら (karera)\t(uk) fr: they\n他\t3\tた (ta)\tfr: (zz) tagged\n");
}

TEST_F(TranslateRunTest, TheProxyTakesTheFormAlsoUnderTheDeclaredUrlEncodedTypeAndChecksTheKey) {
    const zvtest::DataServerProcess server({"--test-scripts"});
    BlockingHttp http;
    const auto post = [&](const std::string& key, bool declaredUrlEncoded) {
        engine::MultipartForm form;
        form.AddText("key", key);
        form.AddText("payload", "hello");
        engine::HttpRequest request =
            engine::HttpRequest::Post(server.BaseUrl() + "loc/azuretranslate.php", std::move(form));
        // The body is still built as a multipart form; only the declared type changes, and the
        // reply must be the same.
        if (declaredUrlEncoded) {
            request.headers.Add("Content-Type", "application/x-www-form-urlencoded");
        }
        return http.Send(std::move(request));
    };
    for (const bool declared : {false, true}) {
        const engine::HttpResponse reply = post(proxyKey, declared);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.Text(),
                  "[{\"translations\":[{\"text\":\"de: hello\",\"to\":\"de\"},"
                  "{\"text\":\"fr: hello\",\"to\":\"fr\"}]}]");
    }
    // This key has the right form but the wrong value, so the refusal comes from the comparison
    // and not from a format check.
    EXPECT_EQ(post("ffffffffffffffffffffffffffffffff", false).status, 403);
    // Without the variable the tool stops on the key setting, and its last line names the setting
    // and the form it needs.
    unsetenv("ZORVANE_TRANSLATE_PROXYKEY");
    EXPECT_EQ(Devtools({"translate", "run", "--words", "/dev/null", "--proxy",
                        server.BaseUrl() + "loc/azuretranslate.php", "--out", home.Path().string()},
                       true)
                  .lines.back(),
              "zorvane-devtools: the setting translate.proxyKey is not 32 lower-case "
              "hexadecimal digits");
}

TEST(TranslateRepairTest, PiecesRebuiltAndBetterEntriesMergedUnderTheLanguagesOwnName) {
    const zvtest::TestHome home;
    const auto path = [&](const char* name) { return (home.Path() / name).string(); };
    zvtest::WriteText(home.Path() / "source.txt",
                      "a\t1\tr\tA\nb\t1\tr\tB\nc\t1\tr\tC\nd\t1\tr\tD\ne\t1\tr\tE\n");
    zvtest::WriteText(home.Path() / "start.txt", "a\t1\tr\tAa\nb\t1\tr\tBb\n");
    // The rows of d and e have run together on one line. The start of the source row for e, its
    // first three columns, marks the cut: "De" followed by a tab splits into the D of row d and
    // the e that opens the next row.
    zvtest::WriteText(home.Path() / "end.txt", "c\t1\tr\tCc\nd\t1\tr\tDe\t1\tr\tEe\n");
    ASSERT_EQ(Devtools({"translate", "fix", "--source", path("source.txt"), "--start",
                        path("start.txt"), "--end", path("end.txt"), "--lang", "de", "--split",
                        "2,3", "--out", home.Path().string()})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "edict2WordDic-azure_de.txt"),
              "a\t1\tr\tAa\nb\t1\tr\tBb\nc\t1\tr\tCc\nd\t1\tr\tD\ne\t1\tr\tEe");
    // The second line holds no row start to cut at, so the command reports the source line it was
    // looking for instead of guessing.
    zvtest::WriteText(home.Path() / "bad-end.txt", "c\t1\tr\tCc\nno cut here\n");
    EXPECT_EQ(Devtools({"translate", "fix", "--source", path("source.txt"), "--start",
                        path("start.txt"), "--end", path("bad-end.txt"), "--lang", "de", "--split",
                        "2,3", "--out", home.Path().string()},
                       true)
                  .lines.back(),
              "zorvane-devtools: the run-together text lacks the start of source line 4");

    // With --lang es, only the current entry marked [sp] is kept, without its mark. An entry
    // marked for another language, or not marked, gives way to the machine text on the same line:
    // b[de] becomes B and c becomes C.
    zvtest::WriteText(home.Path() / "machine.txt", "A\nB\nC\n");
    zvtest::WriteText(home.Path() / "current.txt", "a[sp]\nb[de]\nc\n");
    ASSERT_EQ(Devtools({"translate", "merge", "--machine", path("machine.txt"), "--current",
                        path("current.txt"), "--lang", "es", "--out", home.Path().string()})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "edict2WordDic-azure2_es.txt"), "a\nB\nC");
}

// Only groups at the front are taken, each with the space after it, so the two halves put together
// give the input again. One unknown tag keeps its whole group in the text, and a group at the end
// stays where it is.
TEST(TranslateToolTest, PartOfSpeechGroupsLeaveTheTextOnlyWhenEveryTagIsKnown) {
    const std::vector<std::string> tags = {"pn", "adj-no", "uk"};
    EXPECT_EQ(AzureTranslate::ExtractPOS(tags, "(pn,adj-no) (uk) they"),
              (std::pair<std::string, std::string>{"(pn,adj-no) (uk) ", "they"}));
    EXPECT_EQ(AzureTranslate::ExtractPOS(tags, "(uk,zz) they"),
              (std::pair<std::string, std::string>{"", "(uk,zz) they"}));
    EXPECT_EQ(AzureTranslate::ExtractPOS(tags, "they (uk)"),
              (std::pair<std::string, std::string>{"", "they (uk)"}));
}

}  // namespace
}  // namespace zorvane
