#include "src/devtools/FreeDict.h"
#include "src/devtools/SourceFile.h"
#include "tools/tablegen/Decomposition.h"
#include "tools/tablegen/EdictFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The source parsers of the table generator on arbitrary text: the input is split in two at its
// first NUL so that the dictd reader gets an index and a dictionary of its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t split = text.find('\0');
    const std::string_view first = text.substr(0, split);
    const std::string_view second =
        split == std::string_view::npos ? std::string_view() : text.substr(split + 1);
    zorvane::EdictFile::Parse(first);
    const zorvane::Decomposition decomposition = zorvane::Decomposition::Parse(first);
    for (const std::string& part : decomposition.Parts("A")) {
        decomposition.IsStrokesOnly(part, {});
    }
    zorvane::FreeDict::ToEdict(first, second, true);
    zorvane::SourceFile::QuotedStrings(first);
    zorvane::SourceFile::TemplateLiteral(first);
    return 0;
}
