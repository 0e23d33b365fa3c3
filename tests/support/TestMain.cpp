#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("ZV_TEST_LOG")) {
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    }
    return RUN_ALL_TESTS();
}
