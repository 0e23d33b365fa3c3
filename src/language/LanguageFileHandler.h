#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvane {

// Which file holds each kind of language data, and its text. Only the data languages that have
// files ever name one; any other code reads the built-in English data.
class LanguageFileHandler {
  public:
    enum class FileType {
        WORD_ALL = 0,
        WORD_COMMON = 1,
        KANJI = 2,
        NEG_KANJI = 3,
        WORD_DB = 4,
        STORIES = 5
    };

    // The built-in English texts, from the built-in tables unless the scene sets others.
    static inline std::string defaultEnglishWordFile;
    static inline std::string defaultCommonEnglishWordFile;
    static inline std::string defaultEnglishKanjiFile;
    static inline std::string defaultEnglishNegKanjiFile;
    static inline std::string defaultStoriesFile;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    // The persistent folder + "/localization".
    static std::filesystem::path directory();
    // Trimmed, lower-cased, "sp" read as "es", "jp" and "ja" as "en".
    static std::string DataLanguage(std::string_view langcode);
    // One of the data languages that have files (de, en, es, fr, ko, pt, ru, zh_hans, zh_hant,
    // ar, id).
    static bool HasFiles(std::string_view dataLanguage);
    static std::string FileName(std::string_view dataLanguage, FileType fileType);
    // The file's text, or the built-in English text of the kind when the language has no files
    // or the file is missing or unreadable; WORD_DB always yields the empty text.
    static std::string GetFile(std::string_view langcode, FileType fileType);
    // Fills the empty default texts from the built-in tables.
    static void LoadDefaults();

  private:
    static const std::string& Fallback(FileType fileType);
};

}  // namespace zorvane
