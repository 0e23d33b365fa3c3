/*
 * Owns a tree of nodes under a hidden root and drives the lifecycle of their behaviours. Awake is
 * queued while a build is open and runs when the outermost one closes; Start has its own queue,
 * emptied by RunStarts. Behaviours are also kept in a flat list that the passes walk by index, so
 * removal leaves a null slot until CompactBehaviours closes the gaps. Destroy requests wait as
 * weak Refs for FlushDestroys. That call and ApplyPendingLoad both compact the list, so they have
 * to run between passes, not inside one.
 */
#include "engine/core/Scene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Scene* current = nullptr;

}  // namespace

// Holds Awake back while a build runs.
class Scene::BuildScope {
  public:
    // Scopes nest: an Instantiate inside a Build takes the depth from 1 to 2 and back, and the
    // queued Awakes run only when it reaches 0. The destructor closes the scope even when the
    // build throws.
    explicit BuildScope(Scene& scene) : scene(scene) { ++scene.buildDepth; }
    ~BuildScope() { scene.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

  private:
    Scene& scene;
};

Scene::Scene() : root(new Node(*this, nullptr, "<scene>")) {
    current = this;
}

Scene::~Scene() {
    // Torn down one by one while the scene's lists and root still exist, since teardown callbacks
    // may use them.
    for (Node* node : Roots()) {
        DestroyNow(*node);
    }
    root.reset();
    // A scene created later may have taken this place already; it must stay current.
    if (current == this) {
        current = nullptr;
    }
}

Scene* Scene::Current() {
    return current;
}

Node& Scene::CreateNode(std::string name) {
    return root->CreateChild(std::move(name));
}

// Returns a copy, so callers can destroy nodes while looping over the result.
std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> roots;
    for (const auto& child : root->children) {
        roots.push_back(child.get());
    }
    return roots;
}

void Scene::Build(const SceneBuild& build) {
    BuildScope scope(*this);
    build(*this);
}

std::shared_ptr<const SceneLoad> Scene::LoadAsync(SceneBuild build) {
    if (pendingLoad) {
        LOG_WARNING(Scene, "a scene load was already waiting; the newer one replaces it");
    }
    pendingLoad = std::make_shared<SceneLoad>();
    pendingBuild = std::move(build);
    return pendingLoad;
}

void Scene::ApplyPendingLoad() {
    if (!pendingLoad) {
        return;
    }
    // Both slots are emptied before any callback runs, so a LoadAsync called from a teardown or
    // from the build itself is kept for the next call.
    const std::shared_ptr<SceneLoad> load = std::exchange(pendingLoad, {});
    const SceneBuild build = std::exchange(pendingBuild, {});
    for (Node* node : Roots()) {
        // The flag is read on root nodes only; a flagged child still goes with its unflagged root.
        if (!node->keepAcrossLoads) {
            DestroyNow(*node);
        }
    }
    CompactBehaviours();
    Build(build);
    // Set after Build has closed its scope, so with no outer build open the new nodes' Awakes have
    // run. If the build throws, it stays false.
    load->done = true;
}

void Scene::EndBuild() {
    if (--buildDepth > 0) {
        return;
    }
    // Behaviours created by these Awake calls run theirs at once (no build is open any more).
    for (Ref<Behaviour>& ref : std::exchange(awakeQueue, {})) {
        // A behaviour destroyed since it was queued reads as none and is skipped.
        if (Behaviour* behaviour = ref.Get()) {
            behaviour->awakePending = false;
            behaviour->SyncLifecycle();
        }
    }
}

void Scene::QueueAwake(Behaviour& behaviour) {
    behaviour.awakePending = true;
    awakeQueue.emplace_back(behaviour);
}

void Scene::QueueStart(Behaviour& behaviour) {
    startQueue.emplace_back(behaviour);
}

void Scene::Register(Behaviour& behaviour) {
    behaviour.sceneSlot = behaviours.size();
    behaviours.push_back(&behaviour);
}

void Scene::Unregister(Behaviour& behaviour) {
    // An unregistered behaviour has slot SIZE_MAX and fails this test, so a second call does
    // nothing.
    if (behaviour.sceneSlot < behaviours.size()) {
        behaviours[behaviour.sceneSlot] = nullptr;
        behaviour.sceneSlot = SIZE_MAX;
        behavioursHaveHoles = true;
    }
}

void Scene::CompactBehaviours() {
    if (!behavioursHaveHoles) {
        return;
    }
    std::erase(behaviours, nullptr);
    // Unregister finds its entry by slot, so the slots must follow the move: in [A, null, C], C
    // goes from 2 to 1.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        behaviours[i]->sceneSlot = i;
    }
    behavioursHaveHoles = false;
}

size_t Scene::behaviourCount() const {
    return static_cast<size_t>(
        std::count_if(behaviours.begin(), behaviours.end(), [](auto* b) { return b != nullptr; }));
}

void Scene::RunStarts() {
    // A Start that enables more behaviours gets them started in the same pass.
    while (!startQueue.empty()) {
        // The queue is swapped out first, because a Start may append to it and that would
        // invalidate this loop.
        for (Ref<Behaviour>& ref : std::exchange(startQueue, {})) {
            if (Behaviour* behaviour = ref.Get()) {
                behaviour->RunStart();
            }
        }
    }
}

