/*
 * Keeps the box's state as plain fields: each operation first appends its name to `calls`, then
 * changes the flags. An error raised through ActivateButton holds SetMessage back until PressOK
 * clears it.
 */
#include "src/language/DataLoadMessageView.h"

namespace zorvane {

bool DataLoadMessageView::SetMessage(const std::string& msg) {
    calls.push_back("SetMessage");
    if (errorFlag) {
        return true;
    }
    message = msg;
    return false;
}

void DataLoadMessageView::SetSlider(float val) {
    calls.push_back("SetSlider");
    buttonShown = false;
    slider = val;
}

void DataLoadMessageView::ActivateButton(float, std::function<void()> callback, bool,
                                         bool setErrorFlag) {
    calls.push_back("ActivateButton");
    errorFlag = errorFlag || setErrorFlag;
    // Open hides the button, so it must run before buttonShown is set; it also adds its own entry
    // to `calls`.
    Open();
    buttonShown = true;
    if (callback) {
        _callback = std::move(callback);
    }
}

void DataLoadMessageView::IgnoreTimeLimit() {
    calls.push_back("IgnoreTimeLimit");
    ignoreTimeLimit = true;
}

void DataLoadMessageView::ResetTimeLimit() {
    calls.push_back("ResetTimeLimit");
}

void DataLoadMessageView::Open() {
    calls.push_back("Open");
    open = true;
    buttonShown = false;
    ignoreTimeLimit = false;
}

void DataLoadMessageView::Close() {
    calls.push_back("Close");
    open = false;
}

void DataLoadMessageView::PressOK() {
    calls.push_back("PressOK");
    errorFlag = false;
    // Runs a copy, so the callback may call ActivateButton and replace the stored one while it is
    // still running.
    if (auto callback = _callback) {
        callback();
    }
}

}  // namespace zorvane
