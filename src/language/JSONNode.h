#pragma once

#include "src/language/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

struct JSONReadResult;

// A handle to a node of a JSON tree: an object (members in insertion order), an array, or a
// value held as text. Handles share the node they name, like references. Asking an object for a
// key it lacks gives the missing node, which reads as none, creates its member (and any missing
// objects above it) when set, and also when read as a number or a flag.
class JSONNode {
  public:
    enum class Kind { Object, Array, Value };

    using ReadResult = JSONReadResult;

    static JSONNode NewObject();
    static JSONNode NewArray();
    static JSONNode NewValue(std::string text);
    static JSONNode FromInt(int32_t value);
    static JSONNode FromFloat(float value);
    static JSONNode FromDouble(double value);
    static JSONNode FromBool(bool value);

    bool IsMissing() const;
    bool IsObject() const { return Is(Kind::Object); }
    bool IsArray() const { return Is(Kind::Array); }
    bool IsValue() const { return Is(Kind::Value); }
    // Two handles are equal when they name the same node; a missing node equals none of them.
    bool SameNode(const JSONNode& other) const;

    // The member key (missing when absent); on anything but an object an inert missing node.
    JSONNode operator[](std::string_view key) const;
    // The item at index (an inert missing node when out of range or not an array).
    JSONNode operator[](int index) const;
    int Count() const;
    std::vector<std::string> Keys() const;
    // Adds or replaces the member key (an empty key gets a new identifier); on an array, appends.
    void Add(std::string_view key, const JSONNode& node) const;
    // Appends to an array.
    void Add(const JSONNode& node) const;
    bool Remove(std::string_view key) const;

    // The text of a value; empty for an object or array; none for the missing node.
    std::optional<std::string> Value() const;
    int32_t AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;
    // Make this node a value with the text of the given quantity.
    void SetValue(std::string text) const;
    void SetInt(int32_t value) const;
    void SetFloat(float value) const;
    void SetDouble(double value) const;
    void SetBool(bool value) const;

    // The compact binary form; an error when a text is not valid UTF-8.
    std::optional<std::vector<uint8_t>> SaveToBinary(std::string* error = nullptr) const;
    std::optional<std::string> SaveToBase64(std::string* error = nullptr) const;
    static ReadResult LoadFromBinary(std::span<const uint8_t> bytes);
    static ReadResult LoadFromBase64(std::string_view text);

    // The JSON text form; the missing node writes as the empty text.
    std::string ToString() const;
    static ReadResult Parse(std::string_view text);

    // Conversions of a value text.
    static int32_t TextToInt(std::string_view text);
    static float TextToFloat(std::string_view text);
    static double TextToDouble(std::string_view text);
    static bool TextToBool(std::string_view text);

  private:
    friend struct JSONCodec;
    struct Data;
    struct Missing;

    JSONNode() = default;
    explicit JSONNode(std::shared_ptr<Data> data) : data(std::move(data)) {}
    bool Is(Kind kind) const;
    // The node, creating a missing one (and any missing objects above it) first.
    Data& Materialise(Kind kind) const;

    mutable std::shared_ptr<Data> data;
    std::shared_ptr<Missing> missing;
};

// The outcome of reading a tree: the root, or an error message.
struct JSONReadResult {
    std::optional<JSONNode> node;
    std::string error;
};

}  // namespace zorvane
