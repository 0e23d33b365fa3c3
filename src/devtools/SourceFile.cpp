/*
 * Turns source files and their bytes into UTF-8 text and cuts data out of script text without
 * running it. Reading, decompressing and converting report failure as an empty optional instead of
 * a partial text. The functions share no state, so a caller can chain them, for instance
 * decompressing a file and then converting its bytes from EUC-JP.
 */
#include "src/devtools/SourceFile.h"

#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"

#include <iconv.h>
#include <zlib.h>

#include <charconv>
#include <fstream>
#include <memory>

namespace zorvane {

std::optional<std::string> SourceFile::Read(const std::filesystem::path& path) {
    // Opening at the end makes tellg return the file size, which sizes the buffer before the seek
    // back.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return in ? std::optional<std::string>(std::move(text)) : std::nullopt;
}

std::optional<std::string> SourceFile::ReadGzip(const std::filesystem::path& path) {
    const std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(path.c_str(), "rb"), gzclose);
    if (!file) {
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    int got = 0;
    // gzread returns 0 at the end and a negative number on error; text gathered before an error is
    // dropped.
    while ((got = gzread(file.get(), buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    if (got < 0) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> SourceFile::FromEucJp(std::string_view bytes) {
    const iconv_t converter = iconv_open("UTF-8", "EUC-JP");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // Two-byte characters grow to three bytes in UTF-8, so doubling leaves room. Five kana, 10
    // bytes, get a buffer of 36; 15 are written, 21 remain in outLeft, and the resize below cuts
    // to 15.
    std::string out(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::optional<std::string> SourceFile::TemplateLiteral(std::string_view module) {
    const size_t open = module.find('`');
    const size_t close = module.rfind('`');
    // A lone backtick gives equal positions and so no value, while two adjacent ones give an empty
    // string.
    if (open == std::string_view::npos || close <= open) {
        return std::nullopt;
    }
    return std::string(module.substr(open + 1, close - open - 1));
}

std::vector<std::string> SourceFile::QuotedStrings(std::string_view text) {
    std::vector<std::string> strings;
    size_t at = 0;
    while ((at = text.find('"', at)) != std::string_view::npos) {
        std::string value;
        size_t i = at + 1;
        for (; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) {
                ++i;
                unsigned point = 0;
                const char* digits = text.data() + i + 1;
                // All four characters must be hexadecimal digits. Adding 4 lands on the last
                // digit, and the loop's own step moves past it.
                if (text[i] == 'u' && i + 4 < text.size() &&
                    std::from_chars(digits, digits + 4, point, 16).ptr == digits + 4) {
                    value += engine::Utf::FromCodePoint(static_cast<char32_t>(point));
                    i += 4;
                    continue;
                }
            }
            value += text[i];
        }
        strings.push_back(std::move(value));
        at = i + 1;
    }
    return strings;
}

}  // namespace zorvane
