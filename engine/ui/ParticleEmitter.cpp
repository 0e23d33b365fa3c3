/*
 * Simulates particles step by step: Update ages and moves the live ones, drops the expired, then
 * spawns what is due. EmitDue turns a span of the cycle into bursts and a steady flow, and Emit
 * makes the particles from random picks. cycleTime and rateCarry keep the place between calls and
 * are reset when Play starts a stopped emitter. Stop ends the spawning, while live particles go on
 * ageing in Update unless cleared.
 */
#include "engine/ui/ParticleEmitter.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float FloatRange::Pick() const {
    return min == max ? min : Random::Decoration().Range(min, max);
}

Color ColorRange::Pick() const {
    if (a == b) {
        return a;
    }
    const float t = Random::Decoration().Value();
    return either ? (t < 0.5f ? a : b) : Color::Lerp(a, b, t);
}

void ParticleEmitter::Play() {
    if (!emitting) {
        emitting = true;
        cycleTime = 0;
        rateCarry = 0;
    }
}

void ParticleEmitter::Reserve() {
    float count = settings.rateOverTime * std::max(settings.startLifetime.max, settings.duration);
    for (const ParticleBurst& burst : settings.bursts) {
        count += static_cast<float>(burst.count);
    }
    particles.reserve(static_cast<size_t>(
        std::clamp(static_cast<int>(std::ceil(count)), 0, settings.maxParticles)));
}

void ParticleEmitter::Stop(bool clear) {
    emitting = false;
    if (clear) {
        Clear();
    }
}

void ParticleEmitter::Emit(int count, Vector2 origin) {
    constexpr float k = std::numbers::pi_v<float> / 180;
    // Particles over the maximum are dropped, not put off to a later frame.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
        Particle p;
        float angle =
            (settings.directionDegrees +
             Random::Decoration().Range(-settings.spreadDegrees / 2, settings.spreadDegrees / 2)) *
            k;
        Vector2 direction{std::cos(angle), std::sin(angle)};
        // The square root spreads particles evenly over the area; a plain random radius would
        // crowd the centre.
        float r = settings.shapeRadius > 0
                      ? settings.shapeRadius * std::sqrt(Random::Decoration().Value())
                      : 0;
        p.position = origin + direction * r;
        p.velocity = direction * settings.startSpeed.Pick();
        p.lifetime = settings.startLifetime.Pick();
        p.startSize = settings.startSize.Pick();
        p.startColor = settings.startColor.Pick();
        particles.push_back(p);
    }
}

void ParticleEmitter::EmitDue(float from, float to, float dt, Vector2 origin) {
    for (const ParticleBurst& burst : settings.bursts) {
        // The span is half-open, so a burst on the border of two steps fires once.
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count, origin);
        }
    }
    // The fraction is carried: a rate of 10 with dt 0.25 gives 2.5, so 2 now with 0.5 left over,
    // then 3 the next time.
    rateCarry += settings.rateOverTime * dt;
    int whole = static_cast<int>(rateCarry);
    rateCarry -= static_cast<float>(whole);
    Emit(whole, origin);
}

void ParticleEmitter::Update(float dt, Vector2 origin) {
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting || dt <= 0) {
        return;
    }
    float from = cycleTime;
    float to = cycleTime + dt;
    if (to < settings.duration) {
        EmitDue(from, to, dt, origin);
        cycleTime = to;
        return;
    }
    // The step reaches the cycle's end: with duration 1, from 0.9 and dt 0.25, 0.1 s is emitted
    // here and a looping emitter goes on at 0.15.
    EmitDue(from, settings.duration, settings.duration - from, origin);
    if (!settings.looping) {
        emitting = false;
        return;
    }
    // The floor keeps fmod from a zero divisor, which would give NaN.
    cycleTime = std::fmod(to - settings.duration, std::max(settings.duration, 1e-3f));
    EmitDue(0, cycleTime, cycleTime, origin);
}

void ParticleEmitter::Simulate(float seconds, Vector2 origin) {
    constexpr float step = 1.0f / 30;
    for (float t = 0; t < seconds; t += step) {
        Update(std::min(step, seconds - t), origin);
    }
}

// Start size 10 and factor 0.5 give 7.5 halfway through the lifetime.
float ParticleEmitter::Size(const Particle& p) const {
    return p.startSize * (1 + (settings.endSizeFactor - 1) * std::clamp(p.Progress(), 0.0f, 1.0f));
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    Color c = p.startColor;
    if (settings.fadeOut) {
        c.a *= 1 - std::clamp(p.Progress(), 0.0f, 1.0f);
    }
    return c;
}

}  // namespace engine
