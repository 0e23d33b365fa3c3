/*
 * Builds the tutorial's canvas in code: the opening lessons, the tap guides, the hints for play
 * and the explanation of the screen. The Build functions add their pages under one root, store
 * them in the controller's fields and leave them hidden, so what appears, and when, is decided
 * later by TutorialController and, within the explanation, by TutorialMaskController. Buttons call
 * back into the controller through a captured reference. Guide pages switch off hit testing for
 * what is merely looked at before their tappable mock blocks are added, and that order matters.
 */
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/shell/ColorManager.h"
#include "src/shell/DownAnimationView.h"
#include "src/shell/LevelUpCounterView.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/TutorialController.h"
#include "src/shell/TutorialMaskController.h"

#include <functional>
#include <string>

namespace zorvane {

using namespace engine;

namespace {

// Where the game screen's parts sit in play (canvas units, centre origin, y up): the grid under
// the camera's play zoom, the score figures at the top, the back button in the lower corner.
constexpr Rect GRID_HOLE{-450, -800, 900, 1430};
constexpr Rect SCORE_HOLE{-510, 780, 1020, 170};
// Spans x -540 to -360 and y -960 to -780; GuideMessage starts its box at x -360, right where this
// ends.
constexpr Rect BACK_HOLE{-540, -960, 180, 180};
// Used twice in BuildExplanation: as the place of the counter panel and as the hole cut over it,
// so the two cannot drift apart.
constexpr Rect COUNTER_HOLE{-300, 620, 600, 120};
constexpr float TILE = 170;
constexpr float FAR = 4000;  // beyond any screen's edge

const Color GUIDE{0.35f, 0.55f, 0.95f, 0.22f};
const Color ARROW{0.22f, 0.42f, 0.9f, 1};
const Color DEALT{0.5f, 0.5f, 0.5f, 1};
const UiText NEXT{"next", "Next ▶"};

// Lets taps pass through the graphics found under the node at the moment of the call. Graphics
// added afterwards still take taps, which the tap guides rely on. The pages are already inactive
// when this runs, so the search has to include hidden nodes.
void NoRaycasts(Node& node) {
    for (Graphic* graphic : node.GetComponentsInChildren<Graphic>(true)) {
        graphic->raycastTarget = false;
    }
}

// A dimmed screen with a clear hole: four rectangles around it (y up: `hole.y` is its bottom).
void DimAround(UiBuilder& ui, Node& page, Rect hole) {
    const float right = hole.Right();
    // Bottom() is the rectangle's y plus its height, which with y up is the upper edge: for
    // GRID_HOLE, -800 + 1430 = 630.
    const float top = hole.Bottom();
    // Above, below, left, right. The first two run the full width and the side pieces only the
    // hole's height, so the translucent panels meet without overlapping into darker bands. For
    // GRID_HOLE the left piece starts at -4000 and is 4000 - 450 = 3550 wide, ending at the hole's
    // edge, -450.
    const Rect parts[] = {{-FAR, top, 2 * FAR, FAR},
                          {-FAR, hole.y - FAR, 2 * FAR, FAR},
                          {-FAR, hole.y, FAR + hole.x, hole.height},
                          {right, hole.y, FAR - right, hole.height}};
    int n = 0;
    for (const Rect& part : parts) {
        // At takes a centre, so half the size is added to the corner: the left piece of GRID_HOLE
        // is centred on x -4000 + 1775 = -2225.
        ui.Panel(page, "Dim" + std::to_string(n++), ShellLooks::Get().dim)
            .At({part.x + part.width / 2, part.y + part.height / 2}, {part.width, part.height});
    }
    // The frame is 12 units larger than the hole each way, so it stands 6 units outside it on each
    // side.
    auto frame = ui.Panel(page, "Hole", {Color::White(), 24, 6})
                     .At(hole.Center(), {hole.width + 12, hole.height + 12});
    // The frame lies over the whole hole and would otherwise catch the taps meant for what is
    // beneath.
    frame->raycastTarget = false;
}

Built<Text> Words(UiBuilder& ui, Node& parent, UiText text, Vector2 at, Vector2 size,
                  float fontSize = 46) {
    // A resized copy of the shared heading style, so turning on wrapping here does not touch the
    // other headings.
    TextStyle style = ShellLooks::Get().heading.Sized(fontSize);
    style.settings.wrap = true;
    return ui.Label(parent, std::move(text), style).At(at, size);
}

// A page fills the root, is recorded in the controller's field and starts hidden. Callers go on
// adding children to the hidden node.
Node& Page(UiBuilder& ui, Node& root, const char* name, Wired<Node>& field) {
    auto page = ui.Box(root, name).Stretch();
    field = page.node();
    page.node().SetActive(false);
    return page.node();
}

// A card with the page's text at its top and its buttons along its bottom; tiles stand between
// them, at MIDDLE. The text has room for three lines and shrinks for more.
constexpr float CARD_WIDTH = 960;
constexpr float CARD_TEXT = 230;
constexpr float CARD_MARGIN = 30;
constexpr float BUTTON_HEIGHT = 120;
// The middle of the space left between text and buttons, measured from the card's centre. The
// card's height and margins cancel out, leaving (120 - 230) / 2 = -55 for a card of any height.
constexpr float MIDDLE = (BUTTON_HEIGHT - CARD_TEXT) / 2;
// 60 + 230 + 30 + 120 = 440: the margins, the text, a gap of 30 and the buttons.
constexpr float SHORT_CARD = 2 * CARD_MARGIN + CARD_TEXT + 30 + BUTTON_HEIGHT;
// 60 + 230 + 80 + 170 + 120 = 660: room for a tile with 40 units above and below it. The tile
// spans y -140 to 30, between the buttons' top at -180 and the text's bottom at 70.
constexpr float TALL_CARD = 2 * CARD_MARGIN + CARD_TEXT + 2 * 40 + TILE + BUTTON_HEIGHT;

// The height passed here must also be given to Action, which works out the button row from it; the
// node returned does not carry it along.
Node& Card(UiBuilder& ui, Node& page, UiText text, float y, float height) {
    auto card = ui.Panel(page, "Card", ShellLooks::Get().card).At({0, y}, {CARD_WIDTH, height});
    // The text's centre lies a margin and half its own height below the top edge: for SHORT_CARD,
    // 220 - 30 - 115 = 75.
    Words(ui, card, std::move(text), {0, height / 2 - CARD_MARGIN - CARD_TEXT / 2},
          {CARD_WIDTH - 80, CARD_TEXT});
    return card.node();
}

// A button along the bottom of a card `height` tall.
void Action(UiBuilder& ui, Node& card, float height, const char* name, UiText text, float x,
            std::function<void()> handler) {
    // Positions are relative to the card's centre, so the row sits at -height / 2 + 90: y -130 on
    // a short card and -240 on a tall one.
    ui.Button(card, name, std::move(text), ShellLooks::Get().secondary)
        .At({x, -height / 2 + CARD_MARGIN + BUTTON_HEIGHT / 2}, {420, BUTTON_HEIGHT})
        ->onClick.Add(std::move(handler));
}

// A block as it falls (grey), or as a merge made it (the colour of its two parts, from the
// table itself: the scene publishes its colours only once it is built).
Node& Tile(UiBuilder& ui, Node& parent, const char* name, const char* literal, bool made,
           Vector2 at) {
    auto box = ui.Box(parent, name).At(at);
    const Color colour = made ? ColorManager::BlockColours()[2] : DEALT;
    KanjiBlockView::BuildTile(box.node(), literal, colour, TILE);
    return box.node();
}

// A sign on a card in its ink, or an arrow in the accent colour with a white edge.
Built<Text> Glyph(UiBuilder& ui, Node& parent, const char* name, const char* glyph, Vector2 at,
                  float size, bool arrow = false) {
    TextStyle style = ShellLooks::Get().heading.Sized(size);
    if (arrow) {
        style.color = ARROW;
        style.outline = TextOutline{4, Color::White()};
    }
    // The label's box grows with the font size, so a sign of 70 gets 154 by 98 units and an arrow
    // of 200 gets 440 by 280.
    return ui.Label(parent, name, UiText::Verbatim(glyph), style)
        .At(at, {size * 2.2f, size * 1.4f});
}

// Four pages in a chain, each button asking the controller for the next page and the last one
// starting the input lesson. The handlers keep a reference to the controller, which sits on the
// root above these buttons.
void BuildInstructions(UiBuilder& ui, Node& root, TutorialController& t) {
    Node& a = Page(ui, root, "Instructions0a", t.instructions0aObject);
    DimAround(ui, a, GRID_HOLE);
    // The card covers y -740 to -300, so it stays inside the grid's hole and leaves the upper grid
    // in view.
    Node& ca = Card(ui, a,
                    {"tutorialwelcome",
                     "Welcome! Kanji and their parts fall into this grid, one block at a time."},
                    -520, SHORT_CARD);
    // Two buttons of 420 at x 235 and -235 leave 50 units between them and end at 445, inside the
    // card's half width of 480.
    Action(ui, ca, SHORT_CARD, "Next", NEXT, 235, [&t] { t.ShowPage(*t.instructions0bObject); });
    Action(ui, ca, SHORT_CARD, "Settings", {"settings", "Settings"}, -235,
           [&t] { t.OpenSettingsMenu(); });

    Node& b = Page(ui, root, "Instructions0b", t.instructions0bObject);
    DimAround(ui, b, GRID_HOLE);
    Node& cb =
        Card(ui, b, {"tutorialmerge", "Parts that touch join into a kanji."}, -430, TALL_CARD);
    // Tiles 170 wide at -280, 0 and 280 leave gaps of 110, and the signs stand in the middle of
    // those gaps at -140 and 140.
    Tile(ui, cb, "Sun", "日", false, {-280, MIDDLE});
    Glyph(ui, cb, "Plus", "+", {-140, MIDDLE}, 70);
    Tile(ui, cb, "Moon", "月", false, {0, MIDDLE});
    Glyph(ui, cb, "Makes", "→", {140, MIDDLE}, 70);
    Tile(ui, cb, "Bright", "明", true, {280, MIDDLE});
    Action(ui, cb, TALL_CARD, "Next", NEXT, 0, [&t] { t.ShowPage(*t.instructions0cObject); });

    Node& c = Page(ui, root, "Instructions0c", t.instructions0cObject);
    DimAround(ui, c, GRID_HOLE);
    Node& cc = Card(
        ui, c, {"tutorialwords", "Kanji that touch spell words, and a word clears from the grid."},
        -430, TALL_CARD);
    // Centres 180 apart with tiles of 170 leave a gap of 10, so the two blocks look as if they
    // touch, as the text says they must.
    Tile(ui, cc, "Bright", "明", true, {-250, MIDDLE});
    Tile(ui, cc, "Day", "日", false, {-70, MIDDLE});
    // The word the two make, with its meaning in the player's language.
    TextStyle literal = ShellLooks::Get().seal.Coloured(ShellLooks::Get().heading.color);
    // The word and its meaning are stacked around MIDDLE, 40 above and 40 below, so the pair is
    // level with the tiles to its left.
    ui.Label(cc, "Word", UiText::Verbatim("明日"), literal.Sized(64))
        .At({200, MIDDLE + 40}, {300, 80});
    Words(ui, cc, {"tomorrow", "tomorrow"}, {200, MIDDLE - 40}, {300, 70}, 44);
    Glyph(ui, cc, "Sparkle", "✨", {320, MIDDLE + 50}, 40);
    Action(ui, cc, TALL_CARD, "Next", NEXT, 0, [&t] { t.ShowPage(*t.instructions0dObject); });

    Node& d = Page(ui, root, "Instructions0d", t.instructions0dObject);
    DimAround(ui, d, GRID_HOLE);
    Node& cd = Card(
        ui, d, {"tutorialsteer", "Steer the falling block and drop it where it fits. Let's try!"},
        -520, SHORT_CARD);
    Action(ui, cd, SHORT_CARD, "Go", {"letsgo", "Let's go!"}, 0,
           [&t] { t.ActivateInputTutorial(); });
}

// One side's tap guide: the half of the screen to tap, its arrow, a hand, its words and a
// mock block that moves when tapped.
void BuildSideGuide(UiBuilder& ui, Node& page, bool left, TutorialController& t) {
    auto background = ui.Panel(page, left ? "LeftGuideBG" : "RightGuideBG", {GUIDE, 0});
    RectTransform& bg = background.rect();
    // Both anchors share one x, so the width is fixed at 540, while the y anchors from 0 to 1 with
    // a size of 0 make the panel as tall as the page. The left panel starts at the page's left
    // edge, the right one at its centre.
    bg.SetAnchors({left ? 0.0f : 0.5f, 0}, {left ? 0.0f : 0.5f, 1});
    // The pivot is on the inner edge, the one towards the middle of the screen. A later change of
    // width therefore moves the outer edge and leaves the inner one in place.
    bg.SetPivot({left ? 1.0f : 0.0f, 0.5f});
    bg.SetSizeDelta({540, 0});
    bg.SetAnchoredPosition({left ? 540.0f : 0.0f, 0});
    (left ? t.leftGuideBG : t.rightGuideBG) = bg;
    auto& labels = left ? t.leftLabels : t.rightLabels;
    const float side = left ? 0.0f : 1.0f;
    // Ties a finished label to its own side of the page. At comes after SetAnchors because the
    // position counts from the anchors: 270 units in from the edge is the middle of the 540 wide
    // half. The rect is also kept in the controller's list for that side.
    const auto label = [&](Built<Text> built, float y) {
        built.rect().SetAnchors({side, 0.5f}, {side, 0.5f});
        built.At({left ? 270.0f : -270.0f, y});
        labels.emplace_back(built.rect());
    };
    label(Glyph(ui, page, "Arrow", left ? "←" : "→", {}, 200, true), 120);
    label(Glyph(ui, page, "Hand", "👆", {}, 110), -80);
    label(Words(ui, page,
                left ? UiText("tapleft", "Tap here to move the block left")
                     : UiText("tapright", "Tap here to move the block right"),
                {}, {460, 200}, 44),
          -280);
    // Must come before the mock block is built: the arrow, hand and words lie in the way of taps,
    // but the block itself has to stay tappable.
    NoRaycasts(page);

    // The block starts 120 units to its side of the centre and its target lies 200 further out, so
    // the left one goes from x -120 to -320 at the same height.
    const float x = left ? -120.0f : 120.0f;
    auto to = ui.Box(page, "MockTarget").At({left ? x - 200 : x + 200, -560});
    Node& mock = Tile(ui, page, "MockBlock", left ? "明" : "自", false, {x, -560});
    mock.AddComponent<Button>().onClick.Add(
        [&t, left] { left ? t.MoveLeftMockBlock() : t.MoveRightMockBlock(); });
    if (left) {
        t.leftMockBlock = RectTransform::Of(mock);
        t.leftToLocation = to.rect();
    } else {
        t.rightMockBlock = RectTransform::Of(mock);
        t.rightToLocation = to.rect();
    }
}

// A message beside the back button, under the grid, where no block ever stands.
Node& GuideMessage(UiBuilder& ui, Node& parent, const char* name, UiText text) {
    // Spans x -360 to 500 and y -940 to -830: it begins where BACK_HOLE ends and its top is 30
    // units below the grid's lower edge at -800.
    auto box =
        ui.Panel(parent, name, {Color{0.1f, 0.1f, 0.2f, 0.6f}, 30}).At({70, -885}, {860, 110});
    // The colour is set on the finished label, replacing the one Words takes from the heading
    // style, since this box is dark.
    Words(ui, box, std::move(text), {}, {830, 100}, 34)->color = Color::White();
    return box.node();
}

void BuildTapGuides(UiBuilder& ui, Node& root, TutorialController& t) {
    BuildSideGuide(ui, Page(ui, root, "LeftTap", t.leftTapObject), true, t);
    BuildSideGuide(ui, Page(ui, root, "RightTap", t.rightTapObject), false, t);

    Node& down = Page(ui, root, "DownTap", t.downTapObject);
    ui.Panel(down, "DownGuideBG", {GUIDE, 0}).At({0, -690}, {480, 540});
    Glyph(ui, down, "Arrow", "↓", {0, -520}, 200, true);
    Glyph(ui, down, "Hand", "👆", {0, -720}, 110);
    GuideMessage(ui, down, "Words",
                 {"tapdown", "Tap low in the middle, or hold ↓, to drop the block fast"});
    // As in the side guides, this runs before the mock block exists so that the block keeps its
    // taps.
    NoRaycasts(down);
    DownAnimationView& fall = down.AddComponent<DownAnimationView>();
    // Down the grid's right column, clear of the next-level columns beside it.
    Node& mock = Tile(ui, down, "MockBlock", "自", false, {360, 120});
    fall.downMockBlock = RectTransform::Of(mock);
    // The first stop is the block's starting place and the others follow 200 units lower each. At
    // x 360 the tile reaches from 275 to 445, just inside the grid's right edge at 450.
    fall.locations = {{360, 120}, {360, -80}, {360, -280}};
    // The captured component lives on the page that holds the block. The button changes the fall's
    // speed and does not move the block itself.
    mock.AddComponent<Button>().onClick.Add([&fall] { fall.IncreaseSpeed(); });
}

void BuildInGameGuide(UiBuilder& ui, Node& root, TutorialController& t) {
    auto guide = ui.Box(root, "InGameTapGuide").Stretch();
    t.inGameTapGuide = guide.node();
    // Both messages share one place on the screen and start hidden, so at most one should be shown
    // at a time.
    const auto message = [&](const char* name, UiText text) -> Node& {
        Node& box = GuideMessage(ui, guide, name, text);
        box.SetActive(false);
        return box;
    };
    t.arrows_message =
        message("ArrowsMessage", {"followarrows", "Follow the arrows to make a kanji"});
    t.noarrows_message = message(
        "NoArrowsMessage", {"tapguide", "Tap left or right to steer, low in the middle to drop"});
    // These hints lie over a round in progress, so nothing in them may take a tap from the game.
    NoRaycasts(guide);
    guide.node().SetActive(false);
}

// Builds the second half of the tutorial: a card leading into the explanation, the explanation's
// pages, and the closing card whose button ends the tutorial.
void BuildExplanation(UiBuilder& ui, Node& root, TutorialController& t) {
    Node& second = Page(ui, root, "SecondInstructions", t.secondInstructionsObject);
    DimAround(ui, second, GRID_HOLE);
    Node& card = Card(ui, second,
                      {"tutorialsecond", "Well done! Now a quick look at the rest of the screen."},
                      -520, SHORT_CARD);
    Action(ui, card, SHORT_CARD, "Next", NEXT, 0, [&t] { t.ActivateUIExplanation(); });

    Node& explanation = Page(ui, root, "UIExplanation", t.uiExplanationObject);
    // Added before the mask pages, so it is an earlier sibling than the overlay and not one of the
    // pages the mask controller counts.
    auto counter = ui.Panel(explanation, "LevelUpCounter", ShellLooks::Get().card)
                       .At(COUNTER_HOLE.Center(), {COUNTER_HOLE.width, COUNTER_HOLE.height});
    LevelUpCounterView& counterView = counter.Add<LevelUpCounterView>();
    TextStyle count = ShellLooks::Get().heading.Sized(40);
    count.settings.wrap = true;
    ui.Label(counter, "Text", UiText::Verbatim(""), count).Size({560, 100}).Into(counterView.label);
    // Starts hidden; the mask controller calls ShowCounter and HideCounter on the view as the
    // counter page comes and goes.
    counter.node().SetActive(false);

    // The pages are the overlay's children; the overlay itself takes every tap.
    auto masks = ui.Box(explanation, "MaskObjects").Stretch();
    t.uiExplanation_maskObjects = masks.node();
    // A button needs a graphic to be hit. This one is fully transparent and, as the overlay is
    // stretched, turns the whole screen into the tap area.
    Image& catcher = masks.Add<Image>();
    catcher.color = Color::Clear();
    Button& tap = masks.Add<Button>();
    tap.SetTargetGraphic(&catcher);
    TutorialMaskController& mask = masks.Add<TutorialMaskController>();
    mask.button = tap;
    mask.tutorialController = t;
    mask.levelUpCounterView = counterView;
    // The order of the rows is the order of the pages, as the mask controller goes by child index.
    // The name "CounterLevel" matters too: its beginning is what brings in the counter.
    const struct {
        const char* name;
        Rect hole;
        UiText text;
        float y;
    } pages[] = {
        {"Score",
         SCORE_HOLE,
         {"explainscore", "Your score, your best and the kanji you have unlocked."},
         340},
        {"Grid", GRID_HOLE, {"explaingrid", "Make kanji and words here to score."}, 0},
        {"CounterLevel",
         COUNTER_HOLE,
         {"explaincounter", "Kanji and words still to make before the next level."},
         340},
        {"Back", BACK_HOLE, {"explainback", "Back to the menu: your round waits for you."}, -400},
    };
    for (const auto& page : pages) {
        auto box = ui.Box(masks, page.name).Stretch();
        DimAround(ui, box, page.hole);
        // The text is 220 high and the hint 80, so with centres 150 apart they just meet. For the
        // score page the text covers y 230 to 450 and the hint 150 to 230, clear of the hole that
        // starts at 780.
        Words(ui, box, page.text, {0, page.y}, {900, 220}, 50)->color = Color::White();
        Words(ui, box, {"taptogoon", "Tap to go on"}, {0, page.y - 150}, {600, 80}, 34)->color =
            Color::White();
        // The pages lie over the catcher as its children; without this their dimming panels could
        // take the taps. It runs on each page and not on the overlay, whose own image must stay
        // tappable.
        NoRaycasts(box);
    }

    Node& third = Page(ui, root, "ThirdInstructions", t.thirdInstructionsObject);
    DimAround(ui, third, GRID_HOLE);
    Node& last = Card(ui, third,
                      {"tutorialthird",
                       "That's all! Level up by making kanji and words, and new kanji join your "
                       "deck."},
                      -520, SHORT_CARD);
    Action(ui, last, SHORT_CARD, "Play", {"play", "Play ▶"}, 0, [&t] { t.DisableTutorial(); });
}

}  // namespace

// Creates the canvas root and its controller first, because the Build functions store nodes in the
// controller's fields and their buttons refer to it.
const Template<TutorialController> TutorialTemplate = [](Node& parent) -> TutorialController& {
    UiBuilder ui;
    Node& root = parent.CreateChild("TutorialCanvas");
    TutorialController& t = root.AddComponent<TutorialController>();
    t.canvas = root.AddComponent<Canvas>();
    t.canvas->sortingOrder = t.origCanvasOrder;
    t.canvasScaler = root.AddComponent<CanvasScaler>();
    // A match of 1 scales by height, so the canvas keeps its height on any screen and the vertical
    // positions above stay valid.
    t.canvasScaler->matchWidthOrHeight = 1;
    BuildInstructions(ui, root, t);
    BuildTapGuides(ui, root, t);
    BuildInGameGuide(ui, root, t);
    BuildExplanation(ui, root, t);
    return t;
};

namespace {
// Runs during static initialisation, which makes the template available by name. It has to stay
// below TutorialTemplate, as objects in one source file are initialised in the order they are
// defined.
const bool registered = TemplateRegistry::Register("tutorial", TutorialTemplate);
}

}  // namespace zorvane
