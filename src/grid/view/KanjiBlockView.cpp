#include "src/grid/view/KanjiBlockView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/language/WordBreakHandler.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"

#include <cmath>
#include <numbers>

namespace zorvane {

using engine::Color;
using engine::Node;
using engine::Text;

namespace {

const bool registered =
    engine::ClassState::Register("KanjiBlockView", &KanjiBlockView::ResetClassState);

constexpr float TILE = 0.92f;
// Template font sizes are hundredths of this many local units.
constexpr float FONT_UNIT = 0.0027f;
constexpr Color POWERUP_FLASH{1, 0.82f, 0.2f, 1};

Text& AddText(Node& parent, const char* name, engine::Vector2 size, float fontSize,
              engine::FontRole role) {
    Text& text = parent.CreateChild(name).AddComponent<Text>();
    text.size = size;
    text.settings.font = engine::FontLibrary::Shared().Role(role);
    text.settings.size = fontSize;
    text.settings.align = engine::TextAlign::Center;
    text.settings.verticalAlign = engine::TextVerticalAlign::Middle;
    text.sortingOrder = 4;
    return text;
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

void KanjiBlockView::ResetClassState() {
    wordBreaks.Reset();
}

KanjiBlockView& KanjiBlockView::Build(Node& node) {
    node.localScale = {m, m, m};
    KanjiBlockView& view = node.AddComponent<KanjiBlockView>();
    engine::Sprite& tile = node.CreateChild("Tile").AddComponent<engine::Sprite>();
    tile.size = {TILE, TILE};
    tile.radius = 0.16f;
    tile.sortingOrder = 3;
    tile.gradient = {Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{0.8f, 0.8f, 0.8f, 1},
                     Color{0.8f, 0.8f, 0.8f, 1}};
    view.spriteRenderer = tile;
    Node& sparkle = node.CreateChild("Sparkle");
    engine::Sprite& ring = sparkle.AddComponent<engine::Sprite>();
    ring.size = {TILE + 0.06f, TILE + 0.06f};
    ring.radius = 0.19f;
    ring.outline = 0.035f;
    ring.color = POWERUP_FLASH;
    ring.sortingOrder = 5;
    sparkle.SetActive(false);
    view.sparkle = sparkle;
    view.textDisplay = AddText(node, "Literal", {TILE, 0.7f}, 0.6f, engine::FontRole::AllLiteral);
    view.textDisplay->settings.wrap = false;
    Text& furigana = AddText(node, "Furigana", {TILE, 0.2f}, 0.115f, engine::FontRole::Ui);
    furigana.node().localPosition = {0, -0.31f, 0};
    furigana.color = {1, 1, 1, 0.9f};
    furigana.settings.wrap = false;
    view.furiganaTextDisplay = furigana;

    Node& callout = node.CreateChild("Callout");
    callout.localPosition = {0, 0.8f, 0};
    callout.localScale = {0, 1, 1};
    engine::Sprite& bubble = callout.AddComponent<engine::Sprite>();
    bubble.size = {1.6f, 0.5f};
    bubble.radius = 0.12f;
    bubble.color = {1, 1, 1, 0.95f};
    bubble.sortingOrder = 6;
    Text& calloutText = AddText(callout, "Text", {1.5f, 0.46f}, 0.15f, engine::FontRole::Ui);
    calloutText.sortingOrder = 7;
    view.calloutTextDisplay = calloutText;
    view.calloutObject = callout;
    return view;
}

void KanjiBlockView::SetTextDisplay(const Kanji& kanji, std::string kana, std::string romaji) {
    isStandalone = kanji.IsStandalone();
    textDisplay->text = kanji.Literal();
    furiganaKana = std::move(kana);
    furiganaRomaji = ReplaceAll(ReplaceAll(std::move(romaji), "(", ""), ")", "");
    SetFuriganaState();
}

void KanjiBlockView::SetFuriganaState() {
    const std::string mode = engine::Prefs::GetString("furiganaState", "romaji");
    if (mode == "none") {
        furiganaTextDisplay->text.clear();
        SetFuriganaView(false);
        return;
    }
    SetFuriganaView(true);
    furiganaTextDisplay->text = mode == "kana" ? furiganaKana : furiganaRomaji;
}

void KanjiBlockView::SetFuriganaView(bool hasFurigana) {
    Node& literal = textDisplay->node();
    literal.localPosition.y = hasFurigana ? furiganaTextDisplayY : noFuriganaTextDisplayY;
    const float size =
        isStandalone
            ? (hasFurigana ? furiganaTextDisplayFontSize : noFuriganaTextDisplayFontSize)
            : (hasFurigana ? furiganaTextDisplayFontSize_ns : noFuriganaTextDisplayFontSize_ns);
    textDisplay->settings.size = size * FONT_UNIT;
    furiganaTextDisplay->node().SetActive(hasFurigana);
}

void KanjiBlockView::SetShadow(bool isShadowOn) {
    if (isShadowOn) {
        textDisplay->shadow = engine::TextShadow{{0.035f, 0.035f}, {0, 0, 0, 0.55f}};
    } else {
        textDisplay->shadow.reset();
    }
}

void KanjiBlockView::SetColor(Color color) {
    spriteRenderer->color = color;
}

Color KanjiBlockView::GetColor() const {
    return spriteRenderer->color;
}

void KanjiBlockView::SetLiteralColor(Color color) {
    textDisplay->color = color;
}

Color KanjiBlockView::LiteralColor() const {
    return textDisplay->color;
}

std::string KanjiBlockView::FormatCallout(std::string_view fulltext,
                                          const WordBreakHandler* breaks) {
    std::string text;
    if (fulltext.find('-') != std::string_view::npos) {
        text = ReplaceAll(Trimmed(fulltext), "-", "- ");
    } else {
        const std::string spaced = ReplaceAll(Trimmed(fulltext), "/", "/ ");
        size_t start = 0;
        while (start <= spaced.size()) {
            const size_t end = std::min(spaced.find(' ', start), spaced.size());
            std::string piece = spaced.substr(start, end - start);
            if (piece.size() >= 8 && breaks) {
                // The hyphenation may already leave a blank after its break.
                piece = ReplaceAll(
                    ReplaceAll(breaks->Hyphenate(piece, static_cast<int>(piece.size() / 2)), "-",
                               "- "),
                    "-  ", "- ");
            }
            text += piece + " ";
            start = end + 1;
        }
    }
    text = Trimmed(text);
    if (!text.empty() && text.front() == '(') {
        text = ReplaceAll(ReplaceAll(text, "(", ""), ")", "");
    }
    return text;
}

void KanjiBlockView::SetCalloutTextDisplay(std::string_view fulltext) {
    calloutTextDisplay->text = FormatCallout(fulltext, wordBreaks.Get());
}

void KanjiBlockView::SetCalloutTextColor(bool standalone) {
    calloutTextDisplay->color = standalone ? Color{0, 0, 0, 1} : Color{0.5f, 0.5f, 0.5f, 1};
}

void KanjiBlockView::ControlCallout(bool isOpening, bool isImmediate) {
    Node& callout = *calloutObject;
    engine::DOKill(callout);
    const float x = isOpening ? 1.0f : 0.0f;
    if (isImmediate) {
        callout.localScale.x = x;
        if (!isOpening) {
            callout.SetActive(false);
        }
        return;
    }
    engine::Tween tween = engine::DOScaleX(callout, x, calloutTime);
    if (!isOpening) {
        tween.OnComplete([callout = engine::Ref<Node>(callout)] {
            if (callout) {
                callout->SetActive(false);
            }
        });
    }
}

void KanjiBlockView::OpenCallout() {
    StartRoutine([this]() -> engine::Routine {
        co_await engine::EndOfFrame();
        if (AudioManager* audio = Managers::Audio()) {
            audio->PlayPopUpOpenSound(0);
        }
        ControlCallout(true, false);
    });
}

void KanjiBlockView::SetPowerupView(bool isOn) {
    isPoweredUp = isOn;
    if (isOn) {
        previousColor = GetColor();
    } else {
        SetColor(previousColor);
    }
    sparkle->SetActive(isOn);
}

// The power-up look flashes the tile towards gold.
void KanjiBlockView::Update() {
    if (!isPoweredUp) {
        return;
    }
    const float wave =
        0.5f + 0.5f * static_cast<float>(std::sin(engine::Time::time * 2 * std::numbers::pi));
    SetColor(previousColor + (POWERUP_FLASH - previousColor) * wave);
}

void KanjiBlockView::AnimateLateralMovement(engine::Vector3 newPosition,
                                            std::function<void()> callback) {
    engine::DOLocalMove(node(), newPosition, InputManager::GetKeyTimeLimit())
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(std::move(callback));
}

}  // namespace zorvane

namespace zorvane {

void KanjiBlockView::AnimateMovement(GridPosition gridPosition, bool, bool,
                                     std::function<void()> callback, std::string) {
    constexpr float t = 0.5f;
    engine::DOLocalMove(node(), BlockGridController::GridToPosition(gridPosition), t);
    engine::DOScale(node(), 0.5f * m, t)
        .OnComplete([self = engine::Ref<KanjiBlockView>(*this), callback = std::move(callback)] {
            if (callback) {
                callback();
            }
            if (self) {
                engine::Destroy(self->node());
            }
        });
}

}  // namespace zorvane
