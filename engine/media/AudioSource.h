#pragma once

#include "engine/core/Behaviour.h"
#include "engine/media/AudioPlayer.h"

namespace engine {

// A sound source on a node. Disabling or destroying it stops what it plays.
class AudioSource : public Behaviour, public AudioPlayer {
  public:
    void OnDisable() override { Stop(); }
};

}  // namespace engine
