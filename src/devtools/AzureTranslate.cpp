/*
 * Runs definitions through a translator and writes one word file per language. Run fills lines and
 * sourceLines, then TranslateString splits off the part-of-speech groups and takes a reply from
 * lookupCache or from the sender. HandleJSONOutput files that reply in outputText by language and
 * line number, and SaveToFiles writes the result. TranslateAllStrings follows the same path but
 * uses cached replies alone. SplitUpMeaningFile, FixAzure and UpdateBetterEntries work only on the
 * texts passed in and leave this shared state untouched.
 */
#include "src/devtools/AzureTranslate.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "src/devtools/BlockingHttp.h"
#include "src/devtools/DataText.h"
#include "src/language/JSONNode.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvane {

const std::vector<std::string> AzureTranslate::langs = {"de", "es",      "fr",      "ko", "pt",
                                                        "ru", "zh-Hans", "zh-Hant", "ar"};

namespace {

// Drops every double quote, those inside the text as well as those around it.
std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

}  // namespace

// Builds an object with the same "error" member that HandleJSONOutput reads from a reply, so local
// failures need no path of their own. Code 400002 with "Http Error." gives
// {"error":{"code":400002,"message":"Http Error."}}. The message is inserted as it stands, so it
// must hold no quote or backslash.
std::string AzureTranslate::ErrorReply(int code, std::string_view message) {
    return fmt::format("{{\"error\":{{\"code\":{},\"message\":\"{}\"}}}}", code, message);
}

std::string AzureTranslate::MarkOf(const std::string& languageCode) {
    return languageCode == "es" ? "sp" : languageCode;
}

// Fills each piece in file order until the next meaning would pass the limit. With charLimit 10
// and meanings of 4, 4 and 3 units, the first two bring pieceLength to 10 with their line breaks,
// and 10 + 3 sends the third to the next piece.
bool AzureTranslate::SplitUpMeaningFile(std::string_view meaningFile, const std::string& filePrefix,
                                        size_t charLimit) const {
    std::string piece;
    size_t pieceLength = 0;  // in UTF-16 units, as the translator counts characters
    int number = 0;
    const auto write = [&] {
        return output.Write(fmt::format("{}_{}.txt", filePrefix, number), DataText::Trim(piece));
    };
    for (const std::string& line : DataText::Split(meaningFile, "\n")) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        if (columns.size() < 2) {
            continue;
        }
        const std::string entry(DataText::Trim(columns[1]));
        const size_t entryLength = engine::Utf::Utf16Length(entry);
        // The new entry's own line break is not counted here because write trims it off the end.
        // Meanings of 4 and 5 units under a limit of 10 pass as 5 + 5, and the trimmed piece is
        // exactly 10 long.
        if (pieceLength + entryLength > charLimit) {
            if (!write()) {
                return false;
            }
            ++number;
            piece.clear();
            pieceLength = 0;
        }
        piece += entry + "\n";
        pieceLength += entryLength + 1;
    }
    // The last piece is still pending when the loop ends. Input without a usable line therefore
    // still gives one file, number 0.
    return write();
}

// Takes at most ten groups off the front and stops at the first one with an unknown tag. With the
// tags n and vs, "(n,vs) (1) study" gives the prefix "(n,vs) " and the rest "(1) study", because 1
// is not a tag.
std::pair<std::string, std::string> AzureTranslate::ExtractPOS(const std::vector<std::string>& tags,
                                                               std::string_view text) {
    std::string prefix;
    std::string rest(text);
    for (int group = 0; group < 10 && rest.starts_with('('); ++group) {
        const size_t close = rest.find(')');
        if (close == std::string::npos) {
            break;
        }
        const std::string inside = rest.substr(1, close - 1);
        const std::vector<std::string> pieces = DataText::Split(inside, ",");
        const bool known = std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) {
            return std::find(tags.begin(), tags.end(), p) != tags.end();
        });
        if (!known) {
            break;
        }
        prefix += "(" + inside + ") ";
        rest = std::string(DataText::Trim(rest.substr(close + 1)));
    }
    return {prefix, rest};
}

// Only lines and sourceLines start afresh; outputText and both caches keep what earlier calls put
// there.
bool AzureTranslate::Run(std::string_view wordFile, int first, int count) {
    lines = DataText::Lines(wordFile);
    sourceLines.clear();
    // Every line gets a head, even outside the requested range, because HandleJSONOutput looks
    // heads up by line number in the whole file.
    for (const std::string& line : lines) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        std::string head;
        for (size_t c = 0; c < std::min<size_t>(columns.size(), 3); ++c) {
            head += columns[c] + "\t";
        }
        sourceLines.push_back(head);
    }
    totalLines = static_cast<int>(std::min<size_t>(lines.size(), first + count));
    for (int i = std::max(first, 0); i < totalLines; ++i) {
        TranslateString(i);
    }
    return SaveToFiles();
}

