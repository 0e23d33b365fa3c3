/*
 * Fetches the textbook list and then its lesson files, and builds the table that LearningList
 * reaches through a static pointer. Update drives it by flags: the timer starts the list routine
 * once, the routine raises doTextbooksNeedDownloading, and Update then builds the table and starts
 * one routine per textbook. Each routine fills its entry's lessons and counts itself, and once the
 * count reaches the table's size the textbooks are ready. A failed download counts too, with the
 * stored text in place of the file.
 */
#include "src/study/TextbookController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "src/grid/model/LearningList.h"
#include "src/language/WhiteSpace.h"

#include <charconv>

namespace zorvane {

using engine::Prefs;

namespace {

// Keeps empty parts and returns at least one: "a,,b" split at commas gives "a", "" and "b", and an
// empty text gives one empty part. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole field must be a number: "12" gives 12, while "12a", " 12" and "" give nullopt, as
// from_chars skips no spaces and must stop at the field's end.
std::optional<int> ParseIndex(std::string_view field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

LessonInfo DownloadErrorLesson(int index) {
    return {
        index, "<Download Error>", {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"}};
}

std::string TextbookKey(int index) {
    return "textbook" + std::to_string(index);
}

// The server's files are plain text; compression is left to the client to negotiate.
engine::HttpRequest TextRequest(std::string url) {
    engine::HttpRequest request = engine::HttpRequest::Get(std::move(url));
    request.headers.Add("Accept", "*/*");
    request.headers.Add("User-Agent", "runscope/0.1");
    request.maxBodyBytes = TextbookController::maxFileBytes;
    return request;
}

}  // namespace

std::string TextbookController::BaseURL() {
    std::string url = engine::Settings::Get("server.textbookBaseUrl");
    // back() needs a non-empty string, so an empty setting stays empty.
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    return url;
}

engine::HttpClient& TextbookController::Client() const {
    return client ? *client : engine::HttpClient::Default();
}

void TextbookController::Awake() {
    LearningList::textbooks = &textbooks;
}

void TextbookController::OnDestroy() {
    // Clear the pointer only while it is this table's: another controller may have set its own
    // since.
    if (LearningList::textbooks == &textbooks) {
        LearningList::textbooks = nullptr;
    }
}

void TextbookController::Update() {
    if (timer >= 0) {
        if (timer >= downloadTimeDelay) {
            DownloadTextbookList();
            // A negative value stops the timer for good, so Update asks for the list once.
            timer = -10;
        } else {
            timer += engine::Time::deltaTime;
        }
    }
    if (doTextbooksNeedDownloading) {
        textbooks = CreateTextbookIndex(textbookList);
        for (const auto& [index, textbook] : textbooks) {
            DownloadTextbook(textbook);
        }
        // Lowered only after the table is filled: HasNoTextbooks takes a lowered flag with an
        // empty table to mean there is nothing to show.
        doTextbooksNeedDownloading = false;
    }
    // Without the check for an empty table, 0 downloads of 0 textbooks would count as ready.
    if (!textbooks.empty() && numDownloadedTextbooks >= textbooks.size()) {
        areTextbooksReady = true;
    }
}

void TextbookController::DownloadTextbookList() {
    StartRoutine(DownloadTextbookListRoutine());
}

void TextbookController::DownloadTextbook(const TextbookInfo& textbook) {
    StartRoutine(DownloadTextbookRoutine(textbook.index, textbook.fileName));
}

engine::Routine TextbookController::DownloadTextbookListRoutine() {
    const engine::HttpResponse response =
        co_await Client().Fetch(TextRequest(BaseURL() + std::string(textbookListFilename)));
    if (response.Ok()) {
        textbookList = response.Text();
        Prefs::SetString("textbookList", textbookList);
        doTextbooksNeedDownloading = true;
    } else {
        // Offline is a normal state: the stored copy serves, so this is no warning.
        LOG(TextbookController, "{}", response.error);
        textbookList = Prefs::GetString("textbookList");
        // A blank or absent stored copy leaves the flag down, so HasNoTextbooks turns true.
        doTextbooksNeedDownloading = !WhiteSpace::Trim(std::string_view(textbookList)).empty();
    }
    hasListEnded = true;
}

// index and fileName are the routine's own copies, so they last across the wait for the download.
engine::Routine TextbookController::DownloadTextbookRoutine(int index, std::string fileName) {
    const engine::HttpResponse response =
        co_await Client().Fetch(TextRequest(BaseURL() + fileName));
    std::string text;
    if (response.Ok()) {
        text = response.Text();
        Prefs::SetString(TextbookKey(index), text);
    } else {
        if (IS_DEBUG) {
            LOG(TextbookController, "{}: {}", fileName, response.error);
        }
        text = Prefs::GetString(TextbookKey(index));
    }
    if (auto found = textbooks.find(index); found != textbooks.end()) {
        found->second.lessons = CreateLessons(text);
    }
    // Counted after the lessons are in place, and on failure as well; otherwise one missing file
    // would keep the table from becoming ready.
    ++numDownloadedTextbooks;
}

bool TextbookController::IsPlainFileName(std::string_view name) {
    bool allDots = true;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!plain) {
            return false;
        }
        allDots = allDots && c == '.';
    }
    // An empty name leaves allDots true and is refused, as are "." and ".."; "a.txt" passes.
    return !allDots;
}

TextbookController::TextbookTable TextbookController::CreateTextbookIndex(
    std::string_view rawTextbookList) {
    TextbookTable table;
    if (WhiteSpace::Trim(rawTextbookList).empty()) {
        return table;
    }
    const std::vector<std::string_view> lines = Split(rawTextbookList, '\n');
    Prefs::SetInt("numTextbooks", static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        // Counts accepted textbooks, not lines, so skipped lines use up none of the bound.
        if (table.size() == maxTextbooks) {
            LOG_WARNING(TextbookController, "textbook list lines {} to {} left out: more than {}",
                        i + 1, lines.size(), maxTextbooks);
            break;
        }
        const std::vector<std::string_view> fields = Split(lines[i], '\t');
        // A line of fewer than three fields gets no key, and the test below then stops at !key
        // before it reads fields[2].
        const std::optional<int> key = fields.size() >= 3 ? ParseIndex(fields[0]) : std::nullopt;
        if (!key || !IsPlainFileName(fields[2]) || table.contains(*key)) {
            LOG_WARNING(TextbookController, "textbook list line {} skipped", i + 1);
            continue;
        }
        table[*key] = TextbookInfo{*key, std::string(fields[1]), std::string(fields[2]), {}};
    }
    return table;
}

std::vector<LessonInfo> TextbookController::CreateLessons(std::string_view fileContents) {
    std::vector<LessonInfo> lessons;
    for (const std::string_view line : Split(fileContents, '\n')) {
        const int index = static_cast<int>(lessons.size());
        const std::vector<std::string_view> fields = Split(line, '\t');
        // An empty file text is one line of one field, so it gives a single error lesson at index
        // 0.
        if (fields.size() < 2) {
            LOG_ERROR(TextbookController, "Textbook Download Error!");
            lessons.push_back(DownloadErrorLesson(index));
            continue;
        }
        LessonInfo lesson{index, std::string(fields[0]), {}};
        for (const std::string_view literal : Split(fields[1], ' ')) {
            if (!literal.empty()) {
                lesson.lessonKanji.emplace_back(literal);
            }
        }
        lessons.push_back(std::move(lesson));
    }
    return lessons;
}

void TextbookController::ResetClassState() {
    IS_DEBUG = false;
}

const bool resetRegistered =
    engine::ClassState::Register("TextbookController", &TextbookController::ResetClassState);

}  // namespace zorvane
