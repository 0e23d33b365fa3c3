#pragma once

namespace engine {

// The global loudness every sound passes through (0 to 1).
class AudioListener {
  public:
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace engine
