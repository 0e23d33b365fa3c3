#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/grid/model/BombButton.h"

#include <optional>
#include <string>

namespace zorvane {

class BlockGridController;

// The bomb button beside the grid: the bombs held, a launch while one is held, an advertisement
// offer when none is, and a dark, locked look for the points still missing after a bomb.
class BombView : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr int scoreIncreaseForNextBomb = 500000;
    // The score from which the button unlocks again; negative means unlocked.
    static inline int scoreForNextBomb = -1;

    engine::Wired<engine::Button> bombButton{this, "bombButton"};
    engine::Wired<engine::Image> bombImage{this, "bombImage"};
    engine::Wired<engine::Text> bombCountMessage{this, "bombCountMessage"};
    engine::Wired<engine::Text> adMessage{this, "adMessage"};
    engine::Ref<BlockGridController> blockGridController;

    static void ResetClassState() { scoreForNextBomb = -1; }

    void Start() override;
    void Update() override;
    void OnClick();

  private:
    // What the offer or lock-out text was built for.
    struct Shown {
        BombButton::Look look = BombButton::Look::LAUNCH;
        int pointsMissing = 0;
        std::string language;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown;
};

extern const engine::Template<BombView> BombViewTemplate;

}  // namespace zorvane
