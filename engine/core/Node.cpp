/*
 * Keeps the scene tree: parents own their children, and changes to the tree or to the active flags
 * are passed on to components through hooks. Each node caches its effective active state and the
 * kind bits of its components, so code that changes their inputs must refresh them. Top-level
 * nodes hang under a hidden scene node that parent() reports as null; transforms walk parent() and
 * so leave that node out, while ownership and active state use parentNode.
 */
#include "engine/core/Node.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Node::Node(Scene& scene, Node* parent, std::string name)
    : name(std::move(name)),
      owningScene(&scene),
      parentNode(parent),
      activeInHierarchy(!parent || parent->activeInHierarchy) {}

Node::~Node() {
    life.reset();  // Refs read as none before anything below goes
    // Descendants go before this node's own components.
    children.clear();
    components.clear();
}

void Node::SetActive(bool value) {
    if (active != value) {
        active = value;
        RefreshActive();
    }
}

void Node::RefreshActive() {
    // Every flag of the subtree first, so callbacks see a consistent tree.
    std::vector<Node*> changed;
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        // The parent was handled before its children were pushed, so its flag is already up to
        // date.
        const bool now = node->active && (!node->parentNode || node->parentNode->activeInHierarchy);
        if (now == node->activeInHierarchy) {
            // The subtree depends on this flag, so it needs no visit: a child switched off by its
            // own flag stays off when its parent is toggled.
            continue;
        }
        node->activeInHierarchy = now;
        changed.push_back(node);
        // Pushed in reverse, so the stack yields children in sibling order.
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    for (Node* node : changed) {
        // A callback may add components, which could reallocate the vector; those added meanwhile
        // are not called in this pass.
        std::vector<Component*> snapshot;
        for (const auto& component : node->components) {
            snapshot.push_back(component.get());
        }
        for (Component* component : snapshot) {
            component->ActiveInHierarchyChanged();
        }
    }
}

Node* Node::parent() const {
    return parentNode == owningScene->root.get() ? nullptr : parentNode;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    Node* target = newParent ? newParent : owningScene->root.get();
    if (!parentNode || target == parentNode) {
        return;
    }
    // IsChildOf counts the node itself, so this refuses a move under itself or a descendant, which
    // would cut a cycle loose from the tree.
    if (target->IsChildOf(*this) || &target->scene() != owningScene) {
        LOG_WARNING(Node, "cannot move {} under {}", name, target->name);
        return;
    }
    // Read while the old parent chain still applies. Rotation and scale keep their local values,
    // so they may change in world terms.
    const Vector3 world = position();
    Node* oldParent = parentNode;
    auto& siblings = oldParent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& child) { return child.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    target->children.push_back(std::move(self));
    parentNode = target;
    if (worldPositionStays) {
        SetPosition(world);
    }
    // These hooks run before RefreshActive, so they still see the active state from under the old
    // parent.
    NotifyParentChanged();
    oldParent->NotifyChildrenChanged();
    target->NotifyChildrenChanged();
    RefreshActive();
}

Node& Node::CreateChild(std::string childName) {
    children.push_back(std::unique_ptr<Node>(new Node(*owningScene, this, std::move(childName))));
    // Taken before the hooks, which may add further children; the node stays put when the vector
    // grows.
    Node& child = *children.back();
    NotifyChildrenChanged();
    return child;
}

// Takes the first child that matches each part and does not backtrack: with two children "a",
// "a/b" looks only in the first. An empty path gives this node.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Node* next = nullptr;
        for (const auto& child : node->children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<Node*>(node);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->parentNode) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

int Node::GetSiblingIndex() const {
    if (!parentNode) {
        return 0;
    }
    const auto& siblings = parentNode->children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parentNode) {
        return;
    }
    auto& siblings = parentNode->children;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int from = GetSiblingIndex();
    // Out-of-range indices go to the nearest end.
    const int to = std::clamp(index, 0, last);
    if (from == to) {
        return;
    }
    auto first = siblings.begin();
    if (from < to) {
        // Moving 0 to 2 turns A B C D into B C A D; the other branch, moving 3 to 1, gives A D B
        // C.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    parentNode->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    if (parentNode) {
        SetSiblingIndex(static_cast<int>(parentNode->children.size()) - 1);
    }
}

Node& Node::Root() {
    Node* node = this;
    while (Node* up = node->parent()) {
        node = up;
    }
    return *node;
}

void Node::KeepAcrossLoads() {
    Root().keepAcrossLoads = true;
}

Affine Node::LocalToWorld() const {
    const Affine local = Affine::FromTRS(localPosition, localEulerAngles, localScale);
    const Node* up = parent();
    return up ? up->LocalToWorld() * local : local;
}

void Node::SetPosition(Vector3 world) {
    const Node* up = parent();
    // Under an unrotated parent at x 10 with scale 2, world x 14 becomes local x 2.
    localPosition = up ? up->InverseTransformPoint(world) : world;
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    return LocalToWorld().Inverse().TransformPoint(world);
}

void Node::RefreshKinds() {
    // Rebuilt from scratch because components can share a bit. A bit missing here makes lookups of
    // that kind return nothing.
    kinds = 0;
    for (const auto& component : components) {
        kinds |= component->kinds();
    }
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& attached = *component;
    components.push_back(std::move(component));
    // Owner, list and kinds are set before Attached(), so code run from there can already find the
    // component.
    kinds |= attached.kinds();
    attached.Attached();
}

// Index loops: a hook may add components or children.
void Node::NotifyParentChanged() {
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->OnTransformParentChanged();
    }
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->NotifyParentChanged();
    }
}

void Node::NotifyChildrenChanged() {
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->OnTransformChildrenChanged();
    }
}

}  // namespace engine
