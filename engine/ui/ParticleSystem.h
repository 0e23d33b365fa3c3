#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ParticleEmitter.h"

namespace engine {

// A particle effect on a node: emits from the node's position, advances with game time and
// draws its particles as round dots tinted by `color`, or as streaks (rounded rectangles along
// x, `stretch` times as long as they are tall).
class ParticleSystem : public Graphic {
  public:
    ParticleEmitter emitter;
    bool playOnAwake = true;
    float stretch = 1;

    ParticleSettings& main() { return emitter.settings; }
    void Play() { emitter.Play(); }
    void Stop(bool clear = false) { emitter.Stop(clear); }
    void Clear() { emitter.Clear(); }
    void Emit(int count);
    void Simulate(float seconds);
    bool IsAlive() const { return emitter.IsAlive(); }
    bool isPlaying() const { return emitter.IsPlaying(); }
    size_t particleCount() const { return emitter.Particles().size(); }

    void Awake() override;
    void Update() override;

  protected:
    void Emit(DrawContext& context, const Affine2D& toScreen, DrawOrder order) override;

  private:
    Vector2 Origin() const;
};

}  // namespace engine
