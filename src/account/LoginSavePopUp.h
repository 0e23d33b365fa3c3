#pragma once

#include "engine/core/Scene.h"
#include "src/account/LoginSaveController.h"

namespace zorvane {

// The account panel's pop-up, "loginSavePopUp": the card with both layouts and the message line.
extern const engine::Template<LoginSaveController> LoginSavePopUpTemplate;

}  // namespace zorvane
