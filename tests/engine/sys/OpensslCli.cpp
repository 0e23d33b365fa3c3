/*
 * Runs the openssl program for the tests and turns bytes into hex and text into bytes. RunOpenssl
 * passes input and output through files in a temporary home and answers nullopt when the command
 * fails; a success without output gives empty bytes instead.
 */
#include "tests/engine/sys/OpensslCli.h"

#include "tests/support/TestHome.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zvtest {

std::optional<engine::Bytes> RunOpenssl(const std::string& arguments,
                                        const std::optional<engine::Bytes>& input) {
    TestHome home;
    const auto in = home.Path() / "in";
    const auto out = home.Path() / "out";
    // Files go right after the subcommand: some (kdf) take a positional argument last.
    std::string files = " -out '" + out.string() + "'";
    if (input) {
        // The temporary stream closes with this statement, so openssl finds the whole input on
        // disk.
        std::ofstream(in, std::ios::binary)
            .write(reinterpret_cast<const char*>(input->data()),
                   static_cast<std::streamsize>(input->size()));
        files += " -in '" + in.string() + "'";
    }
    std::string command = "openssl " + arguments + " 2>/dev/null";
    // "openssl " is 8 characters, so the search starts at the subcommand: in "openssl enc -e" it
    // finds position 11, right after enc.
    command.insert(std::min(command.find(' ', 8), command.size()), files);
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    std::ifstream file(out, std::ios::binary);
    return engine::Bytes(std::istreambuf_iterator<char>(file), {});
}

std::string Hex(const engine::Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

engine::Bytes Text(std::string_view text) {
    return engine::Bytes(text.begin(), text.end());
}

}  // namespace zvtest
