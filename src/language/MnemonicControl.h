#pragma once

#include "src/language/Kanji.h"
#include "src/language/Singleton.h"
#include "src/language/TextDataLoader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The mnemonic stories of the interface language and of English, loaded on demand, and their
// display form with the kanji's keywords in red and its components' keywords in blue.
class MnemonicControl : public Singleton<MnemonicControl> {
  public:
    static constexpr std::string_view ownKeywordColor = "#FF0000";
    static constexpr std::string_view componentKeywordColor = "#0000FF";

    // Copies the scene's texts (the built-in ones when the scene set none) into the class.
    void Awake() override;
    // The built-in stories and keyword table as the game ships them.
    static void UseBuiltInTextAssets();

    // Loads the tables of the interface language unless they are loaded for it.
    static void Init();
    static std::string GetMnemonic(int index);
    static std::string GetMnemonic_EN(int index);
    // In memory only, until the next reload.
    static void SaveMnemonic(int index, std::string mnem);
    static std::string GetStoryForDisplay(const Kanji& k);
    static std::string HighlightKeywords(std::string_view origText, const Kanji& k);
    // Colours every occurrence of each keyword (and of it with a capital first letter) in the
    // text between rich-text tags; a tag itself is never matched.
    static std::string HighlightFromList(std::string_view origText, std::string_view modifier,
                                         const std::vector<std::string>& keywordList);
    static std::string ModifyText(std::string_view origText, std::string_view modifier);
    static const TextDataLoader::SingletonTable& MnemonicDic() { return mnemonicDic; }
    static const TextDataLoader::SingletonTable& MnemonicDic_EN() { return mnemonicDic_en; }

    // Back to a fresh install: no tables or texts, no instance.
    static void ResetClassState();

    std::string _mnemonicTextAsset;
    std::string storyKeywordsText;

    static inline std::string mnemonicTextAsset;
    static inline std::optional<std::string> StoryKeywords;
    static inline TextDataLoader::SingletonTable mnemonicDic;
    static inline TextDataLoader::SingletonTable mnemonicDic_en;
    static inline TextDataLoader::SingletonTable keywordsDic;
    static inline std::string lastInitedLangcode;

  private:
    static std::vector<std::string> KeywordsOf(int index);
};

}  // namespace zorvane
