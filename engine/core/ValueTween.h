/*
 * Tweens a single value through a pair of functions. TweenCore calls Begin once to fix the two
 * ends, then Render for each move, which blends them by the eased fraction and hands the result to
 * the setter. Both do nothing to the target once it is gone or another tween has taken the
 * property over.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/TweenCore.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

// A value moved from its start (read when the tween starts) to an end through getter/setter.
template <TweenValue T>
class ValueTween final : public TweenCore {
  public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : getter(std::move(getter)), setter(std::move(setter)), end(end), duration(duration) {}

    double LoopDuration() const override { return duration; }

  private:
    void Begin() override {
        // Without a readable start value, `from` keeps its default.
        if (CanWrite() && getter) {
            from = getter();
        }
        // A relative tween from 3 with end 5 goes to 8.
        to = relative ? from + end : end;
    }

    void Render(double loopTime, int64_t loop, bool) override {
        if (!CanWrite() || !setter) {
            return;
        }
        T start = from;
        T stop = to;
        if (loopType == LoopType::Incremental) {
            // Each loop shifts both ends by the whole distance: from 0 to 10, loop 2 runs from 20
            // to 30.
            start = from + (to - from) * static_cast<float>(loop);
            stop = start + (to - from);
        }
        const float e = Fraction(loopTime, loop);
        // The lerp form gives the end values exactly at e = 0 and e = 1.
        T value = start * (1 - e) + stop * e;
        setter(snapping ? Snap(value) : value);
    }

    static T Snap(T value) {
        if constexpr (std::same_as<T, float>) {
            return std::round(value);
        } else if constexpr (std::same_as<T, Vector2>) {
            return {std::round(value.x), std::round(value.y)};
        } else if constexpr (std::same_as<T, Vector3>) {
            return {std::round(value.x), std::round(value.y), std::round(value.z)};
        } else {
            // Colours pass through unrounded, even with snapping on.
            return value;
        }
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T end;
    double duration;
    T from{};
    T to{};
};

}  // namespace engine
