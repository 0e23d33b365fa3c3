#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "src/grid/model/TextbookInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HttpClient;
}

namespace zorvane {

// Downloads the textbook list from the game's web server a few seconds after it starts, then
// every textbook's lesson file side by side, keeping each file received in the preferences and
// falling back to the stored copy when a download fails. The result is the textbook table.
class TextbookController : public engine::Behaviour {
  public:
    using TextbookTable = zorvane::TextbookTable;

    static inline bool IS_DEBUG = false;
    static constexpr std::string_view textbookListFilename = "textbooklist.txt";
    static constexpr float downloadTimeDelay = 3;
    // The server's list decides how many files are fetched: a bound keeps a broken or hostile
    // list from starting thousands of downloads. Lesson files are small text.
    static constexpr size_t maxTextbooks = 64;
    static constexpr uint64_t maxFileBytes = 4u << 20;
    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();

    // The textbook base address: the setting "server.textbookBaseUrl", ending in '/'.
    static std::string BaseURL();

    // The client the downloads use; the game's own when not set.
    engine::HttpClient* client = nullptr;

    const TextbookTable& GetTextbooks() const { return textbooks; }
    bool AreTextbooksReady() const { return areTextbooksReady; }
    // The list download ended with no textbook to show: neither the server's list nor a stored
    // copy. Nothing fetches it again this run.
    bool HasNoTextbooks() const {
        return hasListEnded && !doTextbooksNeedDownloading && textbooks.empty();
    }

    // The table is the learning list's textbooks while this lives.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void DownloadTextbookList();
    void DownloadTextbook(const TextbookInfo& textbook);

    // One textbook per line: index, TAB, name, TAB, lesson file name. Empty or short lines, a
    // non-numeric or repeated index and a file name that is not a plain name are skipped; the
    // lines after the first maxTextbooks textbooks are left out.
    static TextbookTable CreateTextbookIndex(std::string_view rawTextbookList);
    // One lesson per line: name, TAB, kanji separated by spaces. A line without a TAB stands as
    // a "<Download Error>" lesson of the numerals one to ten.
    static std::vector<LessonInfo> CreateLessons(std::string_view fileContents);
    // Letters, digits, '.', '_' and '-', and not only dots: it cannot leave the base address.
    static bool IsPlainFileName(std::string_view name);

  private:
    engine::Routine DownloadTextbookListRoutine();
    engine::Routine DownloadTextbookRoutine(int index, std::string fileName);
    engine::HttpClient& Client() const;

    std::string textbookList;
    bool doTextbooksNeedDownloading = false;
    bool hasListEnded = false;
    TextbookTable textbooks;
    bool areTextbooksReady = false;
    size_t numDownloadedTextbooks = 0;
    float timer = 0;
};

}  // namespace zorvane
