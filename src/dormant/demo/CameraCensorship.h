#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/dormant/demo/MosaicOverlay.h"

#include <map>

namespace zorvane {

class FadeVolume;

// A screen overlay that fades to black, or fades a mosaic in, over timeToFade frames, and back,
// each time the pointer enters or leaves a trigger volume of a pixelation material. Volumes are
// counted, so nested or overlapping ones fade out once on the way in and in once on the way
// out, and each volume gets back the cell size it had.
class CameraCensorship : public engine::Behaviour {
  public:
    enum class FADE_TYPE { MOSAIC = 0, BLACK = 1 };

    int timeToFade = 5;
    float startCellSize = 0.0001f;
    float finalCellSize = 0.1f;
    bool fadeToggle = true;  // the next toggled fade goes out (to the full effect)
    FADE_TYPE fadeType = FADE_TYPE::MOSAIC;
    bool test = false;
    engine::Ref<engine::Image> blackOverlay;
    engine::Ref<MosaicOverlay> mosaicOverlay;

    void Fade();
    void FadeBlackToggle();
    void FadeMosaicToggle();
    void FadeBlack(bool isFadeOut);
    void FadeMosaic(bool isFadeOut);
    void Update() override;
    void OnTriggerEnter(FadeVolume& volume);
    void OnTriggerExit(FadeVolume& volume);

  private:
    // The fade of either overlay: from the start to the end value, one step a frame.
    engine::Routine FadeSteps(bool isFadeOut, bool black);
    void Show(bool black, float value, bool enabled);

    int volumesInside = 0;
    std::map<const FadeVolume*, float> remembered;
};

}  // namespace zorvane
