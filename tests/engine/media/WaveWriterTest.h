#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace zvtest {

// Sound cases: OpenAL reads its configuration once per process, so each case runs its body in
// a fresh child process, where it can point OpenAL at its WAV writer (or at no device at all).
class WaveWriterTest : public testing::Test {
  protected:
    void SetUp() override;

    // Runs body in a child process; the text it returns, when not empty, is the failure.
    static void InChild(const std::function<std::string()>& body);
    // Makes OpenAL write everything it plays into file (finished when the device closes).
    static void UseWaveWriter(const std::filesystem::path& folder,
                              const std::filesystem::path& file);

    struct SoxStat {
        double roughFrequency = -1;
        double maximumAmplitude = -1;
    };
    // sox's statistics of the sounding part of a file (leading and trailing silence cut off).
    static SoxStat Stat(const std::filesystem::path& file);
    static void Wait(double seconds);
};

}  // namespace zvtest
