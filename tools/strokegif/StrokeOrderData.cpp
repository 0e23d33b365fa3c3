/*
 * Reads the stroke data from JSON into one map from character to its strokes. Load fetches the
 * text and passes it to Parse, which walks the two levels of keys and stops at the first malformed
 * stroke. Lookups then need only the character.
 */
#include "tools/strokegif/StrokeOrderData.h"

#include "engine/store/AtomicFile.h"
#include "src/language/JSONNode.h"

namespace zorvane::strokegif {
namespace {

std::optional<StrokeOrderData::Stroke> ReadStroke(const JSONNode& line) {
    // The four numbers are start x, start y, end x, end y: [10, 20, 200, 20] runs from (10, 20) to
    // (200, 20).
    if (!line.IsArray() || line.Count() != 4) {
        return std::nullopt;
    }
    return StrokeOrderData::Stroke{{line[0].AsFloat(), line[1].AsFloat()},
                                   {line[2].AsFloat(), line[3].AsFloat()}};
}

}  // namespace

std::optional<StrokeOrderData> StrokeOrderData::Load(const std::filesystem::path& file,
                                                     std::string& error) {
    const std::optional<std::string> text = engine::AtomicFile::Read(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return Parse(*text, error);
}

std::optional<StrokeOrderData> StrokeOrderData::Parse(std::string_view json, std::string& error) {
    const JSONReadResult read = JSONNode::Parse(json);
    if (!read.node || !read.node->IsObject()) {
        error = "not a JSON object: " + read.error;
        return std::nullopt;
    }
    StrokeOrderData data;
    for (const std::string& count : read.node->Keys()) {
        // The outer key only leads to the inner object; the count it names is not compared with
        // the number of strokes read.
        const JSONNode characters = (*read.node)[count];
        for (const std::string& literal : characters.Keys()) {
            const JSONNode lines = characters[literal];
            // The entry is made before its strokes are read, so a character with an empty list is
            // still found. Callers must test for empty as well as null.
            std::vector<Stroke>& strokes = data.strokes[literal];
            for (int i = 0; i < lines.Count(); ++i) {
                const std::optional<Stroke> stroke = ReadStroke(lines[i]);
                if (!stroke) {
                    error = "a stroke of " + literal + " is not four numbers";
                    // One bad stroke rejects the whole file, so no partly read data reaches the
                    // caller.
                    return std::nullopt;
                }
                strokes.push_back(*stroke);
            }
        }
    }
    return data;
}

const std::vector<StrokeOrderData::Stroke>* StrokeOrderData::Find(std::string_view literal) const {
    const auto found = strokes.find(std::string(literal));
    // The pointer leads into the map, so it is valid only as long as this object lives.
    return found == strokes.end() ? nullptr : &found->second;
}

}  // namespace zorvane::strokegif
