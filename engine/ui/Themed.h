#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Shade.h"

namespace engine {

class Graphic;
class Scene;
struct Palette;

// The shade the graphic on this node takes from the theme in force. A switch of theme gives the
// graphic its shade in the new palette, unless the screen's own code recoloured it since (a
// colour the screen set is the screen's to keep); the graphic's alpha is kept, so fades go on.
class Themed : public Component {
  public:
    // Gives `graphic` its shade in the current theme (or `palette`), and in every theme used
    // later.
    static void Paint(Graphic& graphic, const Shade& shade);
    static void Paint(Graphic& graphic, const Shade& shade, const Palette& palette);
    static void RestyleAll(Scene& scene, const Palette& palette);

  private:
    void Restyle(const Palette& palette);

    Shade shade;
    Color applied;
};

}  // namespace engine
