/*
 * Reads the records into a map and answers how a character is put together. Parse stores the
 * records and then runs CutLoops, which has to come before any query, so that following numbered
 * shapes cannot circle. Parts expands those shapes through Expand, and IsStrokesOnly goes on from
 * there, taking each part apart in its turn.
 */
#include "tools/tablegen/Decomposition.h"

#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"

#include <algorithm>
#include <cctype>

namespace zorvane {

namespace {

constexpr int maxDepth = 32;
// Repeat types multiply: shapes nested a few levels deep could otherwise list billions of parts.
constexpr size_t maxParts = 1024;

bool IsNumbered(std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

bool IsStrokeCode(std::string_view part) {
    const std::vector<char32_t> points = engine::Utf::CodePoints(part);
    return points.size() == 1 && points[0] >= 0x31C0 && points[0] <= 0x31EF;
}

}  // namespace

Decomposition Decomposition::Parse(std::string_view text) {
    Decomposition decomposition;
    for (const std::string& line : DataText::Split(text, "\n")) {
        const size_t colon = line.find(':');
        // A failed find gives npos, and a search that starts at npos fails too, so the one test
        // below covers a line that lacks any of the three marks. "明:a(日,月)" gives the type "a" and
        // the parts 日 and 月.
        const size_t open = line.find('(', colon);
        const size_t close = line.find(')', open);
        if (colon == 0 || colon == std::string::npos || open == std::string::npos ||
            close == std::string::npos) {
            continue;
        }
        Record record{line.substr(colon + 1, open - colon - 1), {}};
        const std::string inside = line.substr(open + 1, close - open - 1);
        if (!inside.empty()) {
            record.parts = DataText::Split(inside, ",");
        }
        decomposition.records.emplace(line.substr(0, colon), std::move(record));
    }
    decomposition.CutLoops();
    return decomposition;
}

void Decomposition::CutLoops() {
    // Depth-first over the numbered shapes without recursion (a chain of records may be long);
    // a part that leads to a record still open on the path closes a loop.
    enum class Mark { Open, Done };
    // The views point at the keys of records, which stay in place because the map gains and loses
    // no entry here. They must not point at a part, since a part may be cleared.
    std::map<std::string_view, Mark> marks;
    struct Step {
        const std::string* name;
        Record* record;
        size_t next = 0;
    };
    for (auto& [start, startRecord] : records) {
        if (marks.count(start)) {
            continue;
        }
        std::vector<Step> path{{&start, &startRecord}};
        marks[start] = Mark::Open;
        while (!path.empty()) {
            Step& step = path.back();
            if (step.next == step.record->parts.size()) {
                marks[*step.name] = Mark::Done;
                path.pop_back();
                continue;
            }
            std::string& part = step.record->parts[step.next++];
            const auto found = IsNumbered(part) ? records.find(part) : records.end();
            if (found == records.end()) {
                continue;
            }
            const auto mark = marks.find(found->first);
            if (mark == marks.end()) {
                marks[found->first] = Mark::Open;
                // This may move the elements of path, so step must not be used after it.
                path.push_back({&found->first, &found->second});
            } else if (mark->second == Mark::Open) {
                // With 1:a(2,日) and 2:a(1,月), the walk from 1 enters 2 and finds 1 still open. It
                // notes "2 -> 1" and blanks that part, which Expand then passes over, so 1 expands
                // to 月, 日.
                loops.push_back(*step.name + " -> " + part);
                part.clear();
            }
        }
    }
}

// The part after a slash does not affect the count: "ra/t" repeats like "ra". Types not named here
// count once.
int Decomposition::Repeats(std::string_view type) {
    const std::string_view base = type.substr(0, type.find('/'));
    if (base == "ra" || base == "rd" || base == "rrefl" || base == "rrefr" || base == "rrotu") {
        return 2;
    }
    if (base.size() >= 2 && base[0] == 'r' && base[1] >= '3' && base[1] <= '5') {
        return base[1] - '0';  // r3tr, r3a, r3d, r3gw, r4sq, r4a, r4dia, r5x
    }
    return 1;
}

// Appends to out, shared by all levels, so maxParts limits the whole expansion. Repeats multiply
// through nesting: a "r3tr" shape holding a numbered "ra" shape of one part lists that part six
// times. Parts that are characters are added as they are, without opening their own records.
void Decomposition::Expand(std::string_view character, int depth,
                           std::vector<std::string>& out) const {
    const auto found = records.find(character);
    if (found == records.end()) {
        return;
    }
    const Record& record = found->second;
    for (int copy = 0; copy < Repeats(record.type) && out.size() < maxParts; ++copy) {
        for (const std::string& part : record.parts) {
            if (out.size() >= maxParts) {
                break;
            }
            // A numbered shape below the depth limit is dropped, not listed, so callers see no
            // numbered names.
            if (IsNumbered(part) && depth < maxDepth) {
                Expand(part, depth + 1, out);
            } else if (!IsNumbered(part) && !part.empty()) {
                out.push_back(part);
            }
        }
    }
}

std::vector<std::string> Decomposition::Parts(std::string_view character) const {
    std::vector<std::string> parts;
    Expand(character, 0, parts);
    return parts;
}

bool Decomposition::IsGraphical(std::string_view character) const {
    const auto found = records.find(character);
    return found != records.end() && found->second.type.ends_with("/t");
}

bool Decomposition::IsSingleStroke(std::string_view character) const {
    if (IsStrokeCode(character)) {
        return true;
    }
    const auto found = records.find(character);
    if (found == records.end()) {
        return false;
    }
    const Record& record = found->second;
    if (record.type == "c" && record.parts.empty()) {
        return true;
    }
    // Looks at the part as recorded, without expanding it, so a single numbered part does not
    // qualify. The repeat test excludes a stroke that is drawn twice.
    return record.parts.size() == 1 && Repeats(record.type) == 1 &&
           (record.parts[0] == character || IsStrokeCode(record.parts[0]));
}

bool Decomposition::IsStrokesOnly(std::string_view character,
                                  const std::set<std::string, std::less<>>& whole) const {
    // Iterative walk with a visited set: the records hold a few cycles.
    std::vector<std::string> pending{std::string(character)};
    std::set<std::string, std::less<>> seen;
    while (!pending.empty()) {
        const std::string shape = pending.back();
        pending.pop_back();
        // Tested before the whole set, so a kanji that is a single stroke counts as a stroke and
        // does not end the walk with false.
        if (IsSingleStroke(shape)) {
            continue;
        }
        // The character asked about is exempt, which lets a kanji be tested against a set that
        // contains it.
        if (shape != character && whole.count(shape)) {
            return false;
        }
        if (!seen.insert(shape).second) {
            continue;
        }
        const std::vector<std::string> parts = Parts(shape);
        // A shape that is no stroke and cannot be split further is not known to consist of
        // strokes.
        if (parts.empty()) {
            return false;
        }
        pending.insert(pending.end(), parts.begin(), parts.end());
    }
    return true;
}

}  // namespace zorvane
