#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvane {

// Stand-in for the loading message box until its view is built: it keeps the state the data
// loaders read and records every call in order ("SetMessage", "Open", ...), so the loaders
// are tested against the box's operations. The real view keeps these operations and rules.
class DataLoadMessageView : public engine::Component {
  public:
    // Leaves the message and returns true while an error message is held.
    bool SetMessage(const std::string& msg);
    void SetSlider(float val);
    // Opens with the OK button; the callback (when given) runs on OK.
    void ActivateButton(float timeLimitOverride, std::function<void()> callback,
                        bool disableBackground, bool setErrorFlag);
    void IgnoreTimeLimit();
    void ResetTimeLimit();
    // Opening restarts the countdown (so IgnoreTimeLimit must come after it).
    void Open();
    void Close();
    bool IsOpen() const { return open; }
    // The OK button: clears the error flag and runs the stored callback once.
    void PressOK();

    std::string message;
    float slider = 0;
    bool errorFlag = false;
    bool ignoreTimeLimit = false;
    bool buttonShown = false;
    std::vector<std::string> calls;

  private:
    bool open = false;
    std::function<void()> _callback;
};

}  // namespace zorvane
