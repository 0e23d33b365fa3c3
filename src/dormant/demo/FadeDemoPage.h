#pragma once

namespace engine {
class Node;
class UiBuilder;
}  // namespace engine

namespace zorvane {

// The fade demo on a page: three volumes for the pointer (two overlapping pixelation ones and
// one of another material), buttons for the black or the mosaic fade and a fade by hand, and
// the overlay over the page.
class FadeDemoPage {
  public:
    static void Build(engine::UiBuilder& ui, engine::Node& page);
};

}  // namespace zorvane
