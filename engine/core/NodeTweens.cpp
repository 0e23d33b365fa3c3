#include "engine/core/NodeTweens.h"

#include "engine/core/TweenEngine.h"

namespace engine {
namespace {

using Axis = float Vector3::*;

uint32_t Channel(Axis axis) {
    return axis == &Vector3::x ? TweenProperty::X
                               : (axis == &Vector3::y ? TweenProperty::Y : TweenProperty::Z);
}

Tween Tied(Tween tween, Node& node, const Vector3& part, uint32_t channels) {
    return tween.SetTarget(node.LifeToken()).SetProperty(&part, channels);
}

// One axis of a local transform part.
Tween LocalAxis(Node& node, Vector3& part, Axis axis, float end, float duration) {
    return Tied(Tween::To<float>([&part, axis] { return part.*axis; },
                                 [&part, axis](float v) { part.*axis = v; }, end, duration),
                node, part, Channel(axis));
}

// One axis of the world position.
Tween WorldAxis(Node& node, Axis axis, float end, float duration) {
    return Tied(Tween::To<float>([&node, axis] { return node.position().*axis; },
                                 [&node, axis](float v) {
                                     Vector3 world = node.position();
                                     world.*axis = v;
                                     node.SetPosition(world);
                                 },
                                 end, duration),
                node, node.localPosition, Channel(axis));
}

Tween Shake(Node& node, Vector3& part, float duration, Vector3 strength, int vibrato,
            float randomness, bool fadeOut) {
    return Tied(Tween::Shake([&part] { return part; }, [&part](Vector3 v) { part = v; }, duration,
                             strength, vibrato, randomness, fadeOut),
                node, part, TweenProperty::AllChannels);
}

}  // namespace

Tween DOMove(Node& node, Vector3 world, float duration) {
    return Tied(Tween::To<Vector3>([&node] { return node.position(); },
                                   [&node](Vector3 v) { node.SetPosition(v); }, world, duration),
                node, node.localPosition, TweenProperty::AllChannels);
}

Tween DOMoveX(Node& node, float worldX, float duration) {
    return WorldAxis(node, &Vector3::x, worldX, duration);
}

Tween DOMoveY(Node& node, float worldY, float duration) {
    return WorldAxis(node, &Vector3::y, worldY, duration);
}

Tween DOLocalMove(Node& node, Vector3 local, float duration) {
    return Tween::ToField(node.localPosition, local, duration, node.LifeToken());
}

Tween DOLocalMoveX(Node& node, float x, float duration) {
    return LocalAxis(node, node.localPosition, &Vector3::x, x, duration);
}

Tween DOLocalMoveY(Node& node, float y, float duration) {
    return LocalAxis(node, node.localPosition, &Vector3::y, y, duration);
}

Tween DOScale(Node& node, Vector3 scale, float duration) {
    return Tween::ToField(node.localScale, scale, duration, node.LifeToken());
}

Tween DOScale(Node& node, float uniformScale, float duration) {
    return DOScale(node, Vector3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween DOScaleX(Node& node, float x, float duration) {
    return LocalAxis(node, node.localScale, &Vector3::x, x, duration);
}

Tween DOScaleY(Node& node, float y, float duration) {
    return LocalAxis(node, node.localScale, &Vector3::y, y, duration);
}

Tween DOLocalRotate(Node& node, Vector3 eulerDegrees, float duration) {
    return Tween::ToField(node.localEulerAngles, eulerDegrees, duration, node.LifeToken());
}

Tween DOShakePosition(Node& node, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(node, node.localPosition, duration, {strength, strength, 0}, vibrato, randomness,
                 fadeOut);
}

Tween DOShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(node, node.localEulerAngles, duration, {0, 0, strength}, vibrato, randomness,
                 fadeOut);
}

Tween DOShakeScale(Node& node, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
    return Shake(node, node.localScale, duration, {strength, strength, strength}, vibrato,
                 randomness, fadeOut);
}

size_t DOKill(Node& node, bool complete) {
    return TweenEngine::KillTweensOf(node.LifeToken(), complete);
}

}  // namespace engine
