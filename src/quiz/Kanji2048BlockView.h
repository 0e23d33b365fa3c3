#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/language/Kanji.h"
#include "src/quiz/model/KanjiGridDatum.h"

#include <functional>
#include <string_view>

namespace zorvane {

// One tile of the kanji 2048 board (and of the just-made page): a coloured square with a
// literal that pops in, slides along a push and shrinks away into a merge.
class Kanji2048BlockView : public engine::Behaviour {
  public:
    using Direction = Kanji2048Model::ShiftDirection;
    static constexpr float slideSeconds = 0.3f;

    // A tile `side` canvas units square, as a new child of `parent`.
    static Kanji2048BlockView& Build(engine::Node& parent, float side);

    void OnDestroy() override;

    void SetLiteral(const Kanji& k);
    // "?" for an empty text; the font follows whether every font shows its first character.
    void SetText(std::string_view s);
    void SetColor(int index);
    int GetColorIndex() const { return colorIndex; }
    const Kanji& GetBlockKanji() const { return blockKanji; }

    // Scale 0 → 1.2 → 1 with a fading shake; the callback runs when the shake ends.
    void AnimateAppearance(std::function<void()> callback);
    // Slides along the push's axis to `localEnd` (the end cell's place in the start cell's
    // frame). A tile merged away shrinks to 0 as it arrives, and its callback runs then.
    void AnimateMovement(const KanjiGridDatum& kgd, Direction dir, engine::Vector3 localEnd,
                         std::function<void()> callback);

    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> literalText;

  private:
    void UseFont(bool isStandalone);

    Kanji blockKanji;
    int colorIndex = 0;
};

}  // namespace zorvane
