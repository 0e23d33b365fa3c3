/*
 * Builds tweens over a node's position, rotation and scale. The getters and setters hold plain
 * references into the node, so each tween is given the node's life token, which expires with it
 * and is also what KillTweens matches on. Axis tweens, world moves and shakes also carry a
 * property key: the address of the transform vector they write, plus channel bits for its axes.
 */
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
    // The address tells the parts of one node apart, and the channels tell the axes within a part.
    return tween.SetTarget(node.LifeToken()).SetProperty(&part, channels);
}

// One axis of a local transform part.
Tween LocalAxis(Node& node, Vector3& part, Axis axis, float end, float duration) {
    // Reads and writes a single component, so the other axes remain free for other tweens.
    return Tied(Tween::To<float>([&part, axis] { return part.*axis; },
                                 [&part, axis](float v) { part.*axis = v; }, end, duration),
                node, part, Channel(axis));
}

// One axis of the world position.
Tween WorldAxis(Node& node, Axis axis, float end, float duration) {
    return Tied(Tween::To<float>([&node, axis] { return node.position().*axis; },
                                 [&node, axis](float v) {
                                     // The world position is read afresh on each write, so the
                                     // other two axes keep whatever values they have by then.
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

Tween TweenMove(Node& node, Vector3 world, float duration) {
    return Tied(Tween::To<Vector3>([&node] { return node.position(); },
                                   [&node](Vector3 v) { node.SetPosition(v); }, world, duration),
                node, node.localPosition, TweenProperty::AllChannels);
}

Tween TweenMoveX(Node& node, float worldX, float duration) {
    return WorldAxis(node, &Vector3::x, worldX, duration);
}

Tween TweenMoveY(Node& node, float worldY, float duration) {
    return WorldAxis(node, &Vector3::y, worldY, duration);
}

Tween TweenLocalMove(Node& node, Vector3 local, float duration) {
    return Tween::ToField(node.localPosition, local, duration, node.LifeToken());
}

Tween TweenLocalMoveX(Node& node, float x, float duration) {
    return LocalAxis(node, node.localPosition, &Vector3::x, x, duration);
}

Tween TweenLocalMoveY(Node& node, float y, float duration) {
    return LocalAxis(node, node.localPosition, &Vector3::y, y, duration);
}

Tween TweenScale(Node& node, Vector3 scale, float duration) {
    return Tween::ToField(node.localScale, scale, duration, node.LifeToken());
}

Tween TweenScale(Node& node, float uniformScale, float duration) {
    return TweenScale(node, Vector3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween TweenScaleX(Node& node, float x, float duration) {
    return LocalAxis(node, node.localScale, &Vector3::x, x, duration);
}

Tween TweenScaleY(Node& node, float y, float duration) {
    return LocalAxis(node, node.localScale, &Vector3::y, y, duration);
}

Tween TweenLocalRotate(Node& node, Vector3 eulerDegrees, float duration) {
    // The angles go in as a plain vector, with no choice of the shorter way round: 350 to 10 is a
    // change of -340, not 20.
    return Tween::ToField(node.localEulerAngles, eulerDegrees, duration, node.LifeToken());
}

Tween TweenShakePosition(Node& node, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    // Shakes in x and y; z gets no strength, so depth is left out.
    return Shake(node, node.localPosition, duration, {strength, strength, 0}, vibrato, randomness,
                 fadeOut);
}

Tween TweenShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    // Strength is in degrees and goes to z alone, a turn within the xy plane.
    return Shake(node, node.localEulerAngles, duration, {0, 0, strength}, vibrato, randomness,
                 fadeOut);
}

Tween TweenShakeScale(Node& node, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(node, node.localScale, duration, {strength, strength, strength}, vibrato,
                 randomness, fadeOut);
}

size_t KillTweens(Node& node, bool complete) {
    // Matches this node's own token. Children have tokens of their own, so their tweens go on.
    return TweenEngine::KillTweensOf(node.LifeToken(), complete);
}

}  // namespace engine
