#include "engine/ui/ParticleSystem.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

Vector2 ParticleSystem::Origin() const {
    return node().position().XY();
}

// Awake comes after a template has set the emitter up.
void ParticleSystem::Awake() {
    emitter.Reserve();
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    emitter.Update(Time::deltaTime, Origin());
}

void ParticleSystem::Emit(int count) {
    emitter.Emit(count, Origin());
}

void ParticleSystem::Simulate(float seconds) {
    emitter.Simulate(seconds, Origin());
}

void ParticleSystem::Emit(DrawContext& context, const Affine2D&, DrawOrder order) {
    // Particles live in world (or canvas) space: only the flip to drawing space applies.
    Affine2D toScreen = context.worldToScreen * Affine2D::Scale(1, -1);
    for (const Particle& p : emitter.Particles()) {
        float s = emitter.Size(p);
        ShapeCommand dot;
        dot.transform = toScreen;
        dot.rect = {p.position.x - s * stretch / 2, -p.position.y - s / 2, s * stretch, s};
        Color c = emitter.ColorOf(p) * DrawColor();
        c.a *= context.alpha;
        dot.colors = CornerColors::Uniform(c);
        dot.radius = s / 2;
        context.list.Add(std::move(dot), order);
    }
}

}  // namespace engine
