#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/ParticleSystem.h"

#include <vector>

namespace zorvane {

// An explosion placed on its own at a cleared cell: once activated it plays its particle
// systems and removes itself when the last particle has died.
class FreeFloatingExplosion : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleObjects;
    bool isReadyToDestroy = false;

    void ActivateExplosion();
    void Update() override;
};

// A burst of sparks and a slower ring of smoke, idle (nothing drawn) until activated. Its
// systems stay active, so activating one changes no node and allocates nothing.
extern const engine::Template<FreeFloatingExplosion> FreeFloatingExplosionTemplate;

}  // namespace zorvane
