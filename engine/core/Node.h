#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A scene object: name, tag, active flag, a place in the tree, a transform and components.
// A node is owned by its parent; the scene owns the roots (children of a hidden scene node).
// Property-like accessors keep the engine's lower-case names (activeSelf, parent, childCount).
class Node {
  public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    std::string tag;

    // Transform, relative to the parent. Rotation is Euler degrees (Z, then X, then Y).
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::One();

    Scene& scene() const { return *owningScene; }

    // Active flag and the effective state through the parent chain.
    bool activeSelf() const { return active; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Tree. parent() is null for a root.
    Node* parent() const;
    void SetParent(Node* newParent, bool worldPositionStays = true);
    Node& CreateChild(std::string childName = "Node");
    size_t childCount() const { return children.size(); }
    Node& GetChild(size_t index) const { return *children.at(index); }
    // A descendant by a '/'-separated path of child names, or null.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Node& Root();
    // Keeps this node's root alive when another scene is loaded.
    void KeepAcrossLoads();
    bool IsKeptAcrossLoads() const { return keepAcrossLoads; }

    // World transform through the parent chain.
    Affine LocalToWorld() const;
    Vector3 position() const { return LocalToWorld().t; }
    void SetPosition(Vector3 world);
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components. AddComponent awakes a behaviour at once when the node is active, except while
    // a scene or template is being built: then every Awake runs when the build returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    template <class T>
    T* GetComponent() const {
        if (!MayHave<T>()) {
            return nullptr;
        }
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found, false, true);
        return found;
    }
    // This node first, then its descendants depth first; inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) {
            return nullptr;
        }
        if (T* match = GetComponent<T>()) {
            return match;
        }
        for (const auto& child : children) {
            if (T* match = child->GetComponentInChildren<T>(includeInactive)) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive, false);
        return found;
    }
    // This node first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Node* node = this; node; node = node->parent()) {
            if (includeInactive || node->activeInHierarchy) {
                if (T* match = node->GetComponent<T>()) {
                    return match;
                }
            }
        }
        return nullptr;
    }
    size_t componentCount() const { return components.size(); }
    // The ComponentKind bits of its components together.
    uint32_t componentKinds() const { return kinds; }
    Component& GetComponentAt(size_t index) const { return *components.at(index); }

    // Expires the moment this node is destroyed.
    std::weak_ptr<void> LifeToken() const { return life; }
    bool IsDestroyRequested() const { return destroyRequested; }

  private:
    friend class Scene;

    Node(Scene& scene, Node* parent, std::string name);

    void Attach(std::unique_ptr<Component> component);
    // False when no component can be a T: a class with a COMPONENT_KIND is known by its bit.
    template <class T>
    bool MayHave() const {
        if constexpr (requires { T::COMPONENT_KIND; }) {
            return (kinds & T::COMPONENT_KIND) != 0;
        }
        return true;
    }
    void RefreshKinds();
    void RefreshActive();
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive, bool selfOnly) const {
        if (!includeInactive && !activeInHierarchy) {
            return;
        }
        for (const auto& component : MayHave<T>() ? components : NONE) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        if (!selfOnly) {
            for (const auto& child : children) {
                child->Collect(found, includeInactive, false);
            }
        }
    }

    Scene* owningScene;
    Node* parentNode;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<char> life = std::make_shared<char>();
    bool active = true;
    bool activeInHierarchy = true;
    uint32_t kinds = 0;
    static inline const std::vector<std::unique_ptr<Component>> NONE;
    bool keepAcrossLoads = false;
    bool destroyRequested = false;
};

}  // namespace engine
