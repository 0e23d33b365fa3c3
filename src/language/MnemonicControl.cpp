/*
 * Loads the story and keyword tables and builds the coloured story text for a kanji. Awake sets
 * the source texts, Init turns them and the language files into tables when the interface language
 * has changed, and GetStoryForDisplay joins the local story with the highlighted English one.
 * Highlighting wraps keywords in rich-text tags, one pass per colour, each pass working on the
 * output of the one before. The tables are static and shared by all callers.
 */
#include "src/language/MnemonicControl.h"

#include "engine/core/ClassState.h"
#include "engine/store/Assets.h"
#include "src/language/AsciiCase.h"
#include "src/language/KanjiHand.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LocalizationController.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"

namespace zorvane {
namespace {

using FileType = LanguageFileHandler::FileType;

// The preference holds upper-case codes, while the file lookups and comparisons here use lower
// case.
std::string InterfaceCode() {
    return AsciiCase::ToLower(LocalizationController::GetLanguage());
}

bool IsBlank(std::string_view text) {
    return WhiteSpace::Trim(text).empty();
}

std::string Lookup(const TextDataLoader::SingletonTable& table, int index) {
    const std::string* text = table.Find(index);
    return text ? *text : "";
}

// Every occurrence of `from` outside rich-text tags ("<...>") replaced by `to`.
std::string ReplaceOutsideTags(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t position = 0;
    while (position < text.size()) {
        const size_t open = text.find('<', position);
        const size_t close = open == std::string_view::npos ? open : text.find('>', open);
        // A "<" without a later ">" is no tag, so the rest of the text counts as plain and is
        // searched to its end.
        const size_t textEnd = close == std::string_view::npos ? text.size() : open;
        std::string_view plain = text.substr(position, textEnd - position);
        // `from` must not be empty: find would return 0 without end and the loop would never
        // finish.
        for (size_t at; (at = plain.find(from)) != std::string_view::npos;) {
            out.append(plain.substr(0, at)).append(to);
            plain.remove_prefix(at + from.size());
        }
        out.append(plain);
        if (close == std::string_view::npos) {
            break;
        }
        out.append(text.substr(open, close - open + 1));
        position = close + 1;
    }
    return out;
}

}  // namespace

void MnemonicControl::Awake() {
    // Built-in texts come first, so a scene field left empty keeps them and a filled one overrides
    // them.
    UseBuiltInTextAssets();
    if (!_mnemonicTextAsset.empty()) {
        mnemonicTextAsset = _mnemonicTextAsset;
    }
    if (!storyKeywordsText.empty()) {
        StoryKeywords = storyKeywordsText;
    }
}

void MnemonicControl::UseBuiltInTextAssets() {
    mnemonicTextAsset = engine::Assets::LoadText("tables/Stories_en").value_or("");
    StoryKeywords = engine::Assets::LoadText("tables/storyKeywords");
}

void MnemonicControl::Init() {
    const std::string code = InterfaceCode();
    if (!lastInitedLangcode.empty() && code == lastInitedLangcode) {
        return;
    }
    SharedText stories = LanguageFileHandler::GetFile(code, FileType::STORIES);
    // Points at the table that takes the English stories: mnemonicDic itself for an English
    // interface, else mnemonicDic_en. With "de", mnemonicDic is filled from the German file and
    // `stories` is then reused for the English one. A blank English file falls back to
    // mnemonicTextAsset.
    TextDataLoader::SingletonTable* english = &mnemonicDic;
    if (code != "en") {
        mnemonicDic = TextDataLoader::ConvertTextToSingletonDictionary(*stories, true);
        stories = LanguageFileHandler::GetFile("en", FileType::STORIES);
        english = &mnemonicDic_en;
    }
    *english = TextDataLoader::ConvertTextToSingletonDictionary(
        IsBlank(*stories) ? mnemonicTextAsset : *stories, false);
    if (StoryKeywords) {
        keywordsDic = TextDataLoader::ConvertTextToSingletonDictionary(*StoryKeywords, false);
    }
    lastInitedLangcode = code;
}

std::string MnemonicControl::GetMnemonic(int index) {
    Init();
    return Lookup(mnemonicDic, index);
}

// Does not call Init, and Init fills this table only for an interface language other than English.
// GetStoryForDisplay therefore loads first and asks for it only after its English case has
// returned.
std::string MnemonicControl::GetMnemonic_EN(int index) {
    return Lookup(mnemonicDic_en, index);
}

void MnemonicControl::SaveMnemonic(int index, std::string mnem) {
    mnemonicDic.Set(index, std::move(mnem));
}

std::string MnemonicControl::GetStoryForDisplay(const Kanji& k) {
    Init();
    const std::string story = GetMnemonic(k.Index());
    if (InterfaceCode() == "en") {
        return HighlightKeywords(story, k);
    }
    const std::string englishStory = GetMnemonic_EN(k.Index());
    const std::string english = HighlightKeywords(englishStory, k);
    // A language whose stories are the English ones (no translation yet) shows them once.
    if (IsBlank(story) || WhiteSpace::Trim(story) == WhiteSpace::Trim(englishStory)) {
        return IsBlank(english) ? "" : english;
    }
    return "<size=40>[Auto-translated - original English at bottom. Please report errors on "
           "final tab.]</size>\n\n" +
           story + "\n\n<size=40>[Original English:]</size>\n" + english;
}

std::vector<std::string> MnemonicControl::KeywordsOf(int index) {
    std::vector<std::string> keywords;
    const std::string* row = keywordsDic.Find(index);
    if (!row) {
        return keywords;
    }
    std::string_view text = *row;
    for (size_t end; (end = text.find(';')) != std::string_view::npos;) {
        keywords.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The piece after the last ";" is added here, as is a row without any: "sun;day" gives "sun"
    // and "day". Empty pieces are kept and skipped later by HighlightFromList.
    keywords.emplace_back(text);
    return keywords;
}

std::string MnemonicControl::HighlightKeywords(std::string_view origText, const Kanji& k) {
    const std::vector<std::string> red = KeywordsOf(k.Index());
    const KanjiHand parts = k.GetComponents(k.dealData);
    std::vector<std::string> blue = red;
    if (parts.Size() >= 2) {
        // Row 0 of the keyword table is added for every kanji with two or more components.
        blue = KeywordsOf(0);
        for (const Kanji& part : parts) {
            const std::vector<std::string> keywords = KeywordsOf(part.Index());
            blue.insert(blue.end(), keywords.begin(), keywords.end());
        }
    }
    // The red pass runs first. The blue pass skips the tags but not the words between them, so a
    // keyword in both lists ends up with a blue tag inside the red one.
    return HighlightFromList(HighlightFromList(origText, ownKeywordColor, red),
                             componentKeywordColor, blue);
}

std::string MnemonicControl::HighlightFromList(std::string_view origText, std::string_view modifier,
                                               const std::vector<std::string>& keywordList) {
    std::string text(origText);
    for (const std::string& keyword : keywordList) {
        const std::string w(WhiteSpace::Trim(keyword));
        if (w.empty()) {
            // Also keeps the empty text away from ReplaceOutsideTags, which cannot take it.
            continue;
        }
        text = ReplaceOutsideTags(text, w, ModifyText(w, modifier));
        // Matching is case-sensitive, so "sun" needs a second pass to colour "Sun" at the start of
        // a sentence.
        const std::string W = StringUtility::UppercaseFirst(w);
        text = ReplaceOutsideTags(text, W, ModifyText(W, modifier));
    }
    return text;
}

std::string MnemonicControl::ModifyText(std::string_view origText, std::string_view modifier) {
    const std::string text(origText), tag(modifier);
    // A modifier such as "#FF0000" becomes the value of a color tag; anything else is the tag name
    // itself, so "b" gives "<b>...</b>".
    if (modifier.starts_with('#')) {
        return "<color=" + tag + ">" + text + "</color>";
    }
    return "<" + tag + ">" + text + "</" + tag + ">";
}

void MnemonicControl::ResetClassState() {
    Singleton::ResetClassState();
    mnemonicTextAsset.clear();
    StoryKeywords.reset();
    mnemonicDic = {};
    mnemonicDic_en = {};
    keywordsDic = {};
    // Without this, Init would take the emptied tables as loaded for the same language and leave
    // them empty.
    lastInitedLangcode.clear();
}

const bool resetRegistered =
    engine::ClassState::Register("MnemonicControl", &MnemonicControl::ResetClassState);

}  // namespace zorvane
