#include "engine/core/ClassState.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every case starts from fresh-install class state, whatever ran before it in this process;
// after the last, the reset stops class-wide services (speech, HTTP) while what their threads
// post to still lives.
class ClassStateReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::ClassState::ResetAll(); }
    void OnTestProgramEnd(const testing::UnitTest&) override { engine::ClassState::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("ZV_TEST_LOG")) {
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    }
    testing::UnitTest::GetInstance()->listeners().Append(new ClassStateReset);
    return RUN_ALL_TESTS();
}
