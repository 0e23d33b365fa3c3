#pragma once

#include "engine/core/ShakeTween.h"
#include "engine/core/TimelineHandle.h"
#include "engine/core/ValueTween.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// A handle to one tween: a float, Vector2, Vector3 or Color moved through a getter and a setter.
//   Tween::To(getter, setter, end, 0.5f).SetEase(Ease::InOutCubic).OnComplete(done);
// The tween runs from the next TweenEngine::Update; the start value is read when it starts
// (after its delay). Out-quad easing unless set otherwise.
class Tween : public TimelineHandle<Tween> {
  public:
    // An empty handle: every call is a no-op.
    Tween() = default;

    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Start(
            std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }

    // A tween of a field of `target`, keyed to the field: the one-line form for a property that
    // is a plain member (rect.anchoredPosition, image.color).
    template <TweenValue T>
    static Tween ToField(T& field, std::type_identity_t<T> end, float duration,
                         std::weak_ptr<void> target) {
        return To<T>([&field] { return field; }, [&field](T v) { field = v; }, end, duration)
            .SetTarget(std::move(target))
            .SetProperty(&field);
    }

    // A shake around the value at its start, ending there (see ShakeTween). Linear unless set.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);

    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Written values are rounded to whole units.
    Tween& SetSnapping(bool snapping = true);

  private:
    explicit Tween(std::weak_ptr<TweenCore> core) : TimelineHandle(std::move(core)) {}
    static Tween Start(std::shared_ptr<TweenCore> core);
};

}  // namespace engine
