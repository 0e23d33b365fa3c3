#pragma once

#include "engine/core/Scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every screen template of the program by name, so one check can build them all and find what a
// template left wrong: references unset, labels without a text key. A screen registers beside its
// template, at static initialisation:
//     const bool registered = engine::TemplateRegistry::Register("settings", SettingsTemplate);
// (The check's program links the screens' libraries whole, so no registration is dropped.)
class TemplateRegistry {
  public:
    template <class T>
    static bool Register(std::string name, Template<T> build) {
        Add(std::move(name),
            [build = std::move(build)](Node& parent) -> Node& { return NodeOf(build(parent)); });
        return true;
    }
    static std::vector<std::string> Names();
    // The registered template, or null.
    static const Template<>* Find(std::string_view name);

    // Whether the program's interface texts hold a key.
    using KnownKey = std::function<bool(std::string_view key)>;
    // Builds the template on a fresh canvas of `scene`, then removes it again. One line per
    // fault: each Wired reference of a behaviour in the built subtree that reads as none once
    // the template returns ("settings: Canvas/Settings volume"); each label, shown or not, with
    // words but neither a text key nor the verbatim mark, or with a key the texts lack; or the
    // build throwing. The Awakes run only when there is no fault.
    static std::vector<std::string> Check(Scene& scene, std::string_view name,
                                          const Template<>& build, const KnownKey& isKnown);
    // Check for every registered template, in name order.
    static std::vector<std::string> CheckAll(Scene& scene, const KnownKey& isKnown);

  private:
    static void Add(std::string name, Template<> build);
    static Node& NodeOf(Node& node) { return node; }
    template <class T>
    static Node& NodeOf(T& behaviour) {
        return behaviour.node();
    }
};

}  // namespace engine
