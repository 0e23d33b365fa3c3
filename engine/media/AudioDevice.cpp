/*
 * Plays clips as numbered voices over one process-wide State. Start opens the device on demand,
 * sweeps out what has finished, uploads the clip's samples unless a buffer for them exists, and
 * records a voice under a new id; Adjust, IsPlaying and Stop look that id up later. Without a
 * device or a free source the voice has source 0 and the clock decides when it ends.
 */
#include "engine/media/AudioDevice.h"

#include "engine/core/AppEvents.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Silent is remembered, so a failed device is not tried again until Close sets Closed.
enum class Status { Closed, Open, Silent };

struct Voice {
    ALuint source = 0;  // 0 for a silent voice
    AudioClip clip;     // keeps the samples (and so the buffer) alive while the voice lives
    bool loop = false;
    double end = 0;  // real seconds since start-up when a silent voice ends
};

struct Buffer {
    // Weak, so that the cache does not keep samples alive; Sweep deletes the buffer once they are
    // gone.
    std::weak_ptr<const void> samples;
    ALuint id = 0;
};

struct State {
    Status status = Status::Closed;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    float listenerGain = 1;
    bool quitHooked = false;
    // Raised before use, so the first id is 1 and 0 can mean no voice. Close leaves it alone, so
    // ids from before a reopening match nothing new.
    AudioDevice::VoiceId lastVoice = 0;
    // Few at a time and found by a scan; a vector keeps its room, so a sound started during
    // play allocates nothing once the first few have played.
    std::vector<std::pair<AudioDevice::VoiceId, Voice>> voices;
    std::unordered_map<const void*, Buffer> buffers;
};

// Never destroyed: sources and services torn down at exit (speech, scenes) still stop voices.
State& TheState() {
    static State& state = *new State;
    return state;
}

// Keeps the divisor in Start above zero: a pitch of 0 or below counts as 0.01.
float SafePitch(float pitch) {
    return std::max(pitch, 0.01f);
}

