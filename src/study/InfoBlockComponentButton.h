#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/language/Kanji.h"

#include <functional>

namespace zorvane {

// One button of a detail panel's component row: a kanji's literal over its first meaning. The
// word look (pink box, white texts) says the tap opens a one-kanji word, the kanji look (white
// box, pink texts) that it opens the kanji.
class InfoBlockComponentButton : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr engine::Color PINK{1, 0.6392157f, 0.64705884f, 1};

    engine::Wired<engine::Button> button{this, "button"};
    engine::Wired<engine::Image> box{this, "box"};
    engine::Wired<engine::Text> literalColor{this, "literalColor"};
    engine::Wired<engine::Text> meaningColor{this, "meaningColor"};

    // A button for c under the parent, calling `tap` when pressed, in the template's look.
    static InfoBlockComponentButton& Make(engine::Node& parent, const Kanji& c,
                                          std::function<void()> tap);

    // The literal in the kanji font for a standalone kanji, else in the one that has the parts.
    void Show(const Kanji& c);
    void SetWordLook();
    void SetKanjiLook();

  private:
    void SetLook(engine::Color boxColor, engine::Color ink);
};

extern const engine::Template<InfoBlockComponentButton> InfoBlockComponentButtonTemplate;

}  // namespace zorvane
