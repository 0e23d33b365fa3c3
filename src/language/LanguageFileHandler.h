#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/language/LanguageVersions.h"
#include "src/language/OpenDatabaseList.h"
#include "src/language/ServerVersions.h"
#include "src/language/SharedText.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {
class HttpClient;
}

namespace zorvane {

class LoadingMessageBox;

// Keeps the per-language data files on the device current: seeds the English files from the
// built-in data, compares the local versions with the data server's versions file, downloads
// newer files of the interface language and of English, derives the common-word file, and
// announces when the files are ready. Table loaders read the files through GetFile, which
// falls back to the built-in English data.
class LanguageFileHandler : public engine::Behaviour {
  public:
    enum class FileType {
        WORD_ALL = 0,
        WORD_COMMON = 1,
        KANJI = 2,
        NEG_KANJI = 3,
        WORD_DB = 4,
        STORIES = 5
    };
    using LanguageFilesReadyAction = engine::Event<>;
    using SetEnglishAction = engine::Event<>;

    static constexpr std::array<std::string_view, 11> lang_codes = {
        "de", "en", "es", "fr", "ko", "pt", "ru", "zh-Hans", "zh-Hant", "ar", "id"};
    static constexpr std::string_view versionsFileName = "versions2.txt";
    static constexpr float seededEnglishVersion = 1.01f;
    // A large file that stalls below this rate for this long is abandoned.
    static constexpr long lowSpeedBytes = 1024;
    static constexpr std::chrono::seconds lowSpeedTime{15};

    // The built-in texts, from the built-in tables unless the scene sets others; shared, so
    // the tables read from a fallback hold it once.
    static inline SharedText defaultEnglishWordFile;
    static inline SharedText defaultCommonEnglishWordFile;
    static inline SharedText defaultEnglishKanjiFile;
    static inline SharedText defaultEnglishNegKanjiFile;
    static inline SharedText defaultStoriesFile;
    // The tables of the common-word derivation (LoadDerivationTables).
    static inline std::string goodLiteralsReference;
    static inline std::string goodLiteralsConversionFile;

    // Raised once per check when the files of the interface language are ready.
    static inline LanguageFilesReadyAction OnLanguageFilesReady;
    // Raised when the files of the interface language cannot be had: it must become English.
    static inline SetEnglishAction OnSetEnglish;
    static inline bool IS_DEBUG = false;
    static void SetDebuggerFlag(bool isOn) { IS_DEBUG = isOn; }

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    // The persistent folder + "/localization".
    static std::filesystem::path directory();
    // The data server + "app/zorvane/data/localization/".
    static std::string baseURL();
    // Trimmed, lower-cased, "sp" read as "es", "jp" and "ja" as "en".
    static std::string DataLanguage(std::string_view langcode);
    // One of the data languages that have files (de, en, es, fr, ko, pt, ru, zh_hans, zh_hant,
    // ar, id).
    static bool HasFiles(std::string_view dataLanguage);
    static std::string FileName(std::string_view dataLanguage, FileType fileType);
    // The file's text, or the built-in English text of the kind when the language has no files
    // or the file is missing or unreadable; WORD_DB always yields the empty text. Never none:
    // a fallback is the built-in text itself, not a copy.
    static SharedText GetFile(std::string_view langcode, FileType fileType);
    // Fills the empty built-in texts from the built-in tables.
    static void LoadDefaults();
    // Fills the empty tables a downloaded word file's common words are derived with; only a
    // download reads them, so start-up does not.
    static void LoadDerivationTables();
    static int GetCurrentLanguageIndex();
    // Downloads and derivations started and not yet finished.
    static int GetRemainingFilesToDownload() { return numCurrentDownloadingFiles; }
    // All five text files of the language exist.
    static bool DoLanguageFilesExist(std::string_view langCode);

    void Awake() override;
    void Update() override;
    // Closes every open database connection of the dormant layer.
    void OnApplicationQuit() override;
    // The dormant database layer's open connections; none when the program has no such layer.
    static inline OpenDatabaseList* openDatabases = nullptr;
    // Writes a database file of that plain name, its listed connection released first.
    bool SaveDatabaseLocally(const std::string& filename, std::string_view data);
    // Starts a versions check, seeding first when this is a first start.
    void LanguageFileCheck();

    // The loading box; every step that would touch it is skipped while it is unset.
    engine::Ref<LoadingMessageBox> dataLoadMessageView;
    // The client to use; the game's own when unset (tests point it elsewhere).
    engine::HttpClient* client = nullptr;
    LanguageVersions versionDic;
    bool forceSwitchToEnglish = false;

  private:
    struct Check;
    struct LanguageUpdate;

    void Seed();
    void SeedEnglishFiles(bool onlyMissing);
    void CheckVersion(const std::shared_ptr<Check>& check, const std::string& versionData);
    void StartUpdate(const std::shared_ptr<Check>& check, const ServerVersions::Line& line);
    void FinishCheck(Check& check);
    void EndInError();
    void RaiseReady();
    bool WriteAllText(const std::filesystem::path& path, std::string_view contents);
    void ReportStorageProblem(std::error_code error);
    void ShowStorageProblem();
    void WriteVersions();
    bool SetBoxMessage(const std::string& message);
    void CloseBox();
    engine::HttpClient& Client() const;

    engine::Routine DownloadVersions(std::shared_ptr<Check> check);
    engine::Routine DownloadFile(std::shared_ptr<Check> check,
                                 std::shared_ptr<LanguageUpdate> update, std::string serverName,
                                 FileType type);

    static SharedText Fallback(FileType fileType);

    static inline int numCurrentDownloadingFiles = 0;
    // Seeding runs once per run, so it never overwrites files downloaded since.
    static inline bool seededThisRun = false;
    // Languages the last versions file of this run lists without files: they keep the
    // interface language when offline, since they read the English data anyway.
    static inline std::vector<std::string> languagesWithoutServerFiles;
    std::vector<std::shared_ptr<Check>> checks;
    // The first failed write not yet shown: the box is opened in a frame, never while the
    // scene is still being built (its own start would hide the button again).
    std::error_code storageProblem;
};

}  // namespace zorvane
