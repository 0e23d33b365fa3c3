/*
 * Cuts each dictionary line into headword, reading and senses. ParseLine splits the text after the
 * head at slashes, collects glosses until a numbered one opens the next sense, and joins each
 * group into one string. Parse applies it line by line and uses an empty headword or an empty list
 * of senses as the sign to drop a line.
 */
#include "tools/tablegen/EdictFile.h"

#include "src/devtools/DataText.h"

#include <cctype>

namespace zorvane {

namespace {

// Leading "(tag) " groups of a gloss, taken off the gloss.
std::vector<std::string> TakeTags(std::string& gloss) {
    // "(n) (1) dog" gives the tags "(n)" and "(1)" and leaves "dog". An opening bracket without a
    // closing one ends the loop and stays in the gloss.
    std::vector<std::string> tags;
    while (gloss.size() > 1 && gloss[0] == '(') {
        const size_t close = gloss.find(')');
        if (close == std::string::npos) {
            break;
        }
        tags.push_back(gloss.substr(0, close + 1));
        gloss = std::string(DataText::Trim(gloss.substr(close + 1)));
    }
    return tags;
}

bool IsSenseNumber(const std::string& tag) {
    // The first character after the bracket that is no digit has to be the last one: "(12)"
    // passes, "(1st)" does not.
    return tag.size() > 2 && std::isdigit(static_cast<unsigned char>(tag[1])) &&
           tag.find_first_not_of("0123456789", 1) == tag.size() - 1;
}

}  // namespace

EdictFile::Line EdictFile::ParseLine(std::string_view line) {
    Line parsed;
    const size_t slash = line.find(" /");
    if (slash == std::string_view::npos) {
        return parsed;
    }
    const std::string_view head = line.substr(0, slash);
    const size_t open = head.find(" [");
    parsed.headword = std::string(head.substr(0, open));
    // The 3 stands for the space and the two brackets around the reading.
    parsed.reading = open == std::string_view::npos
                         ? parsed.headword
                         : std::string(head.substr(open + 2, head.size() - open - 3));
    std::string pos;       // part of speech of the sense being read, kept for the next senses
    std::string sensePos;  // part of speech of the current sense
    std::vector<std::string> glosses;
    // Does nothing without glosses, so the first numbered gloss of a line adds no empty sense.
    const auto closeSense = [&] {
        if (!glosses.empty()) {
            const std::string text = DataText::Join(glosses, "; ");
            parsed.senses.push_back(sensePos.empty() ? text : sensePos + " " + text);
        }
        glosses.clear();
    };
    for (std::string gloss : DataText::Split(line.substr(slash + 2), "/")) {
        if (gloss == "(P)") {
            parsed.common = true;
            continue;
        }
        if (gloss.empty() || gloss.rfind("EntL", 0) == 0) {
            continue;
        }
        // TakeTags shortens its argument, so it works on a copy; the untouched gloss is needed
        // when there is no sense number.
        std::string rest = gloss;
        std::vector<std::string> tags = TakeTags(rest);
        std::vector<std::string> before;  // tags before the sense number are the part of speech
        bool numbered = false;
        size_t used = 0;
        for (; used < tags.size(); ++used) {
            if (IsSenseNumber(tags[used])) {
                numbered = true;
                ++used;
                break;
            }
            before.push_back(tags[used]);
        }
        if (!numbered) {
            // No number: a further gloss of the current sense, its tags kept in its text.
            if (glosses.empty() && parsed.senses.empty()) {
                sensePos = pos;
            }
            glosses.push_back(gloss);
            continue;
        }
        // Has to run before sensePos changes, because it puts the old value in front of the
        // finished sense. "(n) (1) a/b/(2) c" becomes "(n) a; b" and "(n) c": the second sense
        // names no part of speech and takes over the last one.
        closeSense();
        if (!before.empty()) {
            pos = DataText::Join(before, " ");
        }
        sensePos = pos;
        // Tags behind the number belong to this gloss alone and return to its text: "(1) (arch) x"
        // gives "(arch) x".
        std::vector<std::string> after(tags.begin() + static_cast<std::ptrdiff_t>(used),
                                       tags.end());
        after.push_back(rest);
        glosses.push_back(DataText::Join(after, " "));
    }
    closeSense();
    return parsed;
}

std::vector<EdictFile::Line> EdictFile::Parse(std::string_view text) {
    std::vector<Line> lines;
    bool header = true;
    for (const std::string& raw : DataText::Split(text, "\n")) {
        if (header) {
            header = false;  // the first line describes the file
            continue;
        }
        Line line = ParseLine(raw);
        if (!line.headword.empty() && !line.senses.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace zorvane
