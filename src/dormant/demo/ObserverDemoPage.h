#pragma once

namespace engine {
class Node;
class UiBuilder;
}  // namespace engine

namespace zorvane {

// The observer demo on a page: the "World" object with the message manager, the left window's
// two send buttons and the right window's running log.
class ObserverDemoPage {
  public:
    static void Build(engine::UiBuilder& ui, engine::Node& page);
};

}  // namespace zorvane