// Expects lines and sourceLines to be filled for index i, as Run does before calling it.
void AzureTranslate::TranslateString(int i) {
    const std::vector<std::string> columns = DataText::Split(lines[static_cast<size_t>(i)], "\t");
    const std::string definition =
        columns.size() > static_cast<size_t>(toTranslateIndex) ? columns[toTranslateIndex] : "";
    // The text goes as it is: the form part carries it, so no quote needs escaping here.
    auto [prefix, source] = ExtractPOS(partsOfSpeech, definition);
    // Stored before either call to HandleJSONOutput, which puts the prefix back in front of the
    // translated text.
    posCache[i] = prefix;
    // The key is the text without its groups, so "(n) dog" and "(adj) dog" share one request when
    // both tags are known, and each line keeps its own prefix.
    if (const auto cached = lookupCache.find(source); cached != lookupCache.end()) {
        LOG(AzureTranslate, "cached line {}: {}", i, source);
        HandleJSONOutput(source, i, cached->second);
        return;
    }
    LOG(AzureTranslate, "line {} to translate: {}", i, source);
    ++requestsSent;
    HandleJSONOutput(source, i, sender(source));
}

// Turns one raw reply into an output line per language. One bracket is stripped from each end, so
// an array holding a single object and a bare object, such as ErrorReply makes, parse alike. Text
// that does not parse is treated as an empty object and so takes the error path.
void AzureTranslate::HandleJSONOutput(const std::string& translationSource, int index,
                                      const std::string& rawJSON) {
    std::string_view body = DataText::Trim(rawJSON);
    if (body.starts_with('[')) {
        body.remove_prefix(1);
    }
    if (body.ends_with(']')) {
        body.remove_suffix(1);
    }
    const JSONReadResult read = JSONNode::Parse(body);
    const JSONNode reply = read.node.value_or(JSONNode::NewObject());
    const std::string& head = sourceLines[static_cast<size_t>(index)];
    const JSONNode translations = reply["translations"];
    // A cached reply comes through here too; emplace then leaves the existing entry as it is.
    if (translations.IsArray()) {
        // A failed request is not kept, so that a later run asks again.
        lookupCache.emplace(translationSource, rawJSON);
        for (int t = 0; t < translations.Count(); ++t) {
            const std::string language = WithoutQuotes(translations[t]["to"].ToString());
            outputText[language].Set(
                index, head + posCache[index] + WithoutQuotes(translations[t]["text"].ToString()));
        }
        return;
    }
    const JSONNode error = reply["error"];
    const std::string line = head + "Error:" + error["code"].Value().value_or("") + ":" +
                             error["message"].Value().value_or("");
    LOG_WARNING(AzureTranslate, "line {}: {}", index, line);
    // An error reply names no language, so its line goes to each language that outputText already
    // holds.
    for (auto& [language, texts] : outputText) {
        texts.Set(index, line);
    }
}

// Stops at the first file that cannot be written; files written before it stay.
bool AzureTranslate::SaveToFiles() const {
    for (const auto& [language, texts] : outputText) {
        std::string text;
        for (const auto& [index, line] : texts) {
            text += line + "\n";
        }
        if (!output.Write("edict2WordDic_" + language + ".txt", text)) {
            return false;
        }
    }
    return true;
}

// Builds all heads first-hand from the dictionary, then fills in what the cache can answer. A text
// the cache lacks is passed over, so it adds no line to the output.
bool AzureTranslate::TranslateAllStrings(std::string_view sourceDictionary) {
    lines = DataText::Lines(sourceDictionary);
    sourceLines.assign(lines.size(), "");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> columns = DataText::Split(lines[i], "\t");
        for (size_t c = 0; c < std::min<size_t>(columns.size(), 3); ++c) {
            sourceLines[i] += columns[c] + "\t";
        }
        // Checked after the head is built, so that sourceLines stays aligned with the line
        // numbers. With toTranslateIndex at its default of 3, needing more than three columns also
        // keeps the column access below in range.
        if (static_cast<int>(i) < startIndex || columns.size() <= 3) {
            continue;
        }
        auto [prefix, source] = ExtractPOS(partsOfSpeech, columns[toTranslateIndex]);
        posCache[static_cast<int>(i)] = prefix;
        if (const auto cached = lookupCache.find(source); cached != lookupCache.end()) {
            HandleJSONOutput(source, static_cast<int>(i), cached->second);
        }
    }
    return SaveToFiles();
}

std::string AzureTranslate::CacheText() const {
    const JSONNode cache = JSONNode::NewObject();
    for (const auto& [source, reply] : lookupCache) {
        // The raw reply is itself JSON but is stored as a plain string value, so LoadCache can
        // hand back the same text for HandleJSONOutput to parse.
        cache.Add(source, JSONNode::NewValue(reply));
    }
    return cache.ToString();
}

