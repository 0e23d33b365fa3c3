/*
 * Turns RIFF/WAVE bytes or ready samples into a clip that shares one immutable block of 16-bit
 * PCM. LoadWav reads a file into memory and hands it to FromWav, which walks the chunks, takes the
 * format from one and the samples from a later one, and ends in FromSamples. The accessors check
 * for that block first, so a default clip answers with zeros and empty values.
 */
#include "engine/media/AudioClip.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

struct Reader {
    std::span<const std::uint8_t> bytes;

    // Compares by subtraction, because at + count could wrap round for a huge count; the first
    // test keeps bytes.size() - at from going below zero.
    bool Has(size_t at, size_t count) const {
        return at <= bytes.size() && count <= bytes.size() - at;
    }
    // Little-endian and unchecked: the caller must know that both bytes exist. Bytes 0x44 0xAC
    // give 0xAC44, or 44100.
    std::uint16_t U16(size_t at) const { return std::uint16_t(bytes[at] | bytes[at + 1] << 8); }
    std::uint32_t U32(size_t at) const {
        return std::uint32_t(U16(at)) | std::uint32_t(U16(at + 2)) << 16;
    }
    bool Tag(size_t at, const char* tag) const {
        return Has(at, 4) && std::equal(tag, tag + 4, bytes.begin() + at);
    }
};

struct Format {
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

// The fmt chunk, when it describes something we play: 16-bit integer PCM, mono or stereo.
std::optional<Format> ReadFormat(const Reader& wav, size_t at, size_t size) {
    // size is already clamped to the file, so past this test the 16 bytes read below are known to
    // exist.
    if (size < 16) {
        return std::nullopt;
    }
    std::uint16_t tag = wav.U16(at);
    if (tag == kFormatExtensible && size >= 26) {
        tag = wav.U16(at + 24);  // first two bytes of the sub-format identifier
    }
    // A frequency above the int range turns negative here and is refused below.
    Format format{wav.U16(at + 2), int(wav.U32(at + 4)), wav.U16(at + 14)};
    if (tag != kFormatPcm || format.bits != 16 || format.channels < 1 || format.channels > 2 ||
        format.frequency <= 0) {
        return std::nullopt;
    }
    return format;
}

}  // namespace

std::optional<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string name) {
    const Reader wav{bytes};
    if (!wav.Tag(0, "RIFF") || !wav.Tag(8, "WAVE")) {
        LOG_WARNING(AudioClip, "{}: not a WAVE file", name);
        return std::nullopt;
    }
    std::optional<Format> format;
    for (size_t at = 12; wav.Has(at, 8);) {
        const size_t body = at + 8;
        // A chunk may claim more than the file holds (a writer that never finished): clamp it.
        const size_t size = std::min<size_t>(wav.U32(at + 4), bytes.size() - body);
        if (wav.Tag(at, "fmt ")) {
            format = ReadFormat(wav, body, size);
            if (!format) {
                LOG_WARNING(AudioClip, "{}: only 16-bit PCM with one or two channels is played",
                            name);
                return std::nullopt;
            }
        } else if (wav.Tag(at, "data") && format) {
            // Whole frames are kept and a ragged tail dropped: 10 bytes of stereo at 4 a frame
            // give 2 frames, so 4 samples.
            const size_t frame = 2 * size_t(format->channels);
            std::vector<std::int16_t> samples((size / frame) * size_t(format->channels));
            for (size_t i = 0; i < samples.size(); ++i) {
                samples[i] = std::int16_t(wav.U16(body + 2 * i));
            }
            return FromSamples(std::move(samples), format->channels, format->frequency,
                               std::move(name));
        }
        // May land one past the end after a clamped odd chunk; Has then ends the loop.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    LOG_WARNING(AudioClip, "{}: no sound data", name);
    return std::nullopt;
}

std::optional<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LOG_WARNING(AudioClip, "cannot open {}", file.string());
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return FromWav(bytes, file.stem().string());
}

AudioClip AudioClip::FromSamples(std::vector<std::int16_t> samples, int channels, int frequency,
                                 std::string name) {
    AudioClip clip;
    clip.data = std::make_shared<const Data>(
        Data{std::move(name), channels, frequency, std::move(samples)});
    return clip;
}

// The static string gives the returned reference something lasting to point to when there is no
// data.
const std::string& AudioClip::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

int AudioClip::Channels() const {
    return data ? data->channels : 0;
}
int AudioClip::Frequency() const {
    return data ? data->frequency : 0;
}

size_t AudioClip::FrameCount() const {
    return data ? data->samples.size() / size_t(data->channels) : 0;
}

double AudioClip::Length() const {
    return data ? double(FrameCount()) / data->frequency : 0.0;
}

std::span<const std::int16_t> AudioClip::Samples() const {
    return data ? std::span<const std::int16_t>(data->samples) : std::span<const std::int16_t>();
}

}  // namespace engine
