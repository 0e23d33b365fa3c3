// The JSON tree's readers: the compact binary form (what is read must write back to the same
// tree), its Base64 wrapping and the text form.
#include "src/language/JSONNode.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

using zorvane::JSONNode;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto read = JSONNode::LoadFromBinary(bytes); read.node) {
        const auto written = read.node->SaveToBinary();
        if (!written) {
            std::abort();  // everything read is valid UTF-8, so it writes
        }
        const auto again = JSONNode::LoadFromBinary(*written);
        if (!again.node || again.node->SaveToBinary() != written) {
            std::abort();
        }
        (void)read.node->ToString();
    }
    (void)JSONNode::LoadFromBase64(text);
    if (const auto parsed = JSONNode::Parse(text); parsed.node) {
        (void)parsed.node->ToString();
        (void)parsed.node->SaveToBinary();
    }
    return 0;
}
