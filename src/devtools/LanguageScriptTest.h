#pragma once

#include "src/language/Kanji.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The makers' bench for the kanji and word model: emoji pages, the check that every kanji's
// immediate parts make it up again, the kanji holding a kanji, equations and stories as blog
// HTML, timings and a walkthrough of the model's queries. Needs the model loaded.
class LanguageScriptTest {
  public:
    struct Integrity {
        std::string text;               // one line per kanji: index TAB matches, each with ","
        std::vector<int> notMadeAgain;  // kanji its own parts do not make
        std::map<int, std::vector<int>> shared;  // kanji whose parts make other kanji too
    };
    // The inputs of the walkthrough, "key<TAB>value" lines of a probe file overriding them.
    using Probe = std::map<std::string, std::string>;

    static inline bool IS_DEBUG = false;

    // The next page of kanji with an emoji, "index<TAB>emoji" lines; empty once past the end.
    std::string ShowKanjiEmoji();
    // Elapsed time of the action in ticks of 100 ns.
    static int64_t Time(const std::function<void()>& action);
    // Equation and story of every kanji as an HTML block; text is escaped, characters not every
    // font shows are images named by their hex code.
    static std::string GetBlogHTML(const std::vector<Kanji>& word);
    // The equation of every kanji holding the kanji of that index, one a line.
    static std::string GetListOfEquations(int indexContainedInKanji);
    static Integrity TestIndexIntegrity();
    // The walkthrough's log lines; the defaults are inputs our tables hold.
    static const Probe& DefaultProbe();
    static std::vector<std::string> BStart(const Probe& overrides);
    static Probe ReadProbe(std::string_view text);

    int page_size = 50;
    int page_start_index = 1;
};

}  // namespace zorvane
