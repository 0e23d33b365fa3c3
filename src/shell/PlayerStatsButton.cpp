/*
 * The click handler passes a PopUp member function to OpenWith; Target picks the statistics
 * pop-up's node.
 */
#include "src/shell/PlayerStatsButton.h"

#include "src/shell/PopUp.h"

namespace zorvane {

void PlayerStatsButton::OnClickPlayerStatsButton() {
    OpenWith(&PopUp::ActivatePlayerStatsPopUp);
}

engine::Node& PlayerStatsButton::Target(PopUp& popUps) const {
    return *popUps.playerStatsPopUp;
}

}  // namespace zorvane
