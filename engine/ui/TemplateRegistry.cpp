/*
 * Holds screen templates in one map and test-builds them to list their faults. Check builds a
 * template under a temporary canvas inside the scene's Build, scans the result for unset
 * references and unkeyed labels, and leaves the canvas active only if both scans find nothing.
 * CheckAll does this for each entry and joins the lists.
 */
#include "engine/ui/TemplateRegistry.h"

#include "engine/core/Wiring.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

// Built at first use, so registrations from any translation unit's static initialisation land.
std::map<std::string, Template<>, std::less<>>& Entries() {
    // The transparent std::less<> lets Find search with a string_view without making a string. The
    // map's order gives Names and CheckAll their name order.
    static std::map<std::string, Template<>, std::less<>> entries;
    return entries;
}

std::string PathOf(const Node& node) {
    std::string path = node.name;
    for (const Node* up = node.parent(); up; up = up->parent()) {
        path = up->name + "/" + path;
    }
    return path;
}

// Appends to `faults` rather than replacing it. The key is taken from the label's node name, so
// renaming a node can bring a fault here.
void UnkeyedIn(std::string_view name, const Node& top, const TemplateRegistry::KnownKey& isKnown,
               std::vector<std::string>& faults) {
    for (const Text* label : top.GetComponentsInChildren<Text>(true)) {
        if (label->isVerbatim || label->text.empty()) {
            continue;
        }
        const std::string_view key = UiText::KeyOf(label->node().name);
        if (key.empty()) {
            faults.push_back(fmt::format("{}: {} says \"{}\" without a text key", name,
                                         PathOf(label->node()), label->text));
        } else if (!isKnown(key)) {
            faults.push_back(fmt::format("{}: {} has the text key \"{}\", which the texts lack",
                                         name, PathOf(label->node()), key));
        }
    }
}

std::vector<std::string> UnsetIn(std::string_view name, const Node& top) {
    std::vector<std::string> faults;
    // Visits every component, since Wiring is reached by a cast from Component; those that are not
    // Wiring are passed over.
    for (Component* component : top.GetComponentsInChildren<Component>(true)) {
        if (auto* wiring = dynamic_cast<const Wiring*>(component)) {
            for (const std::string& field : wiring->UnsetReferences()) {
                faults.push_back(fmt::format("{}: {} {}", name, PathOf(component->node()), field));
            }
        }
    }
    return faults;
}

}  // namespace

void TemplateRegistry::Add(std::string name, Template<> build) {
    // `name` is copied, not moved, because the message below still needs it. Thrown during static
    // initialisation, this ends the program at startup.
    if (!Entries().emplace(name, std::move(build)).second) {
        throw std::logic_error("template registered twice: " + name);
    }
}

std::vector<std::string> TemplateRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Entries()) {
        names.push_back(entry.first);
    }
    return names;
}

// The pointer stays valid when more templates are added, as a std::map does not move its entries.
const Template<>* TemplateRegistry::Find(std::string_view name) {
    const auto found = Entries().find(name);
    return found == Entries().end() ? nullptr : &found->second;
}

std::vector<std::string> TemplateRegistry::Check(Scene& scene, std::string_view name,
                                                 const Template<>& build, const KnownKey& isKnown) {
    std::vector<std::string> faults;
    Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    // Looked at before the Awakes, which may use the references: a faulty screen is switched
    // off so none of them runs.
    scene.Build([&](Scene&) {
        try {
            const Node& top = Instantiate(build, canvas);
            // This assigns and the next call appends, so swapping the two would lose the label
            // faults.
            faults = UnsetIn(name, top);
            UnkeyedIn(name, top, isKnown, faults);
        } catch (const std::exception& e) {
            // A throwing build becomes a fault, so the canvas is switched off below and CheckAll
            // goes on to the next template.
            faults.push_back(fmt::format("{}: the build failed: {}", name, e.what()));
        }
        canvas.SetActive(faults.empty());
    });
    Destroy(canvas);
    // Finishes the removal before returning, so the next template checked does not share the scene
    // with this canvas.
    scene.FlushDestroys();
    return faults;
}

std::vector<std::string> TemplateRegistry::CheckAll(Scene& scene, const KnownKey& isKnown) {
    std::vector<std::string> faults;
    for (const auto& [name, build] : Entries()) {
        auto found = Check(scene, name, build, isKnown);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

}  // namespace engine
