#include "src/language/LanguageFileHandler.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "engine/store/Paths.h"
#include "src/language/AsciiCase.h"
#include "src/language/BuiltInTable.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

namespace zorvane {
namespace {

constexpr std::array<std::string_view, 11> kDataLanguages = {
    "de", "en", "es", "fr", "ko", "pt", "ru", "zh_hans", "zh_hant", "ar", "id"};

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(file), {});
    if (!file && !file.eof()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::filesystem::path LanguageFileHandler::directory() {
    return engine::Paths::PersistentDir() / "localization";
}

std::string LanguageFileHandler::DataLanguage(std::string_view langcode) {
    const std::string code = AsciiCase::ToLower(WhiteSpace::Trim(langcode));
    if (code == "sp") {
        return "es";
    }
    return code == "jp" || code == "ja" ? "en" : code;
}

bool LanguageFileHandler::HasFiles(std::string_view dataLanguage) {
    return std::find(kDataLanguages.begin(), kDataLanguages.end(), dataLanguage) !=
           kDataLanguages.end();
}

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

std::string LanguageFileHandler::GetFile(std::string_view langcode, FileType fileType) {
    const std::string language = DataLanguage(langcode);
    if (!HasFiles(language)) {
        return Fallback(fileType);
    }
    const std::filesystem::path path = directory() / FileName(language, fileType);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return Fallback(fileType);
    }
    if (fileType == FileType::WORD_DB) {
        return {};
    }
    std::optional<std::string> text = ReadWhole(path);
    if (!text) {
        LOG_ERROR(LanguageFileHandler, "cannot read {}; using the built-in English data",
                  path.string());
        return Fallback(fileType);
    }
    return std::move(*text);
}

void LanguageFileHandler::LoadDefaults() {
    BuiltInTable::FillIfEmpty(defaultEnglishWordFile, "tables/edict2WordDic_en");
    BuiltInTable::FillIfEmpty(defaultCommonEnglishWordFile, "tables/edict2WordDic_common_en");
    BuiltInTable::FillIfEmpty(defaultEnglishKanjiFile, "tables/kanjiMeaning_en");
    BuiltInTable::FillIfEmpty(defaultEnglishNegKanjiFile, "tables/negKanjiMeaning_en");
    BuiltInTable::FillIfEmpty(defaultStoriesFile, "tables/Stories_en");
}

const std::string& LanguageFileHandler::Fallback(FileType fileType) {
    static const std::string none;
    LoadDefaults();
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
    return none;
}

void LanguageFileHandler::ResetClassState() {
    defaultEnglishWordFile.clear();
    defaultCommonEnglishWordFile.clear();
    defaultEnglishKanjiFile.clear();
    defaultEnglishNegKanjiFile.clear();
    defaultStoriesFile.clear();
}

const bool resetRegistered =
    engine::ClassState::Register("LanguageFileHandler", &LanguageFileHandler::ResetClassState);

}  // namespace zorvane
