#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace zorvane {

// The interface texts of the current language by key, from the downloaded copy of the text
// document when it holds one, else from the built-in copy.
class LocalizationText {
  public:
    static constexpr std::string_view resourceName = "LocalizationText";
    static constexpr std::string_view duplicateMarker =
        " has been found multiple times in the XML allowed only once! ";
    static inline bool IS_DEBUG = false;

    // The key's text in the current language, or the empty text.
    static std::string GetText(std::string_view key);
    // The key's text in the current language, else in English (the document is read again for
    // it, so this is for rare messages).
    static std::string GetTextOrEnglish(std::string_view key);
    static const std::unordered_map<std::string, std::string>& GetContent();
    // Reloads the document and fills the table for the stored language code.
    static void CreateContent();
    // The document: the downloaded copy when it is a text document, else the built-in one.
    static std::string GenerateXML();
    static std::string BuiltInXML();
    // The code the table was last filled for (empty before the first fill).
    static const std::string& ContentLanguage() { return contentLanguage; }

    // Parses without a document type (so no declared entities) and with the predefined escapes.
    static bool Load(pugi::xml_document& document, std::string_view xml);
    // A document of the expected shape: root "Localization", first child "Section", holding at
    // least one TextKey with a name.
    static bool IsValidDocument(std::string_view xml);
    static pugi::xml_node Section(const pugi::xml_document& document);

    static void ResetClassState();

  private:
    static void Fill(const pugi::xml_document& document, const std::string& language);

    static inline std::unordered_map<std::string, std::string> _content;
    // Set by CreateContent, so a language without texts is not parsed again on every read.
    static inline bool built = false;
    static inline std::string contentLanguage;
};

}  // namespace zorvane
