/*
 * Builds a node with two particle systems and carries it from first burst to its own removal. The
 * template fills the particle list, ActivateExplosion plays the systems and raises the flag, and
 * Update then polls them until none is alive.
 */
#include "src/grid/view/FreeFloatingExplosion.h"

#include "engine/core/Node.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/TemplateRegistry.h"

#include <algorithm>

namespace zorvane {

void FreeFloatingExplosion::ActivateExplosion() {
    for (const auto& particles : particleObjects) {
        if (particles) {
            particles->node().SetActive(true);
            particles->Play();
        }
    }
    isReadyToDestroy = true;
}

void FreeFloatingExplosion::Update() {
    // An idle explosion has no living particles, so without this test the check below would
    // destroy it before it was ever activated.
    if (!isReadyToDestroy) {
        return;
    }
    // An empty reference counts as dead, so an explosion that has lost its systems is removed too.
    const bool alive =
        std::any_of(particleObjects.begin(), particleObjects.end(),
                    [](const auto& particles) { return particles && particles->IsAlive(); });
    if (!alive) {
        engine::Destroy(node());
    }
}

const engine::Template<FreeFloatingExplosion> FreeFloatingExplosionTemplate =
    [](engine::Node& parent) -> FreeFloatingExplosion& {
    engine::Node& root = parent.CreateChild("FreeFloatingExplosion");
    FreeFloatingExplosion& explosion = root.AddComponent<FreeFloatingExplosion>();
    struct Burst {
        const char* name;
        int count;
        float lifetime, speed, size, endSize;
        engine::Color a, b;
    };
    const Burst bursts[] = {
        {"Sparks", 24, 0.45f, 6, 0.22f, 0.2f, {1, 0.9f, 0.3f, 1}, {1, 0.45f, 0.05f, 1}},
        {"Smoke",
         10,
         0.8f,
         1.6f,
         0.7f,
         1.8f,
         {0.95f, 0.9f, 0.85f, 0.7f},
         {0.7f, 0.65f, 0.6f, 0.6f}},
    };
    for (const Burst& b : bursts) {
        engine::Node& node = root.CreateChild(b.name);
        engine::ParticleSystem& particles = node.AddComponent<engine::ParticleSystem>();
        particles.playOnAwake = false;
        engine::ParticleSettings& main = particles.main();
        main.duration = 0.1f;
        main.looping = false;
        main.rateOverTime = 0;
        main.bursts = {{0, b.count}};
        // Lifetimes run from 70% of the listed value up to all of it: 0.315 to 0.45 s for the
        // sparks, 0.56 to 0.8 s for the smoke.
        main.startLifetime = {b.lifetime * 0.7f, b.lifetime};
        main.startSpeed = {b.speed * 0.5f, b.speed};
        main.startSize = {b.size * 0.7f, b.size};
        // The factor is 0.2 for the sparks, which shrink, and 1.8 for the smoke, which spreads.
        main.endSizeFactor = b.endSize;
        main.startColor = {b.a, b.b};
        main.shapeRadius = 0.3f;
        particles.sortingLayer = engine::SortingLayer::ValueOf("UI");
        particles.sortingOrder = 8;
        explosion.particleObjects.emplace_back(particles);
    }
    return explosion;
};

namespace {
const bool registered =
    engine::TemplateRegistry::Register("free explosion", FreeFloatingExplosionTemplate);
}

}  // namespace zorvane
