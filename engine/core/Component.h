#pragma once

#include <memory>

namespace engine {

class Node;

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

    // This node or one of its ancestors got a new parent.
    virtual void OnTransformParentChanged() {}
    // A child of this node was added, removed or moved to another sibling index.
    virtual void OnTransformChildrenChanged() {}

  protected:
    Component() = default;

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
};

}  // namespace engine
