/*
 * Backs the test console with three kinds of work: timing word queries, turning data texts into
 * readable files or lookup maps, and fetching one page. DecryptServerData is the layered path:
 * DecryptTree opens the outer text, a value inside that tree is the next cipher text, and the same
 * password opens it too. Only that method uses the output member; the others are static and return
 * their results.
 */
#include "src/devtools/Test.h"

#include "src/devtools/BlockingHttp.h"
#include "src/devtools/DataText.h"
#include "src/language/DBManager.h"
#include "src/language/JSONNode.h"
#include "src/language/JapaneseWordControl.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>

namespace zorvane {

namespace {

// The tree of a store-cipher text over Base64 of the binary form.
std::optional<JSONNode> DecryptTree(std::string_view text, std::string_view password,
                                    std::string& error) {
    const CipherResult plain = DBManager::Decrypt(text, password);
    if (!plain.ok) {
        error = "does not decrypt: " + plain.error;
        return std::nullopt;
    }
    // Decrypting yields Base64 text rather than the tree itself, so loading is a second step with
    // its own failure message.
    JSONReadResult tree = JSONNode::LoadFromBase64(plain.text);
    if (!tree.node) {
        error = "does not load: " + tree.error;
    }
    return tree.node;
}

}  // namespace

// The queries run one after another in the order written, since a braced list is evaluated left to
// right. A line reads like "Time for newJW=0.25; #newWordsMinMax=120", with the time in seconds.
std::vector<std::string> Test::WordTimings(int highestIndex) {
    const auto timed = [](const std::string& label, const std::string& count,
                          const std::function<JapaneseWordControl::Words()>& query) {
        const auto start = std::chrono::steady_clock::now();
        // The returned words are a temporary destroyed at the end of this statement, so the
        // measured time covers freeing them as well as building them.
        const size_t words = query().size();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return fmt::format("{}{}; {}{}", label, seconds, count, words);
    };
    using Control = JapaneseWordControl;
    return {timed("Time for newJW=", "#newWordsMinMax=",
                  [&] { return Control::CreateNewJapaneseWords(highestIndex, 1, 99); }),
            timed("Time for allNewJW=", "#allNewWords=",
                  [&] { return Control::CreateAllNewJapaneseWords(highestIndex, 1); }),
            timed("Time for allnewwords=", "#newWords=",
                  [&] { return Control::CreateAllNewJapaneseWords(highestIndex, 1, 100); }),
            timed("Time for allnewwordsFS=", "#newWordsFS=", [&] {
                return Control::CreateAllNewJapaneseWordsWithFixedSize(highestIndex, 2);
            })};
}

bool Test::DecryptServerData(std::string_view serverDataFile, std::string_view password,
                             std::string& error) const {
    // Both layers are opened before anything is written, so a failure in the inner one leaves no
    // new file.
    const std::optional<JSONNode> payload =
        DecryptTree(DataText::Trim(serverDataFile), password, error);
    if (!payload) {
        // DecryptTree leaves a phrase without a subject, so the prefix completes it: "the payload
        // does not decrypt: ...".
        error = "the payload " + error;
        return false;
    }
    const std::optional<std::string> gameData = (*payload)["data"]["string"]["gameData"].Value();
    if (!gameData) {
        error = "the payload holds no data/string/gameData";
        return false;
    }
    const std::optional<JSONNode> round = DecryptTree(*gameData, password, error);
    if (!round) {
        error = "the saved round " + error;
        return false;
    }
    return output.Write("serverdata.txt", payload->ToString()) &&
           output.Write("serverdata_gameData.txt", round->ToString());
}

std::map<int, std::string> Test::BetterDefinitionsByLine(std::string_view xxjadic) {
    std::map<int, std::string> definitions;
    const std::vector<std::string> lines = DataText::Split(DataText::Trim(xxjadic), "\n");
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = DataText::Trim(lines[n]);
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> fields = DataText::Split(line, "\t");
        if (fields.size() == 6 && !DataText::Trim(fields[5]).empty()) {
            // The key counts from 0 in the trimmed text, as the int form of UpdateForeignWordDic
            // counts, so the two files must agree line for line. "milk; dairy" is stored as
            // "milk/dairy".
            definitions[static_cast<int>(n)] = DataText::ReplaceAll(fields[5], "; ", "/");
        }
    }
    return definitions;
}

std::string Test::GetTestPage(BlockingHttp& http, const std::string& baseUrl) {
    // The path is appended as it is, so baseUrl has to end with a slash.
    engine::HttpRequest request =
        engine::HttpRequest::Get(baseUrl + "app/zorvane/data/localization/test.txt");
    request.headers.Add("Accept", "*/*");
    const engine::HttpResponse response = http.Send(std::move(request));
    return response.Ok() ? "SUCCESS: " + response.Text() : "ERROR: " + response.error;
}

}  // namespace zorvane
