#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The cjk-decomp records ("X:type(part,part)"): how each character is put together. Numbered
// records are intermediate shapes without a character of their own; the first record of a
// character wins; text after the closing parenthesis is ignored.
class Decomposition {
  public:
    static Decomposition Parse(std::string_view text);

    size_t Size() const { return records.size(); }
    bool Has(std::string_view character) const { return records.count(character) > 0; }
    // The character's parts with numbered shapes expanded and repeat types repeated; empty when
    // the character has no record or no parts.
    std::vector<std::string> Parts(std::string_view character) const;
    // The record marks its split as graphical only ("/t"): the parts are shapes, not meanings.
    bool IsGraphical(std::string_view character) const;
    // A stroke code, or a character recorded as a single stroke.
    bool IsSingleStroke(std::string_view character) const;
    // Made of strokes only, expanding every shape that `isWhole` does not stop at.
    bool IsStrokesOnly(std::string_view character,
                       const std::set<std::string, std::less<>>& whole) const;
    // Records whose numbered shapes lead back to themselves, as "record -> part"; that part is
    // dropped, so every expansion ends.
    const std::vector<std::string>& Loops() const { return loops; }

  private:
    struct Record {
        std::string type;
        std::vector<std::string> parts;
    };
    void Expand(std::string_view character, int depth, std::vector<std::string>& out) const;
    void CutLoops();
    static int Repeats(std::string_view type);

    std::map<std::string, Record, std::less<>> records;
    std::vector<std::string> loops;
};

}  // namespace zorvane
