#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"
#include "src/language/LoadingMessageBox.h"

#include <functional>
#include <string>

namespace zorvane {

class FillBar;

// The one loading message box the data loaders share: a message, a progress bar, an OK button
// whose label counts down, and a dimming background that takes every touch while the box is
// shown. Its own canvas keeps it above every pop-up. Opening and closing is showing and
// hiding its node; each opening hides the OK button and restarts the countdown, whose end
// closes the box and runs the stored callback.
class DataLoadMessageView : public LoadingMessageBox, public engine::Wiring {
  public:
    // Above the pop-ups (100) and the buttons raised to their level.
    static constexpr int sortingOrder = 200;

    engine::Wired<engine::Text> messageText{this, "messageText"};
    engine::Wired<engine::Node> buttonObject{this, "buttonObject"};
    engine::Wired<engine::Text> buttonText{this, "buttonText"};
    engine::Wired<engine::Node> backgroundObject{this, "backgroundObject"};
    engine::Wired<FillBar> sliderObject{this, "sliderObject"};
    float timeLimit = 5;
    float timer = 0;
    bool ignoreTimeLimit = false;
    bool errorFlag = false;

    bool SetMessage(const std::string& msg) override;
    void SetSlider(float val) override;
    void ActivateButton(float timeLimitOverride, std::function<void()> callback,
                        bool disableBackground, bool setErrorFlag) override;
    void IgnoreTimeLimit() override { ignoreTimeLimit = true; }
    void ResetTimeLimit() override { timer = timeLimit; }
    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool HoldsError() const override { return errorFlag; }
    // The OK button: clears the error flag and runs the stored callback once; without one it
    // closes the box.
    void PressOK();
    const std::string& message() const { return messageText->text; }

    void OnEnable() override;
    void Update() override;

  private:
    void RunCallback();

    std::function<void()> _callback;
};

// Stretched over `parent` (the interface canvas), closed.
extern const engine::Template<DataLoadMessageView> DataLoadMessageViewTemplate;

}  // namespace zorvane
