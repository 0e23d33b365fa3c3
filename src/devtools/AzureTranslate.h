#pragma once

#include "src/devtools/DataToolOutput.h"
#include "src/language/OrderedMap.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

class BlockingHttp;

// The makers' machine-translation tool: cuts the meaning files into pieces for a translator,
// translates the definitions of a word file line by line through a translation proxy (a reply
// cache, part-of-speech groups kept out of the text), and repairs and merges translated files.
class AzureTranslate {
  public:
    // Sends one text to the proxy and gives its raw reply, or the error reply a failed request
    // stands for.
    using Sender = std::function<std::string(const std::string& textToTranslate)>;

    static constexpr int networkErrorCode = 400001;
    static constexpr int httpErrorCode = 400002;

    AzureTranslate(DataToolOutput output, std::vector<std::string> partsOfSpeech, Sender sender)
        : output(std::move(output)),
          partsOfSpeech(std::move(partsOfSpeech)),
          sender(std::move(sender)) {}

    // Writes prefix_0.txt, prefix_1.txt, ...: the meanings (column 1), each piece at most
    // charLimit characters unless one meaning alone is longer. False when a piece is not written.
    bool SplitUpMeaningFile(std::string_view meaningFile, const std::string& filePrefix,
                            size_t charLimit) const;
    // The leading groups whose every tag is known, "(tag) " each, and the rest of the text.
    static std::pair<std::string, std::string> ExtractPOS(const std::vector<std::string>& tags,
                                                          std::string_view text);

    // Translates lines first .. first + count - 1 of a word file (the definition, column
    // toTranslateIndex), then saves one file per language.
    bool Run(std::string_view wordFile, int first, int count);
    void TranslateString(int i);
    void HandleJSONOutput(const std::string& translationSource, int index,
                          const std::string& rawJSON);
    // "edict2WordDic_<code>.txt" for every language in the order first seen.
    bool SaveToFiles() const;
    // The lines from startIndex on whose text the cache holds, handled without a request.
    bool TranslateAllStrings(std::string_view sourceDictionary);

    // The reply cache as a JSON object (source text -> raw reply), to carry it to a later run.
    std::string CacheText() const;
    bool LoadCache(std::string_view text);

    // Rebuilds a machine-translated word file delivered in two pieces: lines 0..endStart-1 in
    // the start piece, lines endStart..runStart-1 in the end piece, whose last line holds every
    // later line run together. Writes "edict2WordDic-azure_<code>.txt"; false with the reason
    // when a piece does not hold what it should.
    bool FixAzure(std::string_view sourceDictionary, std::string_view startPiece,
                  std::string_view endPiece, const std::string& languageCode, int endStart,
                  int runStart, std::string& error) const;
    // The current word file's lines marked with the language kept (without the mark), the
    // others from the machine translation. Writes "edict2WordDic-azure2_<code>.txt".
    bool UpdateBetterEntries(std::string_view azureTranslation, std::string_view currentTranslation,
                             const std::string& languageCode, std::string& error) const;
    // The language mark of the word files: the older Spanish files are marked "sp".
    static std::string MarkOf(const std::string& languageCode);

    // A sender that posts "key" and "payload" to the proxy address.
    static Sender ProxySender(BlockingHttp& http, std::string proxyUrl, std::string key);
    static std::string ErrorReply(int code, std::string_view message);

    static const std::vector<std::string> langs;
    int toTranslateIndex = 3;
    int startIndex = 8209;
    int totalLines = -1;
    std::vector<std::string> lines;
    std::vector<std::string> sourceLines;
    std::map<int, std::string> posCache;
    std::map<std::string, std::string> lookupCache;
    OrderedMap<std::string, OrderedMap<int, std::string>> outputText;
    int requestsSent = 0;

  private:
    DataToolOutput output;
    std::vector<std::string> partsOfSpeech;
    Sender sender;
};

}  // namespace zorvane
