/*
 * Gives a test a randomly named temporary folder that lives as long as its object, and finds the
 * source and build trees through environment variables, with compiled-in paths as the fallback.
 */
#include "tests/support/TestHome.h"

#include <cstdlib>
#include <random>
#include <string>

namespace zvtest {

TestHome::TestHome() {
    std::random_device device;
    path = std::filesystem::temp_directory_path() / ("zorvane-test-" + std::to_string(device()));
    std::filesystem::create_directories(path);
}

TestHome::~TestHome() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

static std::filesystem::path FromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

// The environment can point a test binary run by hand at another tree.
std::filesystem::path SourceDir() {
    return FromEnvironment("ZV_SOURCE_DIR", ZV_SOURCE_DIR);
}
std::filesystem::path BinaryDir() {
    return FromEnvironment("ZV_BINARY_DIR", ZV_BINARY_DIR);
}

}  // namespace zvtest
