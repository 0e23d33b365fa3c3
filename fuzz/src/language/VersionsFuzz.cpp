// The data server's versions file and the local one, as the language-file handler reads them.
#include "src/language/LanguageVersions.h"
#include "src/language/ServerVersions.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const zorvane::ServerVersions::Line& line : zorvane::ServerVersions::Parse(text)) {
        if (line.plainNames && !zorvane::ServerVersions::IsPlainName(line.wordFile)) {
            __builtin_trap();  // only plain names ever leave the parser
        }
    }
    zorvane::LanguageVersions versions;
    versions.Read(text);
    zorvane::LanguageVersions again;
    again.Read(versions.Text());
    if (again.Text() != versions.Text()) {
        __builtin_trap();  // what is written reads back the same
    }
    return 0;
}
