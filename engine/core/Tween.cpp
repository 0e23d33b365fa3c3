/*
 * Creates shake tweens and adds the settings that plain tweens have beyond the shared handle. Both
 * setters go through Setting, so they do nothing once the tween has started or died.
 */
#include "engine/core/Tween.h"

#include <utility>

namespace engine {

Tween Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Start(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration,
                                              strength, vibrato, randomness, fadeOut));
}

Tween& Tween::SetRelative(bool relative) {
    return Setting([&](TweenCore& core) { core.relative = relative; });
}

Tween& Tween::SetSnapping(bool snapping) {
    return Setting([&](TweenCore& core) { core.snapping = snapping; });
}

Tween Tween::Start(std::shared_ptr<TweenCore> core) {
    // The handle keeps a weak reference, so it must be made before `core` is moved into the
    // engine.
    Tween handle(core);
    TweenEngine::Add(std::move(core));
    return handle;
}

}  // namespace engine
