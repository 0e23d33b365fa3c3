#pragma once

#include "engine/core/DelayedCalls.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Scene;

// A template ("prefab"): builds a subtree under the given parent and returns what drives it:
// the top node (`Template<>`), or the behaviour on the top node (`Template<SettingsPopup>`), so
// the caller gets the screen's own type without a cast.
template <class T = Node>
using Template = std::function<T&(Node& parent)>;
// Fills a scene with its nodes.
using SceneBuild = std::function<void(Scene&)>;

// A scene load requested with Scene::LoadAsync; done once the new scene is built.
class SceneLoad {
  public:
    bool isDone() const { return done; }

  private:
    friend class Scene;
    bool done = false;
};

// The loaded scene: its root nodes, every behaviour, the routines and the delayed calls.
// One scene lives for the whole run; loading another destroys the roots not kept across loads
// and builds the new ones into the same scene.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene most recently created and still alive (for class-wide lookups).
    static Scene* Current();

    Node& CreateNode(std::string name = "Node");
    // The hidden node whose children are the roots: the parent to build a root under.
    Node& RootParent() { return *root; }
    std::vector<Node*> Roots() const;

    // Runs `build`, holding back every Awake until it returns; then Awake and OnEnable run for
    // the new behaviours, in creation order. Builds nest (a template built during a build).
    void Build(const SceneBuild& build);
    // Replaces the scene at the start of the next frame: the roots not kept across loads are
    // destroyed, then `build` runs. The returned load reads done from then on.
    std::shared_ptr<const SceneLoad> LoadAsync(SceneBuild build);

    // Finds. Without includeInactive only nodes active in the hierarchy count.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](Node& node) { return (found = node.GetComponent<T>()); });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        Visit(includeInactive, [&](Node& node) {
            for (size_t i = 0; i < node.componentCount(); ++i) {
                if (T* match = dynamic_cast<T*>(&node.GetComponentAt(i))) {
                    found.push_back(match);
                }
            }
            return false;
        });
        return found;
    }
    Node* FindWithTag(std::string_view tag) const;
    std::vector<Node*> FindNodesWithTag(std::string_view tag) const;
    // The first active node of that name.
    Node* Find(std::string_view name) const;

    RoutineScheduler& routines() { return routineScheduler; }
    DelayedCalls& delayedCalls() { return calls; }
    size_t behaviourCount() const;

    // Frame phases, in the order the frame loop calls them.
    void ApplyPendingLoad();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroys();
    void RunApplicationQuit();

    // Requests, taking effect in FlushDestroys.
    void RequestDestroy(Node& node);
    void RequestDestroy(Component& component);

  private:
    friend class Node;
    friend class Behaviour;
    friend Node& Instantiate(const Template<>& build, Node& parent, bool asFirstChild);

    class BuildScope;
    void Visit(bool includeInactive, const std::function<bool(Node&)>& visit) const;
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void QueueAwake(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    bool IsBuilding() const { return buildDepth > 0; }
    void EndBuild();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void CompactBehaviours();

    std::unique_ptr<Node> root;
    std::vector<Behaviour*> behaviours;  // creation order; null slots until compacted
    std::vector<Ref<Behaviour>> awakeQueue;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<Node>> nodesToDestroy;
    std::vector<Ref<Component>> componentsToDestroy;
    std::shared_ptr<SceneLoad> pendingLoad;
    SceneBuild pendingBuild;
    RoutineScheduler routineScheduler;
    DelayedCalls calls;
    int buildDepth = 0;
    bool behavioursHaveHoles = false;
};

// Builds the template under `parent` (as its first child when asked), with Awake held back until
// the whole subtree exists.
Node& Instantiate(const Template<>& build, Node& parent, bool asFirstChild = false);
// The same for a typed template: the behaviour it returns sits on the subtree's top node.
template <class T>
requires(!std::same_as<T, Node>) T& Instantiate(const Template<T>& build, Node& parent,
                                                bool asFirstChild = false) {
    T* made = nullptr;
    Instantiate(
        [&](Node& under) -> Node& {
            made = &build(under);
            return made->node();
        },
        parent, asFirstChild);
    return *made;
}

// Destruction takes effect at the end of the frame: OnDisable, then OnDestroy, then the object
// is gone and its Refs read as none. Null is ignored.
void Destroy(Node* node);
void Destroy(Component* component);
inline void Destroy(Node& node) {
    Destroy(&node);
}
inline void Destroy(Component& component) {
    Destroy(&component);
}

}  // namespace engine
