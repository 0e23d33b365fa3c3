#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the slider. The fill
// rect is stretched from the start edge to the value and the handle anchored at it, both inside
// their parents (the fill and handle areas).
class Slider : public Selectable, public DragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return min; }
    float maxValue() const { return max; }
    void SetRange(float minimum, float maximum);
    bool wholeNumbers() const { return whole; }
    void SetWholeNumbers(bool value);

    float value() const { return current; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value) { SetValue(min + (max - min) * value); }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEnable() override;

  private:
    void Set(float value, bool notify);
    void FollowPointer(Vector2 screen);
    void UpdateVisuals();
    bool Vertical() const;
    bool Reversed() const;

    float min = 0;
    float max = 1;
    bool whole = false;
    float current = 0;
};

}  // namespace engine
