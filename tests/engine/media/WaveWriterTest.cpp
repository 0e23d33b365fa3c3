#include "tests/engine/media/WaveWriterTest.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

namespace zvtest {

void WaveWriterTest::SetUp() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

void WaveWriterTest::InChild(const std::function<std::string()>& body) {
    EXPECT_EXIT(
        {
            const std::string failure = body();
            std::fputs(failure.c_str(), stderr);
            std::exit(failure.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

void WaveWriterTest::UseWaveWriter(const std::filesystem::path& folder,
                                   const std::filesystem::path& file) {
    const std::filesystem::path conf = folder / "alsoft.conf";
    std::ofstream(conf) << "[general]\nchannels = mono\nfrequency = 44100\nsample-type = int16\n"
                        << "[wave]\nfile = " << file.string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

WaveWriterTest::SoxStat WaveWriterTest::Stat(const std::filesystem::path& file) {
    const std::string command =
        "sox '" + file.string() +
        "' -n silence 1 0.01 1% reverse silence 1 0.01 1% reverse stat 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) {
            output += buffer;
        }
        pclose(pipe);
    }
    auto field = [&](const char* name) {
        std::smatch match;
        const std::regex pattern(std::string(name) + R"(:\s*([-0-9.]+))");
        return std::regex_search(output, match, pattern) ? std::stod(match[1]) : -1.0;
    };
    return {field("Rough\\s+frequency"), field("Maximum amplitude")};
}

void WaveWriterTest::Wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace zvtest
