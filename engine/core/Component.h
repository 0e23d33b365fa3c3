#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Node;

// What a component is, as bits a class sets for itself (its COMPONENT_KIND): walks over every
// node of a scene (the pointer's raycast each frame) and GetComponent read them instead of
// asking each component for its type, which a dynamic_cast across libraries does by comparing
// type names.
namespace ComponentKind {
constexpr uint32_t GRAPHIC = 1u << 0;
constexpr uint32_t CANVAS = 1u << 1;
constexpr uint32_t CANVAS_GROUP = 1u << 2;
constexpr uint32_t MASK = 1u << 3;
constexpr uint32_t RECT_TRANSFORM = 1u << 4;
}  // namespace ComponentKind

// Anything attached to a node: the base of behaviours and of passive parts such as a UI rect.
class Component {
  public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& node() const { return *owner; }
    // Expires the moment this component is destroyed (Ref and tween kill-with-target use it).
    std::weak_ptr<void> LifeToken() const { return life; }
    bool IsDestroyRequested() const { return destroyRequested; }
    // Its ComponentKind bits.
    uint32_t kinds() const { return kindBits; }

    // This node or one of its ancestors got a new parent.
    virtual void OnTransformParentChanged() {}
    // A child of this node was added, removed or moved to another sibling index.
    virtual void OnTransformChildrenChanged() {}

  protected:
    Component() = default;
    explicit Component(uint32_t kinds) : kindBits(kinds) {}

  private:
    friend class Node;
    friend class Scene;

    // Lifecycle plumbing that behaviours fill in.
    virtual void Attached() {}
    virtual void ActiveInHierarchyChanged() {}
    virtual void TearDown() {}

    Node* owner = nullptr;
    std::shared_ptr<char> life = std::make_shared<char>();
    bool destroyRequested = false;
    uint32_t kindBits = 0;
};

}  // namespace engine
