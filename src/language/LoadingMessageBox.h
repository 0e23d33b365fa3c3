#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>

namespace zorvane {

// The loading message box as the data loaders drive it: a message, a progress bar, an OK button
// with a countdown, an error message that later messages leave alone. The box itself is a view
// of the scene code; the loaders sit below it and know it only through these operations.
class LoadingMessageBox : public engine::Behaviour {
  public:
    // Leaves the message and returns true while an error message is held.
    virtual bool SetMessage(const std::string& msg) = 0;
    // Hides the OK button and shows the bar at `val` (0..1), unless an error is held.
    virtual void SetSlider(float val) = 0;
    // Opens with the OK button, counting down from the override when above 0; the callback
    // (when given) replaces the stored one, which runs on OK and when the countdown ends.
    virtual void ActivateButton(float timeLimitOverride, std::function<void()> callback,
                                bool disableBackground, bool setErrorFlag) = 0;
    // Stops the countdown until the box is opened again.
    virtual void IgnoreTimeLimit() = 0;
    virtual void ResetTimeLimit() = 0;
    // Opening restarts the countdown (so IgnoreTimeLimit must come after it).
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool HoldsError() const = 0;
};

}  // namespace zorvane
