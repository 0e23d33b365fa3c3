#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"

#include <string>

namespace zorvane {

// Opens outside addresses in the desktop's browser or mail program, and tells the player when
// none could: a notice near the bottom of the screen names the address for a few seconds, over
// every pop-up and in real time, so it shows while the round is paused too.
class LinkOpener : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr float showSeconds = 6;
    static constexpr int sortingOrder = 210;  // over the loading box (200)

    engine::Wired<engine::Node> notice{this, "notice"};
    engine::Wired<engine::Text> addressText{this, "addressText"};

    // Opens `url`; when it cannot be opened, at once or once the opener has given up, the
    // scene's notice shows. Without one in the scene only the log tells.
    static void Open(const std::string& url);
    static void ResetClassState();

    void Awake() override;
    void Update() override;
    void ShowFailure(const std::string& url);

  private:
    static inline engine::Ref<LinkOpener> instance;
    float shownFor = 0;
};

extern const engine::Template<LinkOpener> LinkOpenerTemplate;

}  // namespace zorvane
