/*
 * Rewrites the level-progress columns each frame and keeps them fitted beside the grid. Update
 * reads the counters from KanjiQueue and Prefs and sets the text and colour of every column;
 * LateUpdate turns the grid's world corners into the parent's coordinates and resizes the view's
 * box. The template places captions and figures by anchors that are fractions of that box, so
 * moving the box is enough to carry them along.
 */
#include "src/grid/view/NextLevelUpView.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/view/GridView.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/ThemeManager.h"

#include <algorithm>

namespace zorvane {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr float GAP = 14;         // from the grid's cells
constexpr float EDGE = 8;         // from the screen's edge
constexpr float MIN_WIDTH = 80;   // the room right of the grid in a portrait window
constexpr float MAX_WIDTH = 200;  // however wide the window
constexpr float CAPTION = 1.6f;   // a caption's height in lines of digits

// A key that was never stored reads as 0 and shows a single "0".
std::string StoredColumn(const char* key) {
    return NextLevelUpView::MakeTextVertical(std::to_string(engine::Prefs::GetInt(key, 0)));
}

}  // namespace

// Splits by char, so the text must be single-byte characters such as the digits passed here; a
// multi-byte character would be torn apart.
std::string NextLevelUpView::MakeTextVertical(const std::string& text) {
    std::string vertical;
    for (char c : text) {
        vertical += c;
        vertical += '\n';
    }
    // Drops the newline after the last character. Empty input adds none, and pop_back on an empty
    // string is undefined.
    if (!vertical.empty()) {
        vertical.pop_back();
    }
    return vertical;
}

Color NextLevelUpView::GetNextLevelDisplayColor(Color endColor, int64_t currValue,
                                                int64_t startValue, Color from) {
    // With a start of 200 and 50 left, k is 0.75, three quarters of the way to endColor. An amount
    // above the start is clamped to k = 0 and keeps `from`. A start of 0 with nothing left gives k
    // = 1, the full end colour.
    const double start = static_cast<double>(std::max<int64_t>(startValue, 1));
    const float k = static_cast<float>(std::clamp(1 - currValue / start, 0.0, 1.0));
    return Color::Lerp(from, endColor, k);
}

Color NextLevelUpView::Ink() const {
    return engine::Theme::Current().colors.ink;
}

// A remaining amount, never below 0, as a column, coloured by how much of `start` is done.
void NextLevelUpView::ShowRemaining(engine::Text& text, int64_t remaining, int64_t start,
                                    size_t colour) const {
    // Clamped before both uses: an overshoot to -3 shows "0" rather than a minus sign on a line of
    // its own.
    remaining = std::max<int64_t>(remaining, 0);
    const Color end = ThemeManager::ProgressColor(colour);
    text.text = MakeTextVertical(std::to_string(remaining));
    text.color = GetNextLevelDisplayColor(end, remaining, start, Ink());
}

void NextLevelUpView::Update() {
    ShowRemaining(*nextLevelTextMesh, KanjiQueue::GetPointsToNextLevel(),
                  KanjiQueue::GetLevelUpPoints(), 0);
    numKanjiMadeTextMesh->text = StoredColumn("NumKanjiMadeThisGame");
    numWordsMadeTextMesh->text = StoredColumn("NumWordsMadeThisGame");
    ShowRemaining(*kanjiToNextLevel, KanjiQueue::GetNumKanjiToNextLevel(),
                  KanjiQueue::GetLevelUpNumKanji(), 1);
    ShowRemaining(*wordsToNextLevel, KanjiQueue::GetNumWordsToNextLevel(),
                  KanjiQueue::GetLevelUpNumWords(), 2);
    // Read after the remaining amounts, so if this call carries out a level-up, the columns above
    // show the new targets from the next frame on.
    currentLevel->text = MakeTextVertical(std::to_string(KanjiQueue::CalculateLevel(false)));
    // These three show no remaining amount and so get no progress colour. The ink is set anew each
    // frame, which makes a theme change show without a rebuild.
    for (engine::Text* text : {&*numKanjiMadeTextMesh, &*numWordsMadeTextMesh, &*currentLevel}) {
        text->color = Ink();
    }
    Color quiet = Ink();
    quiet.a = 0.75f;
    for (const engine::Ref<engine::Text>& caption : captions) {
        caption->color = quiet;
    }
}

void NextLevelUpView::LateUpdate() {
    StandBesideGrid();
}

