#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Wired.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

#include <string>

namespace zorvane {

// A text with a shadow copy behind it, kept in step: both show the same string, both fade as
// one. Each has a four-corner colour gradient, which the corner operations and the diagonal wipe
// change in both.
class TMPShadow : public engine::Behaviour, public engine::Wiring {
  public:
    enum class Corner { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

    engine::Wired<engine::Text> mainText{this, "mainText"};
    engine::Wired<engine::Text> shadowText{this, "shadowText"};
    // Stopped when a fade begins; may be absent.
    engine::Ref<engine::ParticleSystem> particleSystem;

    void SetText(const std::string& text);
    // The main text runs from `topColor` at the top to `bottomColor` at the bottom.
    void SetMainTextColors(engine::Color topColor, engine::Color bottomColor);
    void SetAlpha(Corner corner, float alpha);
    // Every corner at once, most opaque on the side `v` points to (x right, y up); (0.5, 0.5)
    // gives every corner `alpha`.
    void SetAlpha(engine::Vector2 v, float alpha);
    // The alpha of both texts' own colour; the gradients stay.
    void SetAlpha(float alpha);
    // Both fade out over `time` seconds of game time, as a whole or corner by corner from the
    // top left to the bottom right.
    void Fade(float time);
    void DiagonalFade(float time);

  private:
    void StopParticles();
};

}  // namespace zorvane
