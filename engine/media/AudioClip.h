#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as 16-bit PCM, mono or stereo. Copies share the samples. A default
// clip is empty (no sound), as an unset clip of a scene is.
class AudioClip {
  public:
    AudioClip() = default;

    // A RIFF/WAVE file of 16-bit PCM with one or two channels; none (and a log line) otherwise.
    static std::optional<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name);
    static std::optional<AudioClip> LoadWav(const std::filesystem::path& file);
    // Interleaved samples; channels is 1 or 2.
    static AudioClip FromSamples(std::vector<std::int16_t> samples, int channels, int frequency,
                                 std::string name);

    explicit operator bool() const { return data != nullptr; }
    const std::string& Name() const;
    int Channels() const;
    int Frequency() const;
    // Sample frames (one sample per channel each).
    size_t FrameCount() const;
    // Seconds at pitch 1.
    double Length() const;
    std::span<const std::int16_t> Samples() const;

  private:
    struct Data {
        std::string name;
        int channels = 1;
        int frequency = 44100;
        std::vector<std::int16_t> samples;
    };
    friend class AudioDevice;  // keys its sound buffers on the shared samples

    std::shared_ptr<const Data> data;
};

}  // namespace engine
