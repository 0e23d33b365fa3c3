/*
 * Gives the help button the help pop-up's node to work on; helpPopUp must be set before this is
 * called.
 */
#include "src/shell/HelpController.h"

#include "src/shell/PopUp.h"

namespace zorvane {

engine::Node& HelpController::Target(PopUp& popUps) const {
    return *popUps.helpPopUp;
}

}  // namespace zorvane
