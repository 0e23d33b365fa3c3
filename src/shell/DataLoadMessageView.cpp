#include "src/shell/DataLoadMessageView.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/AudioManager.h"
#include "src/shell/FillBar.h"
#include "src/shell/Managers.h"
#include "src/shell/ShellLooks.h"

#include <cmath>

namespace zorvane {

using namespace engine;

bool DataLoadMessageView::SetMessage(const std::string& msg) {
    if (errorFlag) {
        return true;
    }
    messageText->text = msg;
    return false;
}

// An error keeps its OK button: progress of later work would hide the only way on.
void DataLoadMessageView::SetSlider(float val) {
    if (errorFlag) {
        return;
    }
    buttonObject->SetActive(false);
    sliderObject->node().SetActive(true);
    sliderObject->SetCurrentValue(val);
}

void DataLoadMessageView::ActivateButton(float timeLimitOverride, std::function<void()> callback,
                                         bool disableBackground, bool setErrorFlag) {
    errorFlag = errorFlag || setErrorFlag;
    if (!disableBackground) {
        backgroundObject->SetActive(true);
    }
    Open();
    buttonObject->SetActive(true);
    sliderObject->node().SetActive(false);
    timer = timeLimitOverride > 0 ? timeLimitOverride : timeLimit;
    if (callback) {
        _callback = std::move(callback);
    }
}

void DataLoadMessageView::Open() {
    node().SetActive(true);
}

void DataLoadMessageView::Close() {
    node().SetActive(false);
}

bool DataLoadMessageView::IsOpen() const {
    return node().activeSelf();
}

void DataLoadMessageView::OnEnable() {
    buttonObject->SetActive(false);
    ignoreTimeLimit = false;
    timer = timeLimit;
}

// The countdown runs whether the button shows or not: a box left showing only progress closes
// itself unless its owner keeps restarting the countdown.
void DataLoadMessageView::Update() {
    if (ignoreTimeLimit || timer <= 0) {
        return;
    }
    buttonText->text = "OK (" + std::to_string(static_cast<int>(std::nearbyint(timer))) + ")";
    timer -= Time::deltaTime;
    if (timer <= 0) {
        errorFlag = false;  // a held box that ran out holds no more
        Close();
        RunCallback();
    }
}

void DataLoadMessageView::PressOK() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
    errorFlag = false;
    if (_callback) {
        RunCallback();
    } else {
        Close();
    }
}

// A copy runs, so a callback that stores another one (or destroys the box) is safe.
void DataLoadMessageView::RunCallback() {
    if (auto callback = _callback) {
        callback();
    }
}

const Template<DataLoadMessageView> DataLoadMessageViewTemplate =
    [](Node& parent) -> DataLoadMessageView& {
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto root = ui.Box(parent, "DataLoadMessageView").Stretch();
    root.Add<Canvas>().sortingOrder = DataLoadMessageView::sortingOrder;
    DataLoadMessageView& view = root.Add<DataLoadMessageView>();
    // The dimming background catches every touch meant for what lies under the box.
    auto background = ui.Panel(root, "Background", looks.dim).Stretch();
    view.backgroundObject = background.node();

    const Vector2 size{920, 560};
    auto box = ui.Panel(root, "Box", looks.card).Size(size);
    TextStyle message = looks.heading.Sized(46);
    message.settings.richText = false;
    ui.Label(box, "Message", UiText::Verbatim(""), message)
        .At({0, 90}, {size.x - 80, 300})
        .Into(view.messageText);

    auto bar = ui.Box(box, "Progress").At({0, -170}, {760, 90});
    FillBar& fill = bar.Add<FillBar>();
    auto slider = ui.Slider(bar, "Slider").At({0, 20}, {760, 30});
    slider->SetInteractable(false);
    if (slider->handleRect) {
        slider->handleRect->node().SetActive(false);  // progress, not a control
    }
    fill.slider = *slider;
    ui.Label(bar, "Percent", UiText::Verbatim("0.00%"), looks.label)
        .At({0, -25}, {760, 50})
        .Into(fill.displayText);
    view.sliderObject = fill;

    auto ok = ui.Button(box, "OKButton", {"ok", "OK"}, looks.secondary).At({0, -170});
    ok->onClick.Add([&view] { view.PressOK(); });
    view.buttonObject = ok.node();
    view.buttonText = *ok.node().GetComponentInChildren<Text>();
    ok.node().SetActive(false);
    root.node().SetActive(false);
    return view;
};

namespace {
const bool registered =
    TemplateRegistry::Register("loading message box", DataLoadMessageViewTemplate);
}

}  // namespace zorvane