// Merges into the present cache, where a loaded reply replaces one with the same source text. Text
// that is not a JSON object returns false and changes nothing.
bool AzureTranslate::LoadCache(std::string_view text) {
    const JSONReadResult read = JSONNode::Parse(text);
    if (!read.node || !read.node->IsObject()) {
        return false;
    }
    for (const std::string& source : read.node->Keys()) {
        lookupCache[source] = (*read.node)[source].Value().value_or("");
    }
    return true;
}

bool AzureTranslate::FixAzure(std::string_view sourceDictionary, std::string_view startPiece,
                              std::string_view endPiece, const std::string& languageCode,
                              int endStart, int runStart, std::string& error) const {
    const std::vector<std::string> source = DataText::Lines(sourceDictionary);
    const std::vector<std::string> start = DataText::Lines(startPiece);
    const std::vector<std::string> end = DataText::Lines(endPiece);
    // Keeps the indexing of start and end below in range. A runStart below endStart turns into a
    // huge unsigned number and so fails here as well.
    if (start.size() < static_cast<size_t>(endStart) ||
        end.size() < static_cast<size_t>(runStart - endStart)) {
        error = "a piece holds fewer lines than its range";
        return false;
    }
    std::string run = end.empty() ? "" : end.back();
    std::vector<std::string> rebuilt;
    for (size_t n = 0; n < source.size(); ++n) {
        const int line = static_cast<int>(n);
        if (line < endStart) {
            rebuilt.push_back(start[n]);
            continue;
        }
        if (line < runStart) {
            rebuilt.push_back(end[n - static_cast<size_t>(endStart)]);
            continue;
        }
        // No later line is left to mark an end, so the last line takes all that remains.
        if (n + 1 == source.size()) {
            rebuilt.push_back(run);
            continue;
        }
        const std::vector<std::string> next = DataText::Split(source[n + 1], "\t");
        if (next.size() < 3) {
            error = fmt::format("source line {} lacks its first three columns", n + 1);
            return false;
        }
        // The next line's first three columns serve as the cut mark, so they must stand in the
        // run-together text exactly as in the source.
        const std::string cut = next[0] + "\t" + next[1] + "\t" + next[2] + "\t";
        const size_t at = run.find(cut);
        if (at == std::string::npos) {
            error = fmt::format("the run-together text lacks the start of source line {}", n + 1);
            return false;
        }
        rebuilt.push_back(run.substr(0, at));
        // Removing the finished line leaves the next one at the front, ready for the following
        // search.
        run.erase(0, at);
    }
    std::string text;
    for (const std::string& line : rebuilt) {
        text += line + "\n";
    }
    // Reached only when every line was found, so a failed rebuild writes no file.
    return output.Write("edict2WordDic-azure_" + languageCode + ".txt", DataText::Trim(text));
}

// Pairs the two files by line number, so they must list the same entries in the same order.
// Surplus machine-translated lines at the end are ignored.
bool AzureTranslate::UpdateBetterEntries(std::string_view azureTranslation,
                                         std::string_view currentTranslation,
                                         const std::string& languageCode,
                                         std::string& error) const {
    const std::vector<std::string> azure = DataText::Lines(azureTranslation);
    const std::vector<std::string> current = DataText::Lines(currentTranslation);
    if (azure.size() < current.size()) {
        error = "the machine translation has fewer lines than the current file";
        return false;
    }
    const std::string mark = "[" + MarkOf(languageCode) + "]";
    std::string text;
    for (size_t n = 0; n < current.size(); ++n) {
        // For "es" the mark is "[sp]", so a current line ending in "dog[sp]" is kept as ending in
        // "dog"; a line without the mark at its very end is replaced.
        text +=
            (current[n].ends_with(mark) ? current[n].substr(0, current[n].rfind(mark)) : azure[n]) +
            "\n";
    }
    return output.Write("edict2WordDic-azure2_" + languageCode + ".txt", DataText::Trim(text));
}

// The returned sender holds a reference to http, which must outlive it, but owns its copies of the
// address and the key.
AzureTranslate::Sender AzureTranslate::ProxySender(BlockingHttp& http, std::string proxyUrl,
                                                   std::string key) {
    return [&http, proxyUrl = std::move(proxyUrl), key = std::move(key)](const std::string& text) {
        engine::MultipartForm form;
        form.AddText("key", key);
        form.AddText("payload", text);
        engine::HttpRequest request = engine::HttpRequest::Post(proxyUrl, std::move(form));
        request.headers.Add("Accept", "*/*");
        const engine::HttpResponse response = http.Send(std::move(request));
        if (response.Ok()) {
            return response.Text();
        }
        // Each outcome other than HttpError is reported with the network error code.
        const bool httpError = response.outcome == engine::HttpOutcome::HttpError;
        LOG_WARNING(AzureTranslate, "{}\n{}\n{}\n{}", httpError ? "HTTP ERROR!" : "NETWORK ERROR!",
                    response.error, response.status, response.Text());
        return httpError ? ErrorReply(httpErrorCode, "Http Error.")
                         : ErrorReply(networkErrorCode, "Network Error.");
    };
}

}  // namespace zorvane
