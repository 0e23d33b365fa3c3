/*
 * Turns the text document into a table from key to text for one language. CreateContent takes the
 * document from GenerateXML, parses it with Load and lets Fill pick the element of the stored
 * language from each TextKey; GetText reads the table and triggers the first build through
 * GetContent. The table, its language code and the built flag are static, so code that stores a
 * new language must call CreateContent before it reads texts.
 */
#include "src/language/LocalizationText.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "src/language/LocalizationController.h"
#include "src/language/LocalizationFileHandler.h"
#include "src/language/WhiteSpace.h"

namespace zorvane {
namespace {

const bool registered =
    engine::ClassState::Register("LocalizationText", &LocalizationText::ResetClassState);

bool HasDocumentType(const pugi::xml_document& document) {
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_doctype) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LocalizationText::ResetClassState() {
    _content.clear();
    built = false;
    contentLanguage.clear();
    IS_DEBUG = false;
}

bool LocalizationText::Load(pugi::xml_document& document, std::string_view xml) {
    // pugixml drops a document type silently by default; parse_doctype keeps it as a node, which
    // HasDocumentType needs in order to refuse the document.
    const unsigned flags = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), flags, pugi::encoding_utf8);
    return result && !HasDocumentType(document);
}

pugi::xml_node LocalizationText::Section(const pugi::xml_document& document) {
    // Default parsing leaves comments out of the tree, so a comment ahead of the section does not
    // become the first child.
    const pugi::xml_node root = document.document_element();
    return root.first_child();
}

bool LocalizationText::IsValidDocument(std::string_view xml) {
    pugi::xml_document document;
    if (!Load(document, xml) ||
        std::string_view(document.document_element().name()) != "Localization") {
        return false;
    }
    const pugi::xml_node section = Section(document);
    if (std::string_view(section.name()) != "Section") {
        return false;
    }
    for (pugi::xml_node key : section.children("TextKey")) {
        if (*key.attribute("name").value() != '\0') {
            return true;
        }
    }
    return false;
}

std::string LocalizationText::BuiltInXML() {
    return std::string(WhiteSpace::Trim(engine::Assets::LoadText(resourceName).value_or("")));
}

std::string LocalizationText::GenerateXML() {
    if (LocalizationFileHandler::DoesFileExist()) {
        std::string downloaded(WhiteSpace::Trim(LocalizationFileHandler::GetFileContent()));
        if (IsValidDocument(downloaded)) {
            if (IS_DEBUG) {
                LOG(LocalizationText, "File exists: {} bytes", downloaded.size());
            }
            return downloaded;
        }
        LOG_WARNING(LocalizationText,
                    "the downloaded text document is not one; using the built-in");
    }
    std::string builtIn = BuiltInXML();
    if (IS_DEBUG) {
        LOG(LocalizationText, "File does not exist: built-in, {} bytes", builtIn.size());
    }
    return builtIn;
}

void LocalizationText::CreateContent() {
    // Set before the load, so a document that fails to parse leaves an empty table that GetContent
    // does not try to rebuild on each read.
    built = true;
    contentLanguage = LocalizationController::GetLanguage();
    pugi::xml_document document;
    // pugixml reads a byte-order mark itself, so one attempt stands for the mark retries.
    if (!Load(document, GenerateXML())) {
        if (!Load(document, BuiltInXML())) {
            LOG_ERROR(LocalizationText, "the built-in text document does not load");
            _content.clear();
            return;
        }
        LOG(LocalizationText, "LocalizationText - Use default Localization Text");
    }
    Fill(document, contentLanguage);
}

void LocalizationText::Fill(const pugi::xml_document& document, const std::string& language) {
    _content.clear();
    for (pugi::xml_node textKey : Section(document).children("TextKey")) {
        // A key without an element for the language stays out of the table, and GetText returns
        // the empty text for it. An element that is there but empty gets a placeholder: key "ok"
        // with an empty DE element reads "No Text for ok found".
        const pugi::xml_node element = textKey.child(language.c_str());
        if (!element) {
            continue;
        }
        std::string key = textKey.attribute("name").value();
        auto [entry, added] = _content.try_emplace(key, element.text().get());
        if (!added) {
            // The second entry overwrites the first one's text, so a doubled key reads as its name
            // plus the marker.
            entry->second = key + std::string(duplicateMarker);
        } else if (entry->second.empty()) {
            entry->second = "No Text for " + key + " found";
        }
    }
}

const std::unordered_map<std::string, std::string>& LocalizationText::GetContent() {
    if (_content.empty() && !built) {
        CreateContent();
    }
    return _content;
}

std::string LocalizationText::GetTextOrEnglish(std::string_view key) {
    // The placeholder and the duplicate marker count as text here; English is read only for a key
    // the table lacks.
    if (std::string text = GetText(key); !text.empty()) {
        return text;
    }
    pugi::xml_document document;
    if (!Load(document, GenerateXML()) && !Load(document, BuiltInXML())) {
        return {};
    }
    const pugi::xml_node found =
        Section(document).find_child_by_attribute("TextKey", "name", std::string(key).c_str());
    // An unknown key gives a null node, whose child and text are empty, so the result is the empty
    // text.
    return found.child("EN").text().get();
}

std::string LocalizationText::GetText(std::string_view key) {
    const auto& content = GetContent();
    const auto found = content.find(std::string(key));
    return found == content.end() ? std::string() : found->second;
}

}  // namespace zorvane
