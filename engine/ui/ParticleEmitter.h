#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {

struct FloatRange {
    float min = 1;
    float max = 1;
    float Pick() const;
};

// A start colour picked at random between two colours.
struct ColorRange {
    Color a = Color::White();
    Color b = Color::White();
    bool either = false;  // one of the two at random rather than a blend between them
    Color Pick() const;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

struct ParticleSettings {
    float duration = 5;  // one cycle of emission
    bool looping = true;
    FloatRange startLifetime{5, 5};
    FloatRange startSpeed{5, 5};
    FloatRange startSize{1, 1};
    ColorRange startColor;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float shapeRadius = 0;        // start points within this circle around the emitter
    float directionDegrees = 90;  // centre of the emission cone (90: up)
    float spreadDegrees = 360;    // width of the cone
    Vector2 gravity;              // units per second²
    float endSizeFactor = 1;      // size at the end of a particle's life, times its start size
    bool fadeOut = true;          // alpha falls to 0 over a particle's life
};

struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Color startColor;

    float Progress() const { return lifetime > 0 ? age / lifetime : 1; }
};

// The simulation of a particle system, in world space: particles stay where they were emitted
// when the emitter moves. Draws come from engine::Random's decoration stream, so a seed repeats a
// run.
class ParticleEmitter {
  public:
    ParticleSettings settings;

    void Play();
    // Room for the particles one cycle keeps alive at once, so emitting allocates nothing.
    void Reserve();
    // Stops emitting; living particles run out their lives (with `clear`, they go at once).
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    void Emit(int count, Vector2 origin);
    // Advances by `dt` seconds with the emitter at `origin`.
    void Update(float dt, Vector2 origin);
    // Runs `seconds` ahead in steps (a background that starts full).
    void Simulate(float seconds, Vector2 origin);

    bool IsPlaying() const { return emitting; }
    // Emitting, or any particle still alive.
    bool IsAlive() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }
    float Size(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

  private:
    void EmitDue(float from, float to, float dt, Vector2 origin);

    std::vector<Particle> particles;
    bool emitting = false;
    float cycleTime = 0;
    float rateCarry = 0;
};

}  // namespace engine