// Index loops over the count at the start of the pass: behaviours added meanwhile wait for
// their Start, and destroyed ones leave null slots until the end of the frame.
void Scene::RunUpdates() {
    for (size_t i = 0, n = behaviours.size(); i < n; ++i) {
        if (Behaviour* behaviour = behaviours[i]) {
            behaviour->RunUpdate();
        }
    }
}

void Scene::RunLateUpdates() {
    for (size_t i = 0, n = behaviours.size(); i < n; ++i) {
        if (Behaviour* behaviour = behaviours[i]) {
            behaviour->RunLateUpdate();
        }
    }
}

void Scene::RunApplicationQuit() {
    for (size_t i = 0, n = behaviours.size(); i < n; ++i) {
        if (Behaviour* behaviour = behaviours[i]) {
            behaviour->RunApplicationQuit();
        }
    }
}

void Scene::RequestDestroy(Node& node) {
    // The hidden root has no parent to be removed from, which DestroyNow relies on. A repeated
    // request is dropped.
    if (&node == root.get() || node.destroyRequested) {
        return;
    }
    node.destroyRequested = true;
    nodesToDestroy.emplace_back(node);
}

void Scene::RequestDestroy(Component& component) {
    if (component.destroyRequested) {
        return;
    }
    component.destroyRequested = true;
    componentsToDestroy.emplace_back(component);
}

void Scene::FlushDestroys() {
    // Destroys requested by OnDestroy callbacks take effect in the same flush.
    while (!componentsToDestroy.empty() || !nodesToDestroy.empty()) {
        // Both queues are swapped out so callbacks can add to them, and the outer loop picks the
        // additions up. Components go before nodes; whatever has already gone with its node or an
        // ancestor reads as none.
        for (Ref<Component>& ref : std::exchange(componentsToDestroy, {})) {
            if (Component* component = ref.Get()) {
                DestroyNow(*component);
            }
        }
        for (Ref<Node>& ref : std::exchange(nodesToDestroy, {})) {
            if (Node* node = ref.Get()) {
                DestroyNow(*node);
            }
        }
    }
    CompactBehaviours();
}

void Scene::DestroyNow(Component& component) {
    // Runs while the component is still in its node's list. The search comes afterwards because
    // callbacks may change that list.
    component.TearDown();
    auto& list = component.node().components;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list before it is freed, and kept alive to the end of this block
        // because the next lines still reach the node through it.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
        component.node().RefreshKinds();
    }
}

void Scene::DestroyNow(Node& node) {
    // Callbacks of the whole subtree run while every node of it still exists.
    std::vector<Node*> subtree{&node};
    // The vector grows while it is walked, hence the index. It lists parents before their
    // children, and marking each node makes later destroy requests for it do nothing.
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->destroyRequested = true;
        for (const auto& child : subtree[i]->children) {
            subtree.push_back(child.get());
        }
    }
    for (Node* member : subtree) {
        // The size is checked each round, so a component added by a teardown callback is torn down
        // too.
        for (size_t i = 0; i < member->components.size(); ++i) {
            member->components[i]->TearDown();
        }
    }
    Node* parent = node.parentNode;
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& child) { return child.get() == &node; });
    // The node leaves its parent's list before it is freed, and the parent is notified last, when
    // its children are final.
    std::unique_ptr<Node> doomed = std::move(*it);
    siblings.erase(it);
    doomed.reset();
    parent->NotifyChildrenChanged();
}

// Depth-first walk with its own stack: a parent comes before its children and siblings keep their
// order. Skipping an inactive node skips everything below it, and a visit that returns true ends
// the walk.
void Scene::Visit(bool includeInactive, const std::function<bool(Node&)>& visit) const {
    std::vector<Node*> stack;
    for (auto it = root->children.rbegin(); it != root->children.rend(); ++it) {
        stack.push_back(it->get());
    }
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (!includeInactive && !node->ActiveInHierarchy()) {
            continue;
        }
        if (visit(*node)) {
            return;
        }
        // Pushed in reverse because the last one in is the first out: for children A, B the stack
        // gets B, then A, and A is visited first.
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
}

Node* Scene::FindWithTag(std::string_view tag) const {
    Node* found = nullptr;
    // The single "=" is an assignment: it stores the match and yields true, which stops the walk
    // at the first one.
    Visit(false, [&](Node& node) { return node.tag == tag && (found = &node); });
    return found;
}

std::vector<Node*> Scene::FindNodesWithTag(std::string_view tag) const {
    std::vector<Node*> found;
    Visit(false, [&](Node& node) {
        if (node.tag == tag) {
            found.push_back(&node);
        }
        return false;
    });
    return found;
}

Node* Scene::Find(std::string_view name) const {
    Node* found = nullptr;
    Visit(false, [&](Node& node) { return node.name == name && (found = &node); });
    return found;
}

Node& Instantiate(const Template<>& build, Node& parent, bool asFirstChild) {
    // Keeps Awake back until the node has its final place among its siblings. Unless an outer
    // build is open, the Awakes have run by the time the caller gets the reference.
    Scene::BuildScope scope(parent.scene());
    Node& made = build(parent);
    if (asFirstChild) {
        made.SetAsFirstSibling();
    }
    return made;
}

// Only files a request: the node stays in the tree until FlushDestroys, and null is ignored.
void Destroy(Node* node) {
    if (node) {
        node->scene().RequestDestroy(*node);
    }
}

void Destroy(Component* component) {
    if (component) {
        component->node().scene().RequestDestroy(*component);
    }
}

}  // namespace engine