// From the grid's right edge to the screen's, as tall as the grid; the columns follow by their
// anchors.
void NextLevelUpView::StandBesideGrid() {
    engine::Camera* camera = MainCamera();
    engine::Node* parent = node().parent();
    const auto corners = gridView ? gridView->WorldCorners() : std::nullopt;
    // With no camera, parent or grid corners the box keeps its last place and size.
    if (!camera || !parent || !corners) {
        return;
    }
    const RectTransform& area = RectTransform::Of(*parent);
    // World to screen through the camera, then screen to the parent's rectangle, the space in
    // which the box is positioned.
    const auto local = [&](engine::Vector3 world) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return area.ScreenToLocal({screen.x, screen.y});
    };
    const Vector2 low = local(corners->first);
    const Vector2 high = local(corners->second);
    // Taking the larger x, and below the larger y and the absolute height, makes the result
    // independent of which corner comes first.
    const float left = std::max(low.x, high.x) + GAP;
    const float room = area.rect().Right() - EDGE - left;
    RectTransform& box = RectTransform::Of(node());
    // With the anchors on one point the size delta is the size itself, and the pivot makes the
    // position the box's top-left corner. The template anchors the box to the right edge instead,
    // so this has to be set before the position.
    box.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    box.SetPivot({0, 1});
    box.SetAnchoredPosition({left, std::max(low.y, high.y)});
    // A room of 120 is used as it is; 30 is widened to 80 and 400 is cut to 200.
    box.SetSizeDelta({std::clamp(room, MIN_WIDTH, MAX_WIDTH), std::abs(high.y - low.y)});
}

engine::Camera* NextLevelUpView::MainCamera() {
    if (!mainCamera || !mainCamera->enabled()) {
        mainCamera = engine::Camera::main();
    }
    // Null when the scene has no main camera; the look-up is then tried again on the next call.
    return mainCamera.Get();
}

const engine::Template<NextLevelUpView> NextLevelUpTemplate =
    [](engine::Node& parent) -> NextLevelUpView& {
    using namespace engine;
    UiBuilder ui;
    auto box = ui.Box(parent, "NextLevelUpView");
    // A provisional place at the parent's right edge, used until StandBesideGrid can find the
    // grid.
    box.rect().SetAnchors({1, 0.5f}, {1, 0.5f});
    box.At({-60, 0}, {100, 1380});
    NextLevelUpView& view = box.Add<NextLevelUpView>();
    TextStyle digits = ShellLooks::Get().value.Sized(28);
    digits.settings.verticalAlign = TextVerticalAlign::Top;
    TextStyle caption = ShellLooks::Get().label.Sized(26);
    caption.settings.verticalAlign = TextVerticalAlign::Bottom;
    // In the Part's order, each with the lines of digits it mostly needs.
    const struct {
        const char* name;
        UiText caption;
        // A pointer to the member, so that the one loop below can wire each figure into its own
        // field.
        Wired<Text> NextLevelUpView::*field;
        float lines;
    } columns[] = {
        {"Points", {"pointstogo", "Points to go"}, &NextLevelUpView::nextLevelTextMesh, 6},
        {"KanjiMade", {"kanjimade", "Kanji made"}, &NextLevelUpView::numKanjiMadeTextMesh, 4},
        {"WordsMade", {"wordsmade", "Words made"}, &NextLevelUpView::numWordsMadeTextMesh, 4},
        {"KanjiToGo", {"kanjitogo", "Kanji to go"}, &NextLevelUpView::kanjiToNextLevel, 4},
        {"WordsToGo", {"wordstogo", "Words to go"}, &NextLevelUpView::wordsToNextLevel, 4},
        {"Level", {"level", "Level"}, &NextLevelUpView::currentLevel, 4}};
    // Captions and digits share one unit, the line: six captions of 1.6 plus 26 lines of digits
    // make 35.6.
    float total = 0;
    for (const auto& column : columns) {
        total += CAPTION + column.lines;
    }
    float top = 1;
    for (const auto& column : columns) {
        // Walks down from the top edge at 1. For Points the caption ends at about 0.955 and the
        // digits at about 0.787, where the next caption begins; the last column ends at about 0.
        const float captionBottom = top - CAPTION / total;
        const float bottom = captionBottom - column.lines / total;
        auto label = ui.Label(box, column.caption, caption);
        label.rect().SetAnchors({0, captionBottom}, {1, top});
        // Six units less than the caption's band, which keeps it clear of its neighbours.
        label.rect().SetSizeDelta({0, -6});
        // Kept so that Update can recolour the captions with the theme.
        view.captions.emplace_back(*label);
        auto figures = ui.Label(box, column.name, UiText::Verbatim(""), digits);
        figures.rect().SetAnchors({0, bottom}, {1, captionBottom});
        figures.rect().SetSizeDelta({0, 0});
        figures.Into(view.*column.field);
        top = bottom;
    }
    return view;
};

namespace {
const bool registered = engine::TemplateRegistry::Register("next-level view", NextLevelUpTemplate);
}

}  // namespace zorvane
