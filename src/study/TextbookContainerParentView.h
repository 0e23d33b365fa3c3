#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"

#include <functional>

namespace zorvane {

class TextbookController;

// The downloaded textbooks under the source page's upper controls, one closed block each, built
// once the textbook downloader has them all. Until then a line says they are loading, or that
// they could not be downloaded; the rest of the page works meanwhile.
class TextbookContainerParentView : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr float spacing = 10;

    // The scene's downloader, found when not set.
    engine::Ref<TextbookController> tbc;
    // The column the blocks and their lessons stand in, grown to hold them.
    engine::Wired<engine::Node> content{this, "content"};
    engine::Wired<engine::Node> loadingMessage{this, "loadingMessage"};
    engine::Wired<engine::Node> offlineMessage{this, "offlineMessage"};
    // After a click on a lesson has been stored.
    std::function<void()> onLessonClicked;
    bool isSetup = false;

    void OnEnable() override { Update(); }
    void Update() override;
    void LateUpdate() override;

  private:
    void Setup();
};

}  // namespace zorvane
