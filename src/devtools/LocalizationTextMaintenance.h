#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The makers' routines that move the interface-text document through translation: export the
// English texts in chunks, export one language as a table, collect translated chunks, merge
// them back, correct or add one language, and turn a spreadsheet export into key elements.
// Every routine writes into the output folder it is given; a routine stops at the first error
// and returns false (or nothing).
class LocalizationTextMaintenance {
  public:
    using Translations = std::map<std::string, std::map<std::string, std::string>>;

    explicit LocalizationTextMaintenance(std::filesystem::path outputFolder);

    // locA_c.txt / locB_c.txt chunk pairs of at most charLimit B characters, and locAll.txt.
    bool OutputKeys(std::string_view xmlString, size_t charLimit) const;
    // Key → English text; nothing when a key has a second English element.
    static std::optional<std::map<std::string, std::string>> OutputKeysToDic(
        std::string_view xmlString);
    // loc_<code>.txt: key TAB English TAB text of the language TAB, per line.
    bool OutputKeysToFile(std::string_view xmlString, std::string_view langcode) const;
    // From an English A file and translated A files (in the order DE, KO, PT, RU, ZH-HANS,
    // ZH-HANT): key → language → translated line.
    static std::optional<Translations> OrganizeTranslations(
        std::string_view english, const std::vector<std::string>& foreign);
    // Adds the translated AR elements and saves LocalizationText.xml.
    bool InputKeys(std::string_view formerXMLString, const Translations& translations) const;
    // Copies the changed texts of one language from newXML; saves Localization_<lang>.xml.
    bool UpdateKeys(std::string_view origXML, std::string_view newXML, std::string_view lang) const;
    // Adds (isNew) or refreshes one language from a translation table (TAB columns, "|" for a
    // line break); saves Localization_<lang>.xml.
    bool AddLanguage(std::string_view origXML, std::string_view translationCipher,
                     std::string_view lang, bool isNew, size_t idcol, size_t transcol) const;
    // The TextKey elements of a spreadsheet export (header row first; columns: key, EN, JP,
    // SP, FR, DE, PT, KO, RU, ZH_HANS, ZH_HANT, AR, ID).
    static std::optional<std::string> ConvertGoogleSheetCSV(std::string_view csvstring);

    // The built-in document from a spreadsheet export: its key elements inside the root and
    // section, with the empty language elements left out (a language without a text has no
    // entry for the key, so its label keeps the authored text).
    static std::optional<std::string> BuiltInDocument(std::string_view csvstring);

    // Writes a file of that name into the output folder.
    bool Save(const std::string& name, std::string_view text) const;

  private:
    std::filesystem::path outputFolder;
};

}  // namespace zorvane
