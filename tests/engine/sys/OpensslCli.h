#pragma once

#include "engine/sys/Bytes.h"

#include <optional>
#include <string>

namespace zvtest {

// Runs the openssl command line with the given arguments (plain words only, no shell quoting),
// feeding input, when given, as a file; returns what it wrote to its output file.
std::optional<engine::Bytes> RunOpenssl(const std::string& arguments,
                                        const std::optional<engine::Bytes>& input = std::nullopt);

std::string Hex(const engine::Bytes& bytes);
engine::Bytes Text(std::string_view text);

}  // namespace zvtest
