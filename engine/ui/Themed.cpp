/*
 * Remembers which shade a graphic was given and the colour that came of it, so that a later
 * palette can recolour it. Painting records both in a component on the graphic's node; restyling
 * compares the graphic with the recorded colour first, and a difference means other code has
 * recoloured it.
 */
#include "engine/ui/Themed.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Theme.h"

namespace engine {

namespace {

bool SameHue(Color a, Color b) {
    // Exact comparison works because `applied` is a copy of the colour written; alpha is left out,
    // since fades change it.
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

void Themed::Paint(Graphic& graphic, const Shade& shade) {
    Paint(graphic, shade, Theme::Current().colors);
}

void Themed::Paint(Graphic& graphic, const Shade& shade, const Palette& palette) {
    graphic.color = palette.Of(shade);
    Themed* themed = graphic.node().GetComponent<Themed>();
    // A fixed colour needs no record. If one exists it must still be overwritten, or the next
    // theme would bring the old tone back.
    if (!shade.tone && !themed) {
        return;
    }
    if (!themed) {
        themed = &graphic.node().AddComponent<Themed>();
    }
    themed->shade = shade;
    themed->applied = graphic.color;
}

void Themed::RestyleAll(Scene& scene, const Palette& palette) {
    for (Themed* themed : scene.FindObjectsOfType<Themed>(true)) {
        themed->Restyle(palette);
    }
}

void Themed::Restyle(const Palette& palette) {
    Graphic* graphic = node().GetComponent<Graphic>();
    if (!graphic || !shade.tone || !SameHue(graphic->color, applied)) {
        return;
    }
    const Color next = palette.Of(shade);
    graphic->color = {next.r, next.g, next.b, graphic->color.a};
    // Without this the next switch would take the new colour for one set by the screen.
    applied = graphic->color;
}

}  // namespace engine
