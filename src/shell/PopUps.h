#pragma once

#include "engine/core/Scene.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Every pop-up of the game by name: its template and how it opens (the analytics event sent,
// the canvas order it raises the interface to). A pop-up registers beside its template,
//     const bool registered = PopUps::Register(
//         "playerStatsPopUp", StatsPopUpTemplate, {"PlayerStatsPopupOpened", PopUps::RAISED});
// the main scene's list of pop-ups names it, and `PopUps::Open("playerStatsPopUp")` opens it.
// The template builds the card (BuildPopUpCard) under the parent the holder gives it; the
// registration also lists it for the screens' check.
class PopUps {
  public:
    // The interface canvas's order while a raised pop-up is open: above the game.
    static constexpr int RAISED = 100;

    struct Opening {
        Opening(std::string event = {}, std::optional<int> canvasOrder = {},
                std::string replaces = {}, bool keptOpen = false)
            : event(std::move(event)),
              canvasOrder(canvasOrder),
              replaces(std::move(replaces)),
              keptOpen(keptOpen) {}

        std::string event;               // none: nothing is sent
        std::optional<int> canvasOrder;  // none: the order stays as it is
        std::string replaces;            // a pop-up hidden first
        // Shown again every frame until it was seen shown once (the game over, which nothing
        // may hide by accident).
        bool keptOpen;
    };
    struct Entry {
        engine::Template<> build;
        Opening opening;
    };

    template <class T>
    static bool Register(std::string name, engine::Template<T> build, Opening opening) {
        Add(name, engine::Template<>([build](engine::Node& parent) -> engine::Node& {
                return NodeOf(build(parent));
            }),
            std::move(opening));
        return true;
    }
    // The registration, or null.
    static const Entry* Find(std::string_view name);
    static std::vector<std::string> Names();

    // Opens the named pop-up of the scene's holder (`UIManager::popUps`).
    static void Open(std::string_view name);

  private:
    static void Add(const std::string& name, engine::Template<> build, Opening opening);
    static engine::Node& NodeOf(engine::Node& node) { return node; }
    template <class T>
    static engine::Node& NodeOf(T& behaviour) {
        return behaviour.node();
    }
};

}  // namespace zorvane
