/*
 * Pins down the two stored forms of JSONNode, the tagged binary one (also as Base64) and the
 * JSON-like text, byte for byte and character for character. Nodes are built with Add() or the Set
 * methods, saved, and read back or compared with fixed output; the readers return a result that
 * holds either a node or an error text. A node acts as a handle: operator[] on a missing key
 * yields a placeholder that a write, and some reads, turn into a real member. Changing an expected
 * value here therefore means changing the storage format.
 */
#include "src/language/JSONNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvane {
namespace {

using Bytes = std::vector<uint8_t>;

// A node that cannot be saved gives an empty result, on which value() fails, so pass only nodes
// whose text is valid UTF-8.
Bytes Binary(const JSONNode& node) {
    return node.SaveToBinary().value();
}

TEST(JSONNodeTest, BinaryFormMatchesTheKnownVectors) {
    const JSONNode object = JSONNode::NewObject();
    object.Add("a", JSONNode::NewValue("1"));
    // Tag 2 opens an object; then come the member count in four little-endian bytes, the key as a
    // length byte and its text, and the value, here tag 4 with a four-byte int.
    EXPECT_EQ(Binary(object), (Bytes{0x02, 0x01, 0, 0, 0, 0x01, 0x61, 0x04, 0x01, 0, 0, 0}));
    EXPECT_EQ(object.SaveToBase64(), "AgEAAAABYQQBAAAA");

    const JSONNode array = JSONNode::NewArray();
    for (const char* text : {"1.5", "x", "true"}) {
        array.Add(JSONNode::NewValue(text));
    }
    // An array is tag 1 with the same count, and its elements carry no keys. 1.5 is the float
    // 0x3fc00000, low byte first.
    EXPECT_EQ(Binary(array),
              (Bytes{0x01, 0x03, 0, 0, 0, 0x07, 0, 0, 0xc0, 0x3f, 0x03, 0x01, 0x78, 0x06, 0x01}));
    EXPECT_EQ(array.SaveToBase64(), "AQMAAAAHAADAPwMBeAYB");

    // Above the largest 32-bit int, 2147483647, so it is stored as an eight-byte double.
    EXPECT_EQ(Binary(JSONNode::NewValue("3000000000")),
              (Bytes{0x05, 0, 0, 0, 0xc0, 0x0b, 0x5a, 0xe6, 0x41}));
    const Bytes longText = Binary(JSONNode::NewValue(std::string(200, 'x')));
    // Text lengths take seven bits per byte, low bits first, with the top bit set while more
    // follow: 200 = 72 + 1 * 128 gives 0xc8, 0x01. With the tag that makes 1 + 2 + 200 = 203
    // bytes.
    EXPECT_EQ(Bytes(longText.begin(), longText.begin() + 3), (Bytes{0x03, 0xc8, 0x01}));
    EXPECT_EQ(longText.size(), 203u);
}

TEST(JSONNodeTest, ValuesTakeTheNarrowestKindThatKeepsTheirText) {
    // A number or bool tag is right only if the value prints back as the same text. 007, +5 and
    // 1.50 would return as 7, 5 and 1.5, so they stay text, tag 3.
    const std::pair<const char*, uint8_t> cases[] = {
        {"42", 4},         {"-7", 4},   {"0.5", 7},   {"1E+20", 7}, {"3000000000", 5},
        {"3.14159265", 5}, {"true", 6}, {"false", 6}, {"007", 3},   {"+5", 3},
        {"True", 3},       {"1.50", 3}, {"", 3},      {" 1", 3},    {"1,000", 3}};
    for (const auto& [text, tag] : cases) {
        const Bytes bytes = Binary(JSONNode::NewValue(text));
        EXPECT_EQ(bytes[0], tag) << text;
        const auto back = JSONNode::LoadFromBinary(bytes);
        ASSERT_TRUE(back.node) << text << ": " << back.error;
        EXPECT_EQ(back.node->Value(), text);
    }
}

TEST(JSONNodeTest, BinaryReaderRules) {
    // Two members with the key "k": the second node in the first position.
    const Bytes duplicate = {0x02, 0x03, 0, 0, 0, 0x01, 'k',  0x04, 1,    0, 0, 0, 0x01,
                             'z',  0x04, 2, 0, 0, 0,    0x01, 'k',  0x04, 3, 0, 0, 0};
    const auto read = JSONNode::LoadFromBinary(duplicate);
    ASSERT_TRUE(read.node);
    EXPECT_EQ(read.node->Keys(), (std::vector<std::string>{"k", "z"}));
    // The later value wins but the key keeps its first place, so a count of 3 leaves two members.
    EXPECT_EQ((*read.node)["k"].AsInt(), 3);

    EXPECT_EQ(JSONNode::LoadFromBinary(Bytes{0x09}).error,
              "Error deserializing JSON. Unknown tag: 9");
    EXPECT_FALSE(JSONNode::LoadFromBinary(Bytes{0x00}).node);
    EXPECT_FALSE(JSONNode::LoadFromBinary(Bytes{0x02, 0x01, 0, 0}).node);  // ends in the count
    EXPECT_FALSE(JSONNode::LoadFromBinary(Bytes{0x03, 0x05, 'a'}).node);   // ends in the text
    EXPECT_FALSE(JSONNode::LoadFromBinary(Bytes{}).node);
    // The count claims 2147483647 members and none follow.
    EXPECT_FALSE(JSONNode::LoadFromBinary(Bytes{0x02, 0xff, 0xff, 0xff, 0x7f}).node);

    // The count is signed: four 0xff bytes are -1, read as no elements. The trailing 0x09 would be
    // an unknown tag, but reading stops once the root node is complete.
    const auto empty = JSONNode::LoadFromBinary(Bytes{0x01, 0xff, 0xff, 0xff, 0xff, 0x09});
    ASSERT_TRUE(empty.node);
    EXPECT_TRUE(empty.node->IsArray());
    EXPECT_EQ(empty.node->Count(), 0);

    // Any non-zero byte after tag 6 should read as true, not only the 1 that saving writes.
    const auto flag = JSONNode::LoadFromBinary(Bytes{0x06, 0x05});
    EXPECT_EQ(flag.node->Value(), "true");
    EXPECT_FALSE(JSONNode::LoadFromBase64("not base64!").node);
    EXPECT_EQ(JSONNode::LoadFromBase64(" AgEA AAAB\nYQQBAAAA ").node->ToString(), "{\"a\":1}");

    // The innermost array lacks its element, so this input fails in any case; what matters is that
    // the reader returns instead of exhausting the stack.
    Bytes deep;
    for (int i = 0; i < 100000; ++i) {
        deep.insert(deep.end(), {0x01, 0x01, 0, 0, 0});
    }
    EXPECT_FALSE(JSONNode::LoadFromBinary(deep).node);
}

TEST(JSONNodeTest, EmptyKeysGetIdentifiersAndTextMustBeUtf8) {
    const JSONNode object = JSONNode::NewObject();
    object.Add("", JSONNode::NewValue("v"));
    ASSERT_EQ(object.Count(), 1);
    EXPECT_EQ(object.Keys()[0].size(), 36u);
    std::string error;
    // NewValue() accepts the text; the encoding is checked on saving. The byte 0xff never occurs
    // in UTF-8.
    EXPECT_FALSE(JSONNode::NewValue("\xff").SaveToBinary(&error));
    EXPECT_FALSE(error.empty());
}

TEST(JSONNodeTest, TextForm) {
    const JSONNode store = JSONNode::NewObject();
    store["coins"].SetInt(120);
    store["name"].SetValue("-5");
    // Quoting in the text form does not follow the binary kinds: -5 is quoted although the binary
    // form stores such a number as an int.
    EXPECT_EQ(store.ToString(), "{\"coins\":120, \"name\":\"-5\"}");

    const JSONNode mixed = JSONNode::NewObject();
    const JSONNode list = JSONNode::NewArray();
    list.Add(JSONNode::NewValue("1.5"));
    list.Add(JSONNode::NewValue("a\"b\\c\nd\te\r\b\f/é"));
    list.Add(JSONNode::NewValue("1E+20"));
    mixed.Add("list", list);
    mixed.Add("empty", JSONNode::NewValue(""));
    mixed.Add("obj", JSONNode::NewObject());
    const std::string text = mixed.ToString();
    EXPECT_EQ(text,
              "{\"list\":[ 1.5, \"a\\\"b\\\\c\\nd\\te\\r\\b\\f/é\", \"1E+20\" ], \"empty\":, "
              "\"obj\":{}}");

    const auto parsed = JSONNode::Parse(text);
    ASSERT_TRUE(parsed.node) << parsed.error;
    EXPECT_EQ((*parsed.node)["list"][1].Value(), "a\"b\\c\nd\te\r\b\f/é");
    EXPECT_TRUE((*parsed.node)["empty"].IsMissing());  // empty values do not survive the text
    // Asking for "empty" with IsMissing() just above did not create it, so it is absent from this
    // text.
    EXPECT_EQ(parsed.node->ToString(),
              "{\"list\":[ 1.5, \"a\\\"b\\\\c\\nd\\te\\r\\b\\f/é\", \"1E+20\" ], \"obj\":{}}");
}

TEST(JSONNodeTest, ParserKeepsTokenTextAndReportsBrokenText) {
    const auto parsed =
        JSONNode::Parse(" { \"a\" : 12 , \"b\":\"\", \"c\":[ \"\\u00e9\\ud83d\\ude00\", x ] }");
    ASSERT_TRUE(parsed.node) << parsed.error;
    EXPECT_EQ((*parsed.node)["a"].Value(), "12");
    EXPECT_TRUE((*parsed.node)["b"].IsMissing());
    EXPECT_EQ((*parsed.node)["c"][0].Value(), "é😀");
    EXPECT_EQ((*parsed.node)["c"][1].Value(), "x");
    EXPECT_EQ(JSONNode::Parse("{\"a\":1}}").error, "JSON Parse: Too many closing brackets");
    EXPECT_EQ(JSONNode::Parse("{\"a:1}").error,
              "JSON Parse: Quotation marks seems to be messed up.");
    EXPECT_FALSE(JSONNode::Parse("").node);
    EXPECT_FALSE(JSONNode::Parse(std::string(100000, '[')).node);
}

TEST(JSONNodeTest, MissingNodes) {
    const JSONNode object = JSONNode::NewObject();
    EXPECT_EQ(object["x"].Value(), std::nullopt);
    EXPECT_TRUE(object["x"].IsMissing());
    EXPECT_EQ(object.Count(), 0);
    // Unlike Value(), IsMissing() and Count() above, AsInt() writes its default into the object,
    // so it has to come after the Count() check.
    EXPECT_EQ(object["x"].AsInt(), 0);
    EXPECT_EQ(object.ToString(), "{\"x\":0}");

    const JSONNode store = JSONNode::NewObject();
    // The left node is looked up while Player is still missing; AsInt() then creates the path with
    // 0, and SetInt() must write to that same member.
    store["Player"]["bomb"].SetInt(store["Player"]["bomb"].AsInt() + 1);
    EXPECT_EQ(store.ToString(), "{\"Player\":{\"bomb\":1}}");
    EXPECT_FALSE(store["Player"]["none"]["deeper"].AsBool());
    EXPECT_EQ(store.ToString(), "{\"Player\":{\"bomb\":1, \"none\":{\"deeper\":\"false\"}}}");

    // A value node has no members; asking for one changes nothing.
    store["Player"]["bomb"]["z"].SetInt(3);
    EXPECT_EQ(store["Player"]["bomb"].AsInt(), 1);
}

TEST(JSONNodeTest, Conversions) {
    EXPECT_EQ(JSONNode::TextToInt(" -12 "), -12);
    EXPECT_EQ(JSONNode::TextToInt("1.5"), 0);
    EXPECT_EQ(JSONNode::TextToDouble("1,000.25"), 1000.25);
    EXPECT_TRUE(JSONNode::TextToBool(" TRUE "));
    EXPECT_FALSE(JSONNode::TextToBool("False"));
    EXPECT_TRUE(JSONNode::TextToBool("yes"));
    EXPECT_FALSE(JSONNode::TextToBool(""));
    // 0.1f widened to double is about 0.10000000149, so a float needs formatting at its own
    // precision.
    EXPECT_EQ(JSONNode::FromFloat(0.1f).Value(), "0.1");
    EXPECT_EQ(JSONNode::FromDouble(0.1).Value(), "0.1");
    EXPECT_EQ(JSONNode::FromFloat(1.5e-7f).Value(), "1.5E-07");
    EXPECT_EQ(JSONNode::NewObject().AsInt(), 0);
    // A container's Value() is empty text, whereas a missing node has no value at all.
    EXPECT_EQ(JSONNode::NewArray().Value(), "");
}

}  // namespace
}  // namespace zorvane
