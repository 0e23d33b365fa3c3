#pragma once

#include "src/devtools/DataToolOutput.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace zorvane {

// The test console's converters of word and kanji data into the game's tab-separated tables:
// a JMdict extract, better definitions patched into translated files, partial translations,
// translation chunks, line numbers, the good-literals conversion list and component statistics.
// Each writes its file into the output folder; false (with the reason) when an input breaks
// the form the converter reads, and then nothing is written.
class WordKanjiConverters {
  public:
    explicit WordKanjiConverters(DataToolOutput output) : output(std::move(output)) {}

    // "jmdict_<code>.txt": keb TAB the glosses of that language joined by "/", per keb.
    bool ProcessJMDict(std::string_view origXML, const std::string& langCode,
                       std::string& error) const;
    static bool HasNestedChildNode_Name(const pugi::xml_node& node, std::string_view name);
    static bool HasNestedChildNode_Attr(const pugi::xml_node& node, std::string_view attrName,
                                        std::string_view attrValue);
    static std::vector<std::string> GetNestedChildNode_Name(const pugi::xml_node& node,
                                                            std::string_view name);
    static std::vector<std::string> GetNestedChildNode_Attr(const pugi::xml_node& node,
                                                            std::string_view attrName,
                                                            std::string_view attrValue);
    static std::vector<std::string> DisplayNodes(const pugi::xml_node& node);

    // "edict2WordDic_<code>.txt" with column 3 of each line replaced where a better definition
    // is keyed by its line number or its literal; the count of lines replaced.
    std::optional<int> UpdateForeignWordDic(const std::string& langCode,
                                            std::string_view autotranslatedText,
                                            const std::map<int, std::string>& betterDefs) const;
    std::optional<int> UpdateForeignWordDic(
        const std::string& langCode, std::string_view autotranslatedText,
        const std::map<std::string, std::string>& betterDefs) const;
    // "kanjiMeaning_<code>.txt" with the meanings of every kanji that has a better one.
    std::optional<int> UpdateForeignKanjiDic(const std::string& langCode,
                                             std::string_view autotranslatedText,
                                             const std::map<std::string, std::string>& betterDefs,
                                             std::string& error) const;
    bool CreateWordDictionaryFromPartialTranslation(std::string_view enWordDic,
                                                    std::string_view xxWordDic,
                                                    const std::string& langCode,
                                                    std::string& error) const;
    bool PrepareFLFile(const std::string& name, std::string_view filetext,
                       const std::vector<int>& keepColumns, int transCol, int backupCol) const;
    // "zorvane_translatestrings.txt": numbered chunks of definitions below 4,990 characters.
    bool PrepareForTranslation(std::string_view enDicFile, std::string& error) const;
    static std::optional<std::string> TranslationStrings(std::string_view enDicFile,
                                                         std::string& error);
    static std::string TranslationChunks(const std::vector<std::string>& pieces);
    // "<filename>.txt": a number before every line: the line's own index when every line starts
    // with one, else its position (negative below 1,000 lines).
    bool AddLineNumbers(std::string_view ta, const std::string& filename) const;
    // "GoodLiteralsConversionList.txt": for each good line the full file's line of the same
    // literal and definition; "GoodLiteralsConversionList_Missing.txt" the good lines without.
    bool GenerateGoodLiteralsConversionList(std::string_view edict2word,
                                            std::string_view edict2word_good,
                                            std::string& error) const;
    struct ConversionList {
        std::string numbers;  // a line number of the full file, or -1, per good line
        std::string missing;  // the good lines without one
    };
    static std::optional<ConversionList> GoodLiteralsConversion(std::string_view edict2word,
                                                                std::string_view edict2word_good,
                                                                std::string& error);
    // "FirstNSAppearance.txt": each component and the lowest kanji whose immediate parts hold
    // it. A report: the game's own table is written by the table generator.
    bool CreateFirstNSAppearanceList() const;
    // "prime_freq.txt" or "deal_freq.txt": how often each part occurs along 1..2200.
    bool GenerateKanjiByAppearance(bool isPrime) const;

  private:
    DataToolOutput output;
};

}  // namespace zorvane
