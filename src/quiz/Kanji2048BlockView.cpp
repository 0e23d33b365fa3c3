/*
 * Builds, dresses and animates one tile. Build assembles the node, the setters choose the font
 * along with the text, and the two animations report back through callbacks that the board uses to
 * go on with its turn. Those tweens work on the view itself, so they are stopped when it is
 * destroyed.
 */
#include "src/quiz/Kanji2048BlockView.h"

#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Sequence.h"
#include "engine/core/Utf.h"
#include "engine/ui/FontLibrary.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/language/JapaneseCharacter.h"
#include "src/shell/ColorManager.h"

namespace zorvane {

using engine::Node;

namespace {
// A dealt piece's face; composites take the colour of their component count.
constexpr engine::Color DEALT{0.42f, 0.50f, 0.62f};
}  // namespace

Kanji2048BlockView& Kanji2048BlockView::Build(Node& parent, float side) {
    Node& node = parent.CreateChild("Kanji2048Block");
    engine::Image& tile = KanjiBlockView::BuildTile(node, "", DEALT, side);
    // The tile takes no pointer hits, so it does not catch a swipe that starts on it.
    tile.raycastTarget = false;
    Kanji2048BlockView& view = node.AddComponent<Kanji2048BlockView>();
    view.bgImage = tile;
    // Relies on BuildTile making the literal's Text the node's first child.
    view.literalText = *node.GetChild(0).GetComponent<engine::Text>();
    return view;
}

// A tile taken away mid-animation (its page closed) calls nobody back.
void Kanji2048BlockView::OnDestroy() {
    engine::KillTweens(node());
}

void Kanji2048BlockView::SetLiteral(const Kanji& k) {
    blockKanji = k;
    UseFont(k.IsStandalone());
    literalText->text = k.Literal();
}

void Kanji2048BlockView::SetText(std::string_view s) {
    // The font stays as it was here, and blockKanji is not touched by any text set this way.
    if (s.empty()) {
        literalText->text = "?";
        return;
    }
    // Only the first UTF-16 unit decides the font of the whole text.
    UseFont(JapaneseCharacter::CanBeDisplayedInAllFonts(engine::Utf::FirstUnit(s)));
    literalText->text = std::string(s);
}

// A tile that never gets here keeps the DEALT colour and reports index 0.
void Kanji2048BlockView::SetColor(int index) {
    colorIndex = index;
    bgImage->color = ColorManager::GetGramColor(index);
}

void Kanji2048BlockView::UseFont(bool isStandalone) {
    literalText->settings.font = engine::FontLibrary::Shared().Role(
        isStandalone ? engine::FontRole::Kanji : engine::FontRole::AllLiteral);
}

void Kanji2048BlockView::AnimateAppearance(std::function<void()> callback) {
    node().localScale = {0, 0, 0};
    // Scale and shake run side by side and last equally long: 0.45 + 0.05 = 0.5 s.
    engine::Sequence::Create()
        .Append(engine::TweenScale(node(), 1.2f, 0.45f))
        .Append(engine::TweenScale(node(), 1.0f, 0.05f))
        .SetTarget(node().LifeToken());
    engine::TweenShakeRotation(node(), 0.5f, 90, 10, 90, true)
        .OnComplete([this, callback = std::move(callback)] {
            // Two independent tweens moved the tile, so its resting pose is written outright
            // before the callback runs.
            node().localScale = {1, 1, 1};
            node().localEulerAngles = {0, 0, 0};
            if (callback) {
                callback();
            }
        });
}

void Kanji2048BlockView::AnimateMovement(const KanjiGridDatum& kgd, Direction dir,
                                         engine::Vector3 localEnd, std::function<void()> callback) {
    const bool isMergedAway = kgd.result == KanjiGridDatum::Result::REMOVED_DUE_TO_MERGE;
    // Only the coordinate along the push is read from localEnd; the other one stays as it is.
    engine::Tween slide = Kanji2048Model::IsVertical(dir)
                              ? engine::TweenLocalMoveY(node(), localEnd.y, slideSeconds)
                              : engine::TweenLocalMoveX(node(), localEnd.x, slideSeconds);
    if (!isMergedAway) {
        slide.OnComplete(std::move(callback));
        return;
    }
    // The slide gets no callback in this case: the shrink takes the same time, 0.225 + 0.075 = 0.3
    // s, and reports for both.
    engine::Sequence::Create()
        .Append(engine::TweenScale(node(), 0.75f, slideSeconds * 0.75f))
        .Append(engine::TweenScale(node(), 0.0f, slideSeconds * 0.25f))
        .AppendCallback(std::move(callback))
        .SetTarget(node().LifeToken());
}

}  // namespace zorvane
