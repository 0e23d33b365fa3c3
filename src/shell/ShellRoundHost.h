#pragma once

#include "src/grid/controller/round/RoundHost.h"

namespace zorvane {

// The round's host: the game manager's states, the menu, the palette, the help menu's
// once-a-game flag, analytics and the language set-up.
class ShellRoundHost : public RoundHost {
  public:
    bool IsPlaying() const override;
    void EndGame(int score) override;
    void ArrangeMenu() override;
    void CaptureColorSwaps(bool& first, bool& second) const override;
    void RestoreColorSwaps(bool first, bool second) override;
    void NewGame() override;
    engine::Subscription OnLocalizationComplete(std::function<void()> ready) override;
};

}  // namespace zorvane
