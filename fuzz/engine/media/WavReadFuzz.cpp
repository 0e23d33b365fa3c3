#include "engine/media/AudioClip.h"

#include <cstdlib>

// Any bytes either fail or give whole frames of one or two channels, no more than the file held.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<engine::AudioClip> clip = engine::AudioClip::FromWav({data, size}, "fuzz");
    if (!clip) {
        return 0;
    }
    const size_t samples = clip->Samples().size();
    if ((clip->Channels() != 1 && clip->Channels() != 2) ||
        samples % size_t(clip->Channels()) != 0 || samples * 2 > size) {
        std::abort();
    }
    return 0;
}
