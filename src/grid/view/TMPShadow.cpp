/*
 * Keeps two texts in step by writing each string and alpha change to both, and runs the timed
 * fades as routines that advance once per frame. Two separate alphas are involved: the plain fade
 * changes the texts' own colour, while the corner operations and the diagonal fade change the
 * gradients. Undoing one therefore does not undo the other: after a diagonal fade the corners stay
 * at 0 until they are set again.
 */
#include "src/grid/view/TMPShadow.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace zorvane {

using engine::Color;
using engine::Text;

namespace {

// Returns a reference into the text's gradient, so an assignment to the result changes the text
// itself.
Color& CornerOf(Text& text, TMPShadow::Corner corner) {
    engine::CornerColors& g = text.colorGradient;
    switch (corner) {
        case TMPShadow::Corner::TOP_LEFT:
            return g.topLeft;
        case TMPShadow::Corner::TOP_RIGHT:
            return g.topRight;
        case TMPShadow::Corner::BOTTOM_LEFT:
            return g.bottomLeft;
        case TMPShadow::Corner::BOTTOM_RIGHT:
            break;
    }
    return g.bottomRight;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void TMPShadow::SetText(const std::string& text) {
    mainText->text = text;
    shadowText->text = text;
}

void TMPShadow::SetMainTextColors(Color topColor, Color bottomColor) {
    mainText->colorGradient = engine::CornerColors::Vertical(topColor, bottomColor);
}

void TMPShadow::SetAlpha(Corner corner, float alpha) {
    CornerOf(*mainText, corner).a = alpha;
    CornerOf(*shadowText, corner).a = alpha;
}

void TMPShadow::SetAlpha(engine::Vector2 v, float alpha) {
    // The four weights add up to 4 and each runs from 0 to 2 while v stays within 0 to 1. For v =
    // (1, 1) and alpha 0.5 the top right gets 1, the bottom left 0 and the other two 0.5. Nothing
    // is clamped here.
    SetAlpha(Corner::TOP_LEFT, (v.y + 1 - v.x) * alpha);
    SetAlpha(Corner::TOP_RIGHT, (v.x + v.y) * alpha);
    SetAlpha(Corner::BOTTOM_LEFT, (2 - v.x - v.y) * alpha);
    SetAlpha(Corner::BOTTOM_RIGHT, (v.x + 1 - v.y) * alpha);
}

void TMPShadow::SetAlpha(float alpha) {
    mainText->color.a = alpha;
    shadowText->color.a = alpha;
}

void TMPShadow::StopParticles() {
    if (particleSystem) {
        particleSystem->Stop();
    }
}

void TMPShadow::Fade(float time) {
    StopParticles();
    StartRoutine([this, time]() -> engine::Routine {
        for (float t = 0; t < time; t += engine::Time::deltaTime) {
            SetAlpha(1 - t / time);
            co_await engine::NextFrame();
        }
        // The loop ends before it ever draws t = time, so the last step to 0 is made here. With a
        // time of 0 the loop is skipped, nothing is divided and the texts vanish at once.
        SetAlpha(0.0f);
        co_await engine::NextFrame();
    });
}

void TMPShadow::DiagonalFade(float time) {
    StopParticles();
    StartRoutine([this, time]() -> engine::Routine {
        const float third = time / 3;
        for (float t = 0; t < time; t += engine::Time::deltaTime) {
            if (t < third) {
                SetAlpha(Corner::TOP_LEFT, 1 - Clamp01(t / third));
            } else if (t < 2 * third) {
                // Frame times seldom land exactly on the end of a stage, so each stage first
                // zeroes the corners of the one before. With time = 3 and t = 1.5, the top left is
                // 0, the two middle corners are at 0.5 and the bottom right is untouched.
                SetAlpha(Corner::TOP_LEFT, 0);
                SetAlpha(Corner::BOTTOM_LEFT, 1 - Clamp01(t / third - 1));
                SetAlpha(Corner::TOP_RIGHT, 1 - Clamp01(t / third - 1));
            } else {
                SetAlpha(Corner::BOTTOM_LEFT, 0);
                SetAlpha(Corner::TOP_RIGHT, 0);
                SetAlpha(Corner::BOTTOM_RIGHT, 1 - Clamp01(t / third - 2));
            }
            co_await engine::NextFrame();
        }
        SetAlpha(Corner::BOTTOM_RIGHT, 0);
        co_await engine::NextFrame();
    });
}

}  // namespace zorvane
