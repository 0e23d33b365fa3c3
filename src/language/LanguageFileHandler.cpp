/*
 * Keeps the dictionary and story files of the interface language on the device, serves their text,
 * and updates them from the data server. A check seeds the English files, reads the stored
 * versions, downloads the server's version list and starts four downloads for each language that
 * is behind. These routines report through counters and flags in a shared Check, which Update
 * polls; once its jobs are done, the versions are recorded and an event is raised. Text requests
 * fall back to built-in English data when a file is absent or unreadable. File writes of a
 * download happen on a worker thread, while counters change on the main thread.
 */
#include "src/language/LanguageFileHandler.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Assets.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/sys/WorkerHop.h"
#include "src/language/AsciiCase.h"
#include "src/language/BuiltInTable.h"
#include "src/language/DataServerRequest.h"
#include "src/language/LanguageFileContent.h"
#include "src/language/LoadingMessageBox.h"
#include "src/language/LocalizationController.h"
#include "src/language/LocalizationText.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <cerrno>
#include <optional>

namespace zorvane {

// One versions check: its jobs in flight, and whether one of them failed.
struct LanguageFileHandler::Check {
    // One for the versions file, four for each language being updated, and one more while a
    // common-word file is derived. The check ends when this is 0 and processed is set.
    int pending = 0;
    bool processed = false;  // the versions file was handled (or did not come)
    // Set by a failed versions download or a failed file, and sends the finished check to
    // EndInError.
    bool failed = false;
    std::vector<std::shared_ptr<LanguageUpdate>> updates;
};

// The four files of one language that a check fetches; its version is recorded only when
// every one of them arrived and was stored.
struct LanguageFileHandler::LanguageUpdate {
    std::string code;
    float version = 0;
    // Kept per language, so one language can record its new version although another in the same
    // check failed.
    bool failed = false;
};

namespace {

// The registration runs when this constant is initialised, which is the reason for having it at
// namespace scope.
const bool registered =
    engine::ClassState::Register("LanguageFileHandler", &LanguageFileHandler::ResetClassState);

// The error_code form does not throw; a path whose status cannot be read counts as absent.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Underscores replace hyphens so that codes compare in one form: "pt-BR" becomes "pt_br".
std::string InterfaceDataLanguage() {
    std::string code = LanguageFileHandler::DataLanguage(LocalizationController::GetLanguage());
    std::replace(code.begin(), code.end(), '-', '_');
    return code;
}

}  // namespace

// Returns the static members to their starting values. The default texts become null, which
// Fallback takes as a sign to load them again.
void LanguageFileHandler::ResetClassState() {
    defaultEnglishWordFile = nullptr;
    defaultCommonEnglishWordFile = nullptr;
    defaultEnglishKanjiFile = nullptr;
    defaultEnglishNegKanjiFile = nullptr;
    defaultStoriesFile = nullptr;
    goodLiteralsReference.clear();
    goodLiteralsConversionFile.clear();
    OnLanguageFilesReady.Clear();
    OnSetEnglish.Clear();
    IS_DEBUG = false;
    numCurrentDownloadingFiles = 0;
    seededThisRun = false;
    languagesWithoutServerFiles.clear();
}

std::filesystem::path LanguageFileHandler::directory() {
    return engine::Paths::PersistentDir() / "localization";
}

std::string LanguageFileHandler::baseURL() {
    return DataServerRequest::BaseURL() + "app/zorvane/data/localization/";
}

// Trims and lowers the code, then maps aliases: "sp" becomes "es", and Japanese, as "jp" or "ja",
// uses the English data. Other codes pass through, so " FR " gives "fr".
std::string LanguageFileHandler::DataLanguage(std::string_view langcode) {
    const std::string code = AsciiCase::ToLower(WhiteSpace::Trim(langcode));
    if (code == "sp") {
        return "es";
    }
    return code == "jp" || code == "ja" ? "en" : code;
}

bool LanguageFileHandler::HasFiles(std::string_view dataLanguage) {
    return LanguageVersions::IsDataLanguage(dataLanguage);
}

// Reading, seeding and downloading all take their paths from here, so a changed name would leave
// files already on the device unfound.
std::string LanguageFileHandler::FileName(std::string_view dataLanguage, FileType fileType) {
    const std::string language(dataLanguage);
    switch (fileType) {
        case FileType::WORD_ALL:
            return "edict2WordDic_" + language + ".txt";
        case FileType::WORD_COMMON:
            return "edict2WordDic_common_" + language + ".txt";
        case FileType::KANJI:
            return "kanjiMeaning_" + language + ".txt";
        case FileType::NEG_KANJI:
            return "negKanjiMeaning_" + language + ".txt";
        case FileType::WORD_DB:
            return language + ".db";
        case FileType::STORIES:
            return "Stories_" + language + ".txt";
    }
    return {};
}

SharedText LanguageFileHandler::GetFile(std::string_view langcode, FileType fileType) {
    const std::string language = DataLanguage(langcode);
    if (!HasFiles(language)) {
        return Fallback(fileType);
    }
    const std::filesystem::path path = directory() / FileName(language, fileType);
    if (!Exists(path)) {
        return Fallback(fileType);
    }
    // The database is not read as text: an existing one yields an empty string, the same as its
    // fallback, so the result does not tell whether the file is there.
    if (fileType == FileType::WORD_DB) {
        return std::make_shared<const std::string>();
    }
    std::optional<std::string> text = engine::AtomicFile::Read(path);
    // An absent file falls back silently above; one that exists but cannot be read is logged
    // before the built-in text is used.
    if (!text) {
        LOG_ERROR(LanguageFileHandler, "cannot read {}; using the built-in English data",
                  path.string());
        return Fallback(fileType);
    }
    return std::make_shared<const std::string>(std::move(*text));
}

void LanguageFileHandler::LoadDefaults() {
    BuiltInTable::FillIfEmpty(defaultEnglishWordFile, "tables/edict2WordDic_en");
    BuiltInTable::FillIfEmpty(defaultCommonEnglishWordFile, "tables/edict2WordDic_common_en");
    BuiltInTable::FillIfEmpty(defaultEnglishKanjiFile, "tables/kanjiMeaning_en");
    BuiltInTable::FillIfEmpty(defaultEnglishNegKanjiFile, "tables/negKanjiMeaning_en");
    BuiltInTable::FillIfEmpty(defaultStoriesFile, "tables/Stories_en");
}

void LanguageFileHandler::LoadDerivationTables() {
    BuiltInTable::FillIfEmpty(goodLiteralsReference, "tables/goodLiteralsReference");
    BuiltInTable::FillIfEmpty(goodLiteralsConversionFile, "tables/goodLiteralsConversion");
}

SharedText LanguageFileHandler::Fallback(FileType fileType) {
    // The word file stands for all five defaults here, because LoadDefaults fills them together.
    if (!defaultEnglishWordFile || defaultEnglishWordFile->empty()) {
        LoadDefaults();
    }
    switch (fileType) {
        case FileType::WORD_ALL:
            return defaultEnglishWordFile;
        case FileType::WORD_COMMON:
            return defaultCommonEnglishWordFile;
        case FileType::KANJI:
            return defaultEnglishKanjiFile;
        case FileType::NEG_KANJI:
            return defaultEnglishNegKanjiFile;
        case FileType::STORIES:
            return defaultStoriesFile;
        case FileType::WORD_DB:
            break;
    }
    return std::make_shared<const std::string>();
}

// Brings the listed codes to the same lower-case underscore form as the interface language before
// comparing. A Japanese interface looks for "en", and a language without a match gives 1.
int LanguageFileHandler::GetCurrentLanguageIndex() {
    const std::string language = InterfaceDataLanguage();
    for (size_t i = 0; i < lang_codes.size(); ++i) {
        std::string code = AsciiCase::ToLower(lang_codes[i]);
        std::replace(code.begin(), code.end(), '-', '_');
        if (code == language) {
            return static_cast<int>(i);
        }
    }
    return 1;
}

// Tests presence only, not content, and leaves out the database, so a missing database does not
// make a language incomplete.
bool LanguageFileHandler::DoLanguageFilesExist(std::string_view langCode) {
    const std::string language = DataLanguage(langCode);
    for (FileType type : {FileType::WORD_ALL, FileType::WORD_COMMON, FileType::KANJI,
                          FileType::STORIES, FileType::NEG_KANJI}) {
        if (!Exists(directory() / FileName(language, type))) {
            return false;
        }
    }
    return true;
}

void LanguageFileHandler::Awake() {
    LoadDefaults();
    LanguageFileCheck();
}

void LanguageFileHandler::LanguageFileCheck() {
    std::error_code error;
    // create_directories also returns false when the folder already exists, so only false together
    // with an error is a failure.
    if (!std::filesystem::create_directories(directory(), error) && error) {
        ReportStorageProblem(error);  // the first failed write would only see a missing folder
    }
    // Seeding comes before the read so that versionDic picks up the versions it may just have
    // written.
    Seed();
    if (std::optional<std::string> local =
            engine::AtomicFile::Read(directory() / versionsFileName)) {
        versionDic.Read(*local);
    }
    auto check = std::make_shared<Check>();
    // The check is listed and its job counted before the routine starts, because without a data
    // server DownloadVersions finishes within the call and lowers pending straight away.
    checks.push_back(check);
    check->pending = 1;
    ++numCurrentDownloadingFiles;
    StartRoutine(DownloadVersions(check));
}

// A first start (no versions file, or no start counted yet) seeds the English files from the
// built-in data, once per run, and only files that are absent or older than the seed.
void LanguageFileHandler::Seed() {
    const std::filesystem::path path = directory() / versionsFileName;
    const bool exists = Exists(path);
    // A versions file alone does not prevent seeding: with numstarts still at 0 it is merged with
    // the seed, not replaced.
    if (seededThisRun || (exists && engine::Prefs::GetInt("numstarts", 0) != 0)) {
        return;
    }
    seededThisRun = true;
    const std::string language = InterfaceDataLanguage();
    std::string text;
    bool englishOlder = true;
    if (!exists) {
        // For "fr" this writes en at 1.01 and fr at 0.00, so a positive server version counts as
        // newer and fetches the French files.
        text = "en\t1.01" + (language == "en" ? std::string() : "\n" + language + "\t0.00");
    } else {
        LanguageVersions local;
        local.Read(engine::AtomicFile::Read(path).value_or(""));
        // English older than the seed is raised to the seeded version and its files are
        // overwritten below. Otherwise its version stays and only missing files are written.
        englishOlder = local.Get("en") < seededEnglishVersion;
        if (englishOlder) {
            local.Set("en", seededEnglishVersion);
        }
        // An existing entry is kept; a new one starts at 0 so that the next comparison finds the
        // server ahead.
        local.AddIfAbsent(language, 0);
        text = local.Text();
    }
    if (IS_DEBUG) {
        LOG(LanguageFileHandler, "Write '{}' to {}", text, path.string());
    }
    WriteAllText(path, text);
    SeedEnglishFiles(!englishOlder);
}

void LanguageFileHandler::SeedEnglishFiles(bool onlyMissing) {
    for (FileType type : {FileType::WORD_ALL, FileType::WORD_COMMON, FileType::KANJI,
                          FileType::NEG_KANJI, FileType::STORIES}) {
        const std::filesystem::path path = directory() / FileName("en", type);
        // With onlyMissing false, files already there are overwritten too. The database is not in
        // the list, as there is no built-in text for it.
        if (!onlyMissing || !Exists(path)) {
            WriteAllText(path, WhiteSpace::Trim(*Fallback(type)));
        }
    }
}

// A client set on this object takes precedence over the shared default.
engine::HttpClient& LanguageFileHandler::Client() const {
    return client ? *client : engine::HttpClient::Default();
}

// The check is passed by value, so the coroutine frame owns a share of it and it stays alive while
// the download is suspended.
engine::Routine LanguageFileHandler::DownloadVersions(std::shared_ptr<Check> check) {
    LoadingMessageBox* box = dataLoadMessageView.Get();
    // After a forced switch to English the box is left as it is, without the checking message.
    if (box && !forceSwitchToEnglish) {
        if (!box->IsOpen()) {
            box->Open();
            box->IgnoreTimeLimit();
        }
        box->SetMessage("Checking for updates!");
    }
    engine::HttpRequest request = DataServerRequest::Get(baseURL() + std::string(versionsFileName));
    request.auth = DataServerRequest::Credentials();
    request.timeout = std::chrono::seconds(30);
    // Captures the view handle, not the raw pointer, so the callback can test whether the box
    // still exists when progress arrives.
    request.onProgress = [box = dataLoadMessageView](const engine::HttpProgress& progress) {
        if (box) {
            box->SetSlider(std::clamp(progress.Fraction(), 0.0f, 1.0f));
        }
    };
    // Without a data server (an offline build) the check fails at once, in this frame.
    engine::HttpResponse response =
        engine::HttpResponse::Failed(engine::HttpOutcome::ConnectionError, "no data server is set");
    if (!DataServerRequest::BaseURL().empty()) {
        response = co_await Client().Fetch(std::move(request));
    }
    // The box is fetched again because it may have gone while the routine was suspended.
    if (LoadingMessageBox* shown = dataLoadMessageView.Get()) {
        shown->SetSlider(1);
    }
    // The versions job is taken off before CheckVersion adds file jobs, so pending can pass
    // through 0 here. Setting processed last keeps that moment from looking like a finished check.
    --check->pending;
    if (response.Ok()) {
        CheckVersion(check, response.Text());
    } else {
        LOG_WARNING(LanguageFileHandler, "ERROR IN DOWNLOAD: {} {}", versionsFileName,
                    response.error);
        // A failed versions download still ends as processed, so that Update can finish the check
        // through EndInError.
        check->failed = true;
    }
    check->processed = true;
}

void LanguageFileHandler::CheckVersion(const std::shared_ptr<Check>& check,
                                       const std::string& versionData) {
    const std::vector<ServerVersions::Line> lines = ServerVersions::Parse(versionData);
    // A differing line count only shows a message, quoting one line more than expected at most;
    // the lines that did parse are still handled.
    if (lines.size() != lang_codes.size()) {
        SetBoxMessage("Version file missing lines:\n" +
                      std::string(TextSplit::Head(versionData, '\n', lang_codes.size() + 1)));
    }
    const std::string language = InterfaceDataLanguage();
    for (const ServerVersions::Line& line : lines) {
        if (!HasFiles(line.code)) {
            continue;
        }
        // Languages with files get an entry, at 0 if new, but only the interface language and
        // English go on to be updated.
        versionDic.AddIfAbsent(line.code, 0);
        if (line.code != language && line.code != "en") {
            continue;
        }
        // An unreadable version skips the line without marking the check as failed.
        if (!line.version) {
            SetBoxMessage("Could not understand line:\n" + line.text +
                          "\npart:" + line.versionField);
            continue;
        }
        // A server version of 0 or less means there is nothing to fetch for the interface
        // language; EndInError uses this list to go on without switching to English.
        if (line.code == language && *line.version <= 0) {
            languagesWithoutServerFiles.push_back(line.code);
        }
        // Checked only for a newer version, when the names would be appended to the server
        // address. A line that is not newer passes without a message whatever its names.
        if (*line.version > versionDic.Get(line.code) && !line.plainNames) {
            SetBoxMessage("Could not understand line:\n" + line.text + "\npart: a file name");
            continue;
        }
        // Equal versions start nothing: 1.20 on the server updates a stored 1.05 but not a stored
        // 1.20.
        if (*line.version > versionDic.Get(line.code)) {
            if (LoadingMessageBox* box = dataLoadMessageView.Get()) {
                SetBoxMessage("Checking for language pack updates...");
                box->Open();
            }
            if (IS_DEBUG) {
                LOG(LanguageFileHandler, "{}> webVersion = {}", line.code, *line.version);
            }
            StartUpdate(check, line);
        }
    }
}

void LanguageFileHandler::StartUpdate(const std::shared_ptr<Check>& check,
                                      const ServerVersions::Line& line) {
    auto update = std::make_shared<LanguageUpdate>();
    update->code = line.code;
    // CheckVersion has already skipped lines without a version, which this dereference relies on.
    update->version = *line.version;
    check->updates.push_back(update);
    // Four files; the common-word file derived from the word file counts once that arrived.
    check->pending += 4;
    numCurrentDownloadingFiles += 4;
    StartRoutine(DownloadFile(check, update, line.wordFile, FileType::WORD_ALL));
    StartRoutine(DownloadFile(check, update, line.kanjiFile, FileType::KANJI));
    StartRoutine(DownloadFile(check, update, line.storiesFile, FileType::STORIES));
    StartRoutine(DownloadFile(check, update, line.negKanjiFile, FileType::NEG_KANJI));
}

// One file: fetched, checked, written beside the old one and renamed over it on a worker
// thread (the word file with its common-word file), so a bad reply never replaces a good file.
engine::Routine LanguageFileHandler::DownloadFile(std::shared_ptr<Check> check,
                                                  std::shared_ptr<LanguageUpdate> update,
                                                  std::string serverName, FileType type) {
    engine::HttpRequest request = DataServerRequest::Get(baseURL() + serverName);
    request.auth = DataServerRequest::Credentials();
    // In place of the total timeout used for the versions file, a large file gets a low-speed
    // limit, so a long download that keeps moving is not cut off by its length.
    request.lowSpeedBytes = lowSpeedBytes;
    request.lowSpeedTime = lowSpeedTime;
    request.onProgress = [box = dataLoadMessageView](const engine::HttpProgress& progress) {
        if (box) {
            box->SetSlider(std::clamp(progress.Fraction(), 0.0f, 1.0f));
        }
    };
    // The reply is held in the coroutine frame across both thread hops; response and the body view
    // below refer into it.
    const DataServerRequest::SharedResponse reply =
        co_await DataServerRequest::FetchShared(Client(), std::move(request));
    const engine::HttpResponse& response = *reply;
    const bool arrived = response.Ok() && DataServerRequest::IsWhole(response);
    // A word file that arrived starts its common-word derivation, one more job.
    const int jobs = type == FileType::WORD_ALL && arrived ? 2 : 1;
    // Counts the derivation before work moves to the worker. Starting from 4, an arrived word file
    // raises pending to 5, and its end lowers it by 2 to 3.
    check->pending += jobs - 1;
    bool saved = false;
    std::error_code writeError;
    const std::filesystem::path target = directory() / FileName(update->code, type);
    const std::filesystem::path common =
        directory() / FileName(update->code, FileType::WORD_COMMON);
    if (arrived) {
        // The tables are loaded before the hop, so the worker only reads them.
        if (type == FileType::WORD_ALL) {
            LoadDerivationTables();
        }
        co_await engine::ToWorker();
        const std::string_view body(reinterpret_cast<const char*>(response.body.data()),
                                    response.body.size());
        // A missing old file is passed as empty text, which switches off the comparison of line
        // counts.
        if (LanguageFileContent::IsAcceptable(type, body,
                                              engine::AtomicFile::Read(target).value_or(""))) {
            writeError = engine::AtomicFile::TryWrite(target, body);
            // The common-word file is derived only after the word file is stored. If this second
            // write fails, saved stays false and the version is not recorded, so a later check
            // fetches the language again.
            if (!writeError && type == FileType::WORD_ALL) {
                writeError = engine::AtomicFile::TryWrite(
                    common, LanguageFileContent::DeriveCommonWords(body, goodLiteralsReference,
                                                                   goodLiteralsConversionFile));
            }
            saved = !writeError;
        }
        // Back to the main thread before the counters and flags change, since Update reads them
        // without a lock.
        co_await engine::ToMain();
    }
    check->pending -= jobs;
    // Covers a failed request, a short reply, refused content and a write error alike. Marking the
    // update keeps its version from being recorded; marking the check leads to EndInError.
    if (!saved) {
        LOG_WARNING(LanguageFileHandler, "ERROR IN DOWNLOAD: {}: {}", serverName,
                    !response.Ok() ? response.error
                    : !arrived     ? "the reply was cut short; the old file stays"
                                   : "the reply is not a file of its kind; the old file stays");
        update->failed = true;
        check->failed = true;
    }
    // Refused content leaves writeError empty, so only a real storage failure reaches the player
    // as a storage message.
    if (writeError) {
        ReportStorageProblem(writeError);
    }
}

void LanguageFileHandler::Update() {
    if (storageProblem) {
        ShowStorageProblem();
    }
    int pending = 0;
    int downloading = 0;  // of checks whose versions file was handled
    // With one check still waiting for its versions file and another with 3 files left, pending is
    // 4 but downloading is 3, so the message counts language files only.
    for (const auto& check : checks) {
        pending += check->pending;
        downloading += check->processed ? check->pending : 0;
    }
    // Replaces the running additions made when jobs start with the exact sum over open checks.
    numCurrentDownloadingFiles = pending;
    if (downloading > 0) {
        const std::string files = downloading == 1 ? " file" : " files";
        LoadingMessageBox* box = dataLoadMessageView.Get();
        if (box && !SetBoxMessage("Language update found!\n" + std::to_string(downloading) + files +
                                  " left to download.")) {
            box->ResetTimeLimit();
            if (!box->IsOpen()) {
                box->Open();
            }
        }
    }
    // Finished checks end in the order they began; each raises its event once.
    std::vector<std::shared_ptr<Check>> finished;
    // Finished checks leave the list before their events are raised, so a handler that starts
    // another check can append to checks without disturbing a loop over it.
    std::erase_if(checks, [&](const std::shared_ptr<Check>& check) {
        const bool done = check->processed && check->pending == 0;
        if (done) {
            finished.push_back(check);
        }
        return done;
    });
    for (const auto& check : finished) {
        FinishCheck(*check);
    }
}

// Records versions for the languages that arrived whole even if the check as a whole failed. After
// a success the versions are written before the ready event, so its handlers find them stored.
void LanguageFileHandler::FinishCheck(Check& check) {
    for (const auto& update : check.updates) {
        if (!update->failed) {
            versionDic.Set(update->code, update->version);
        }
    }
    if (check.failed) {
        EndInError();
        return;
    }
    WriteVersions();
    forceSwitchToEnglish = false;
    CloseBox();
    RaiseReady();
}

// A failed check: the interface language is fetched again next time. English (and a language
// the server has no files for) goes on with what the device has, the built-in data filling any
// gap, so the fall-back to English happens at most once and never loops.
void LanguageFileHandler::EndInError() {
    const std::string language = InterfaceDataLanguage();
    if (HasFiles(language)) {
        // Version 0 makes a positive server version count as newer, so the next check fetches the
        // language again, even if its own files arrived this time.
        versionDic.Set(language, 0);
    }
    WriteVersions();
    // Two cases count here: a language outside the known data languages, and one the server listed
    // with a version of 0 or less.
    const bool noServerFiles =
        !HasFiles(language) ||
        std::find(languagesWithoutServerFiles.begin(), languagesWithoutServerFiles.end(),
                  language) != languagesWithoutServerFiles.end();
    if (language == "en") {
        SeedEnglishFiles(true);
    }
    // With its five text files on the device a language can go on, however old they are, and the
    // ready event is raised as after a success.
    if (language == "en" || noServerFiles || DoLanguageFilesExist(language)) {
        forceSwitchToEnglish = false;
        CloseBox();
        RaiseReady();
        return;
    }
    // DownloadVersions reads this flag to leave out its checking message on the English check.
    if (dataLoadMessageView) {
        forceSwitchToEnglish = true;
    }
    CloseBox();
    // On this path the ready event is not raised; the handlers of OnSetEnglish take over from
    // here.
    OnSetEnglish.Invoke();
}

void LanguageFileHandler::RaiseReady() {
    OnLanguageFilesReady.Invoke();
}

void LanguageFileHandler::WriteVersions() {
    WriteAllText(directory() / versionsFileName, versionDic.Text());
}

// Callers in this class go on after a failed write; the error reaches the player through
// storageProblem, not through the return value.
bool LanguageFileHandler::WriteAllText(const std::filesystem::path& path,
                                       std::string_view contents) {
    const std::error_code error = engine::AtomicFile::TryWrite(path, contents);
    if (error) {
        ReportStorageProblem(error);
    }
    return !error;
}

// Keeps the first error until Update shows it, so later failures do not replace it in the
// meantime.
void LanguageFileHandler::ReportStorageProblem(std::error_code error) {
    if (!storageProblem) {
        storageProblem = error;
    }
}

// Says what failed; OK closes the box and the game goes on with the built-in data (the file
// and its cause are in the log already). A box showing an error keeps the first.
void LanguageFileHandler::ShowStorageProblem() {
    // Taken out and cleared first, so Update does not come back for the same error, even when no
    // box can show it.
    const std::error_code error = std::exchange(storageProblem, {});
    LoadingMessageBox* box = dataLoadMessageView.Get();
    if (!box || box->HoldsError()) {
        return;
    }
    // An exceeded disk quota has no std::errc constant, so it is compared by its raw value and
    // reported like a full disk.
    const std::string_view key = error == std::errc::read_only_file_system ? "storagereadonly"
                                 : error == std::errc::no_space_on_device || error.value() == EDQUOT
                                     ? "storagefull"
                                     : "storageproblem";
    box->SetMessage(LocalizationText::GetTextOrEnglish(key));
    box->ActivateButton(
        -1,
        [box = dataLoadMessageView] {
            // The handle is tested when the button is pressed, since the box may be gone by then.
            if (box) {
                box->Close();
            }
        },
        false, true);
    box->IgnoreTimeLimit();
}

// Without a box the result is true, which keeps Update from trying to open one.
bool LanguageFileHandler::SetBoxMessage(const std::string& message) {
    LoadingMessageBox* box = dataLoadMessageView.Get();
    return box ? box->SetMessage(message) : true;
}

// A box holding an error stays open until its OK.
void LanguageFileHandler::CloseBox() {
    if (LoadingMessageBox* box = dataLoadMessageView.Get(); box && !box->HoldsError()) {
        box->Close();
    }
}

}  // namespace zorvane