bool SourcePlaying(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool VoicePlaying(const Voice& voice) {
    if (voice.source != 0) {
        return SourcePlaying(voice.source);
    }
    return voice.loop || Time::realtimeSinceStartup < voice.end;
}

void Release(const Voice& voice) {
    if (voice.source != 0) {
        alDeleteSources(1, &voice.source);
    }
}

auto FindVoice(State& state, AudioDevice::VoiceId id) {
    return std::ranges::find(state.voices, id, &std::pair<AudioDevice::VoiceId, Voice>::first);
}

// Drops finished voices and the buffers of clips nobody holds any more.
void Sweep(State& state) {
    // Voices go first: each holds a clip, perhaps the last one on its samples, and OpenAL refuses
    // to delete a buffer that a source still uses.
    std::erase_if(state.voices, [](auto& entry) {
        if (VoicePlaying(entry.second)) {
            return false;
        }
        Release(entry.second);
        return true;
    });
    std::erase_if(state.buffers, [](auto& entry) {
        if (!entry.second.samples.expired()) {
            return false;
        }
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

void CloseContext(State& state) {
    if (state.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state.context);
        state.context = nullptr;
    }
    if (state.device) {
        alcCloseDevice(state.device);
        state.device = nullptr;
    }
}

void GoSilent(State& state, const char* why) {
    CloseContext(state);
    state.status = Status::Silent;
    LOG_WARNING(AudioDevice, "{}; sound is silent", why);
}

}  // namespace

bool AudioDevice::Open() {
    State& state = TheState();
    if (state.status != Status::Closed) {
        return state.status == Status::Open;
    }
    // Hooked once, since Open can run again after a Close and would add another handler.
    if (!state.quitHooked) {
        state.quitHooked = true;
        AppEvents::OnQuit.Add(&AudioDevice::Close);
    }
    state.device = alcOpenDevice(nullptr);
    if (!state.device) {
        GoSilent(state, "no sound device could be opened");
        return false;
    }
    state.context = alcCreateContext(state.device, nullptr);
    if (!state.context || !alcMakeContextCurrent(state.context)) {
        GoSilent(state, "the sound device gave no context");
        return false;
    }
    state.status = Status::Open;
    // A new context starts at full gain, so the remembered one is applied again.
    alListenerf(AL_GAIN, state.listenerGain);
    return true;
}

void AudioDevice::Close() {
    State& state = TheState();
    // Sources, then buffers, then the context: the deletions need a current context, and a buffer
    // in use cannot be deleted.
    for (auto& [id, voice] : state.voices) {
        Release(voice);
    }
    state.voices.clear();
    for (auto& [key, buffer] : state.buffers) {
        alDeleteBuffers(1, &buffer.id);
    }
    state.buffers.clear();
    CloseContext(state);
    state.status = Status::Closed;
}

bool AudioDevice::IsSilent() {
    return !Open();
}

AudioDevice::VoiceId AudioDevice::Start(const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip) {
        return 0;
    }
    State& state = TheState();
    const bool audible = Open();
    Sweep(state);
    // A 3 second clip at pitch 1.5 started at 10 ends at 12. The end is read just for voices
    // without a source.
    Voice voice{0, clip, settings.loop,
                Time::realtimeSinceStartup + clip.Length() / SafePitch(settings.pitch)};
    if (audible) {
        Buffer& buffer = state.buffers[clip.data.get()];
        // Id 0 marks an entry that the lookup has just created; clips sharing the same samples
        // reuse the buffer.
        if (buffer.id == 0) {
            buffer.samples = clip.data;
            alGenBuffers(1, &buffer.id);
            const std::span<const std::int16_t> samples = clip.Samples();
            alBufferData(buffer.id, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         samples.data(), ALsizei(samples.size_bytes()), clip.Frequency());
        }
        // Clears an older error, so that the check below speaks for alGenSources alone.
        alGetError();
        alGenSources(1, &voice.source);
        if (alGetError() != AL_NO_ERROR) {
            LOG_WARNING(AudioDevice, "no free voice for {}", clip.Name());
            // The voice goes on as a silent one and ends by the clock.
            voice.source = 0;
        } else {
            // With the default position at the origin, relative to the listener, the sound has no
            // distance or direction.
            alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcei(voice.source, AL_BUFFER, ALint(buffer.id));
            alSourcei(voice.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
            alSourcef(voice.source, AL_GAIN, settings.gain);
            alSourcef(voice.source, AL_PITCH, SafePitch(settings.pitch));
            alSourcePlay(voice.source);
        }
    }
    const VoiceId id = ++state.lastVoice;
    state.voices.emplace_back(id, std::move(voice));
    OnPlay(Playback{clip, settings});
    return id;
}

void AudioDevice::Adjust(VoiceId voice, float gain, float pitch) {
    State& state = TheState();
    auto found = FindVoice(state, voice);
    if (found != state.voices.end() && found->second.source != 0) {
        alSourcef(found->second.source, AL_GAIN, gain);
        alSourcef(found->second.source, AL_PITCH, SafePitch(pitch));
    }
}

bool AudioDevice::IsPlaying(VoiceId voice) {
    State& state = TheState();
    auto found = FindVoice(state, voice);
    // A finished voice may still be listed until the next Sweep, so its state is asked as well.
    return found != state.voices.end() && VoicePlaying(found->second);
}

void AudioDevice::Stop(VoiceId voice) {
    State& state = TheState();
    auto found = FindVoice(state, voice);
    if (found != state.voices.end()) {
        Release(found->second);
        state.voices.erase(found);
    }
}

void AudioDevice::SetListenerGain(float gain) {
    State& state = TheState();
    state.listenerGain = gain;
    if (state.status == Status::Open) {
        alListenerf(AL_GAIN, gain);
    }
}

void AudioDevice::ResetClassState() {
    Close();
    State& state = TheState();
    state.listenerGain = 1;
    state.quitHooked = false;
    OnPlay.Clear();
}

const bool resetRegistered = ClassState::Register("AudioDevice", &AudioDevice::ResetClassState);

}  // namespace engine
