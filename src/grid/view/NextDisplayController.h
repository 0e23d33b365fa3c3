#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "src/language/Kanji.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class AnimationStates;
class ParticleSystem;
class Text;
}  // namespace engine

namespace zorvane {

// The preview of the next blocks: three slots always hold the next three literals of the queue;
// single mode shows slot 0 with 1 and 2 folded behind it, triple mode stands all three in a
// column. A slot whose block will come as a power-up flashes and sparkles.
class NextDisplayController : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr size_t SLOTS = 3;

    std::array<engine::Ref<engine::Text>, SLOTS> nextDisplayText;
    std::array<engine::Ref<engine::Node>, SLOTS> nextDisplayTransform;
    engine::Wired<engine::ParticleSystem> particleTransitionEffect{this,
                                                                   "particleTransitionEffect"};
    std::array<engine::Ref<engine::ParticleSystem>, SLOTS> sparkles;
    std::array<engine::Ref<engine::AnimationStates>, SLOTS> anims;
    float singleNextScale = 1;
    float tripleNextScale = 0.88f;
    float deltaY = -0.98f;
    float time = 0.75f;
    float singleY = 14.5f;
    float tripleY = 14.462f;

    void Start() override;

    void SetNextDisplays(const std::vector<Kanji>& listOfKanji);
    void SetPowerup(int index, bool isOn);
    void TurnOffPowerups(int startIndex);
    bool IsInSingleMode() const;
    bool IsInTripleMode() const { return isInTripleMode; }
    void TransformFromSingleToTriple();
    void TransformFromTripleToSingle();

  private:
    // The slot's unfold or fold once slot 2 has made its first move; an older change's does
    // nothing once a newer change has begun.
    void SecondStage(uint64_t change, bool toTriple);
    void BeginChange(bool toTriple);

    engine::Color origColor = engine::Color::White();
    bool isInTripleMode = false;
    uint64_t changeCount = 0;
};

// The display with its three slots, in single mode; the flashing state is "Flash".
extern const engine::Template<NextDisplayController> NextDisplayTemplate;

}  // namespace zorvane
