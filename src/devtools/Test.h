#pragma once

#include "src/devtools/DataToolOutput.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class BlockingHttp;

// The test console's actions that need no scene: the word-query timings, the decryption of a
// cloud-save payload into readable files, the update of a word file with better definitions,
// and the web check of the data server's test page.
class Test {
  public:
    explicit Test(DataToolOutput output) : output(std::move(output)) {}

    // The four timed word queries for a highest kanji index, one log line each.
    static std::vector<std::string> WordTimings(int highestIndex);
    // Writes "serverdata.txt" (the payload's tree) and "serverdata_gameData.txt" (the saved
    // round inside it); false with the reason when a layer does not decrypt or load.
    bool DecryptServerData(std::string_view serverDataFile, std::string_view password,
                           std::string& error) const;
    // Line number -> the sixth field ("; " as "/") of every six-field line of a dictionary
    // with better definitions; lines are numbered before blank ones are dropped.
    static std::map<int, std::string> BetterDefinitionsByLine(std::string_view xxjadic);
    // "SUCCESS: " and the test page, or "ERROR: " and the reason.
    static std::string GetTestPage(BlockingHttp& http, const std::string& baseUrl);

  private:
    DataToolOutput output;
};

}  // namespace zorvane
