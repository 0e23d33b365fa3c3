/*
 * Runs a black or mosaic fade as a routine, one step a frame. Trigger calls and the test flag both
 * end in Fade, which picks a toggle by fadeType; the toggle starts FadeSteps, which writes each
 * value to an overlay through Show. Both toggles flip the same fadeToggle, so the direction
 * alternates whichever kind is chosen.
 */
#include "src/dormant/demo/CameraCensorship.h"

#include "src/dormant/demo/FadeVolume.h"

#include <algorithm>

namespace zorvane {

namespace {
bool IsPixelation(const FadeVolume& volume) {
    return volume.materialName.rfind("Pixelation", 0) == 0;
}
}  // namespace

void CameraCensorship::Fade() {
    if (fadeType == FADE_TYPE::BLACK) {
        FadeBlackToggle();
    } else {
        FadeMosaicToggle();
    }
}

void CameraCensorship::FadeBlackToggle() {
    FadeBlack(fadeToggle);
    fadeToggle = !fadeToggle;
}

void CameraCensorship::FadeMosaicToggle() {
    FadeMosaic(fadeToggle);
    fadeToggle = !fadeToggle;
}

void CameraCensorship::FadeBlack(bool isFadeOut) {
    StartRoutine(FadeSteps(isFadeOut, true));
}

void CameraCensorship::FadeMosaic(bool isFadeOut) {
    StartRoutine(FadeSteps(isFadeOut, false));
}

void CameraCensorship::Show(bool black, float value, bool enabled) {
    if (black && blackOverlay) {
        blackOverlay->color = {0, 0, 0, value};
        blackOverlay->SetEnabled(enabled);
    } else if (!black && mosaicOverlay) {
        mosaicOverlay->cellSize = value;
        mosaicOverlay->SetEnabled(enabled);
    }
}

// With timeToFade at 5, a black fade out shows 0, 0.2, 0.4, 0.6 and 0.8, then 1 after the last
// wait. At zero frames the loop and its division are skipped and the end value is set at once.
engine::Routine CameraCensorship::FadeSteps(bool isFadeOut, bool black) {
    const float full = black ? 1.0f : finalCellSize;
    const float none = black ? 0.0f : startCellSize;
    const float from = isFadeOut ? none : full;
    const float to = isFadeOut ? full : none;
    Show(black, from, true);
    for (int i = 0; i < timeToFade; ++i) {
        const float t =
            std::clamp(static_cast<float>(i) / static_cast<float>(timeToFade), 0.0f, 1.0f);
        Show(black, from + (to - from) * t, true);
        co_await engine::NextFrame();
    }
    // A fade back in ends with the overlay disabled, a fade out leaves it enabled.
    Show(black, to, isFadeOut);
}

void CameraCensorship::Update() {
    if (test) {
        test = false;
        Fade();
    }
}

void CameraCensorship::OnTriggerEnter(FadeVolume& volume) {
    if (!IsPixelation(volume)) {
        return;
    }
    remembered[&volume] = volume.cellSize;
    // Tests the count before the increment, so entering a second volume while inside the first
    // starts no new fade.
    if (volumesInside++ == 0) {
        Fade();
    }
}

void CameraCensorship::OnTriggerExit(FadeVolume& volume) {
    // An exit with nothing counted is ignored, which keeps the count from going negative.
    if (!IsPixelation(volume) || volumesInside == 0) {
        return;
    }
    if (--volumesInside == 0) {
        Fade();
    }
    const auto value = remembered.find(&volume);
    if (value != remembered.end()) {
        volume.cellSize = value->second;
        remembered.erase(value);
    }
}

}  // namespace zorvane
