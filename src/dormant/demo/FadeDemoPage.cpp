/*
 * Builds the fade demo's page and wires its parts to one CameraCensorship. The volumes report the
 * pointer to it, two buttons choose its fade type and a third asks for a fade. The overlay box is
 * created first, because volumes and buttons need the component, and is moved to the front once
 * they exist.
 */
#include "src/dormant/demo/FadeDemoPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/dormant/demo/CameraCensorship.h"
#include "src/dormant/demo/FadeVolume.h"

namespace zorvane {

namespace {

struct VolumeLook {
    const char* name;
    const char* material;
    engine::Vector2 at;
    engine::Vector2 size;
    engine::Color color;
};

}  // namespace

void FadeDemoPage::Build(engine::UiBuilder& ui, engine::Node& page) {
    using namespace engine;
    const Theme& theme = ui.theme();
    auto overlayBox = ui.Box(page, "Overlay");
    CameraCensorship& censorship = overlayBox.Add<CameraCensorship>();

    // The first two volumes are 520 square and 260 apart on both axes, so they share a 260 by 260
    // square where the pointer is inside both. The third has a material name without the
    // Pixelation prefix, so entering it starts no fade.
    const VolumeLook volumes[] = {
        {"VolumeA", "Pixelation_Fader", {-130, 150}, {520, 520}, {0.35f, 0.65f, 0.95f, 0.8f}},
        {"VolumeB", "Pixelation_Fader", {130, -110}, {520, 520}, {0.95f, 0.6f, 0.3f, 0.8f}},
        {"Plain", "Standard", {0, -480}, {700, 160}, {0.5f, 0.8f, 0.5f, 0.8f}}};
    for (const VolumeLook& look : volumes) {
        auto area =
            ui.Panel(page, look.name, {look.color, theme.radii.large}).At(look.at, look.size);
        ui.Label(area, "Name", UiText::Verbatim(std::string(look.name) + "\n" + look.material),
                 theme.body.Coloured(theme.colors.onAccent).Centred())
            .Size(look.size);
        FadeVolume& volume = area.Add<FadeVolume>();
        volume.materialName = look.material;
        volume.area = *area;
        volume.censorship = censorship;
    }
    auto black =
        ui.Button(page, "Black", UiText::Verbatim("Black fade")).At({-300, 520}, {280, 110});
    // Only sets the type; the next fade to start reads it.
    black->onClick.Add([&censorship] { censorship.fadeType = CameraCensorship::FADE_TYPE::BLACK; });
    auto mosaic =
        ui.Button(page, "Mosaic", UiText::Verbatim("Mosaic fade")).At({0, 520}, {280, 110});
    mosaic->onClick.Add(
        [&censorship] { censorship.fadeType = CameraCensorship::FADE_TYPE::MOSAIC; });
    auto once = ui.Button(page, "Fade", UiText::Verbatim("Fade")).At({300, 520}, {280, 110});
    // Raises a flag that the component's Update clears before fading, so several clicks before
    // that Update give one fade.
    once->onClick.Add([&censorship] { censorship.test = true; });

    // Over everything on the page, letting the pointer through.
    overlayBox.node().SetAsLastSibling();
    auto dark = ui.Panel(overlayBox, "Black", {Color{0, 0, 0, 0}}).Stretch();
    // Without this the stretched panel could take the clicks meant for the buttons beneath it.
    dark->raycastTarget = false;
    // Stays hidden until the first fade enables it through Show.
    dark->SetEnabled(false);
    censorship.blackOverlay = *dark;
    MosaicOverlay& tiles = ui.Box(overlayBox, "Mosaic").Stretch().Add<MosaicOverlay>();
    tiles.raycastTarget = false;
    tiles.SetEnabled(false);
    censorship.mosaicOverlay = tiles;
    overlayBox.Stretch();
}

}  // namespace zorvane
