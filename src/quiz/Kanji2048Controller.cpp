/*
 * Plays the board page: shows the game model's tiles, turns swipes into pushes and reports a
 * result at the end. A turn runs from OnSwipe through ShiftGrid, Land and AddNewKanji to
 * AfterDeal, linked by animation callbacks, while currentState goes from MERGE to ADD_NEW to
 * USER_MOVE. OnSwipe turns the input off and AfterDeal turns it on again, so no push starts during
 * another. When nothing can be dealt or pushed, CheckIfWin starts the roulette, which Update
 * drives, or closes the page; both lead to Finish.
 */
#include "src/quiz/Kanji2048Controller.h"

#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/quiz/Kanji2048BlockView.h"
#include "src/quiz/SwipeGesture.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/ShellLooks.h"

#include <fmt/format.h>

namespace zorvane {

namespace {

using engine::Node;
using engine::Shade;
using engine::TextAlign;
using engine::Tone;
using engine::UiBuilder;
using engine::Vector2;

// Cells stand 10 apart (160 - 150), and a tile leaves 5 free on each side of its cell.
constexpr float CELL = 150;
constexpr float STEP = 160;
constexpr float TILE = 140;
constexpr int CELLS = Kanji2048Model::numRows * Kanji2048Model::numCols;

// Row 0 along the top edge, column 0 along the left, so pushes go where the swipes point.
Vector2 CellPlace(int index) {
    // The 1.5 centres a grid of four on the board's middle: index 0 lies at (-240, 240), index 1
    // at (-80, 240).
    const int row = index / Kanji2048Model::numCols;
    const int column = index % Kanji2048Model::numCols;
    return {(column - 1.5f) * STEP, (1.5f - row) * STEP};
}

void BuildBoard(UiBuilder& ui, Node& page, Kanji2048Controller& c) {
    auto board = ui.Panel(page, "KanjiGrid", {Shade(Tone::quiet), 24}).At({0, -40}, {660, 660});
    // The cells must be the board's first children, in index order, because CellNode takes the
    // child number as the cell index. The selector therefore comes after them.
    for (int index = 0; index < CELLS; ++index) {
        ui.Panel(board, fmt::format("Cell{}", index), {Shade(Tone::surfaceAlt), 18})
            .At(CellPlace(index), {CELL, CELL});
    }
    c.kanjiGridParent = engine::Ref<Node>(&board.node());
    auto selector = ui.Panel(board, "Selector", {Shade(Tone::accent), 22, 10}).Size({172, 172});
    // The frame takes no pointer hits, so it cannot catch a swipe.
    selector->raycastTarget = false;
    selector.node().SetActive(false);
    c.selector = engine::Ref<Node>(&selector.node());
}

// The swipe hint until the first push, then what the last push paid.
void BuildHeader(UiBuilder& ui, Node& page, Kanji2048Controller& c) {
    const ShellLooks& looks = ShellLooks::Get();
    auto hint = ui.Label(page, {"kanji2048hint", "Swipe: pieces that together make a kanji merge"},
                         looks.prompt)
                    .At({0, 360}, {860, 130});
    c.tutorialObject = engine::Ref<Node>(&hint.node());
    // Shares its place with the hint, so only one of them may show: ResetGrid brings back the
    // hint, ShiftGrid the points. The box is what gets switched, as the parent of pointsText.
    auto points = ui.Box(page, "PushPoints").At({0, 360}, {860, 90});
    ui.Label(points, {"pushpoints", "Points this push"}, looks.label.Aligned(TextAlign::Right))
        .At({-90, 0}, {560, 90});
    ui.Label(points, "Points", engine::UiText::Verbatim(""), looks.value.Aligned(TextAlign::Left))
        .At({300, 0}, {200, 90})
        .Into(c.pointsText);
    points.node().SetActive(false);
}

// Six places, one for each composite the roulette needs; a reached one shows its disc.
void BuildProgress(UiBuilder& ui, Node& page, Kanji2048Controller& c) {
    const ShellLooks& looks = ShellLooks::Get();
    ui.Label(page, {"kanjimade", "Kanji made"}, looks.label).At({0, -410}, {860, 60});
    auto nodes = ui.Box(page, "ProgressNodes").At({0, -475}, {600, 70});
    for (int i = 0; i < Kanji2048Controller::compositeThreshold; ++i) {
        // Six places 90 apart around the middle: the first at -225, the last at 225.
        auto place = ui.Panel(nodes, fmt::format("Node{}", i), {Shade(Tone::quiet), 28})
                         .At({(i - 2.5f) * 90, 0}, {56, 56});
        // Must stay the place's first child, which ShowProgress switches on and off.
        ui.Panel(place, "Reached", {Shade(Tone::accent), 22}).Size({44, 44});
    }
    c.progressNodes = engine::Ref<Node>(&nodes.node());
}

}  // namespace

// The three builders set the node references that OnEnable uses, so OnEnable must not run before
// they are done.
const engine::Template<Kanji2048Controller> Kanji2048Controller::Template =
    [](Node& parent) -> Kanji2048Controller& {
    UiBuilder ui;
    const ShellLooks& looks = ShellLooks::Get();
    auto page = ui.Panel(parent, "Kanji2048Page", looks.card).Size({920, 1080});
    Kanji2048Controller& c = page.Add<Kanji2048Controller>();
    page.Add<SwipeGesture>();
    ui.Label(page, {"kanji2048", "Kanji 2048"}, looks.heading).At({0, 480}, {860, 90});
    BuildHeader(ui, page, c);
    BuildBoard(ui, page, c);
    BuildProgress(ui, page, c);
    return c;
};

namespace {
// Stands below the template's definition, which is initialised first within this source file.
const bool registered =
    engine::TemplateRegistry::Register("kanji2048Page", Kanji2048Controller::Template);
}

void Kanji2048Controller::OnEnable() {
    // Closing shrinks the page to 0, so a page opened again needs its size back, and hasCompleted
    // cleared to report a second time.
    node().localScale = {1, 1, 1};
    hasCompleted = false;
    Subscribe();
    ResetGrid();
    game.emplace(startBoard);
    // The start board is shown at once, without the pop and without callbacks; only the tile dealt
    // below is animated.
    for (int index = 0; index < CELLS; ++index) {
        const Kanji2048Model::Cell cell{index % Kanji2048Model::numCols,
                                        index / Kanji2048Model::numCols};
        if (const MatchData::Tile& tile = game->Model().At(cell)) {
            Place(tile, cell, false, nullptr);
        }
    }
    ShowProgress();
    // AddNewKanji does nothing in any other state, so this must come first for the opening deal.
    currentState = Kanji2048State::MERGE;
    AddNewKanji(false);
}

void Kanji2048Controller::Subscribe() {
    // Drops earlier subscriptions first, so that opening the page again does not make one swipe
    // push twice.
    Unsubscribe();
    for (Direction dir : {Direction::RIGHT, Direction::DOWN, Direction::LEFT, Direction::UP}) {
        swipes.emplace_back(SwipeGesture::EventOf(dir), [this, dir] { OnSwipe(dir); });
    }
}

void Kanji2048Controller::OnDestroy() {
    Unsubscribe();
}

// The input goes off with the subscriptions, so a swipe left over from an ended game cannot
// push the next game's board while its first tile appears.
void Kanji2048Controller::Unsubscribe() {
    swipes.clear();
    SwipeGesture::Deactivate();
}

void Kanji2048Controller::OnSwipe(Direction dir) {
    // A push that the game refuses costs no turn: state and input stay as they are.
    if (!game->CanPush(dir)) {
        return;
    }
    currentState = Kanji2048State::MERGE;
    SwipeGesture::Deactivate();
    ShiftGrid(dir);
}

Node& Kanji2048Controller::CellNode(int index) const {
    return kanjiGridParent->GetChild(index);
}

Kanji2048BlockView* Kanji2048Controller::GetGridObject(Kanji2048Model::Cell cell) const {
    Node& holder = CellNode(cell.Index());
    return holder.childCount() > 0 ? holder.GetChild(0).GetComponent<Kanji2048BlockView>()
                                   : nullptr;
}

void Kanji2048Controller::ResetGrid() {
    // Without a roulette Update has nothing to do, so the selector rests until InitSelector.
    roulette.reset();
    selector->SetActive(false);
    for (int index = 0; index < CELLS; ++index) {
        Node& holder = CellNode(index);
        for (size_t i = 0; i < holder.childCount(); ++i) {
            engine::Destroy(holder.GetChild(i));
        }
    }
    tutorialObject->SetActive(true);
    pointsText->node().parent()->SetActive(false);
}

void Kanji2048Controller::AddNewKanji(bool playSound) {
    // Each arriving tile of a push asks for a deal, and only the first may get it: with three
    // tiles sliding, one call deals and two return here.
    if (currentState != Kanji2048State::MERGE) {
        return;
    }
    if (playSound && Managers::Audio()) {
        Managers::Audio()->PlayPopUpOpenSound(0);
    }
    // Before the deal, so the push's later requests do nothing also when nothing was dealt.
    currentState = Kanji2048State::ADD_NEW;
    const std::optional<Kanji2048Game::Deal> deal = game->DealNext();
    if (!deal) {
        CheckIfWin();
        return;
    }
    // Input comes back only when the new tile has finished its pop.
    Place(deal->tile, deal->cell, true, [this] { AfterDeal(); });
}

void Kanji2048Controller::Place(const MatchData::Tile& tile, Kanji2048Model::Cell cell,
                                bool useAnimation, std::function<void()> callback) {
    Kanji2048BlockView& view = Kanji2048BlockView::Build(CellNode(cell.Index()), TILE);
    // An older tile may still sit in this cell until it is destroyed. GetGridObject takes the
    // first child, so the new one has to be in front.
    view.node().SetAsFirstSibling();
    view.SetLiteral(tile->finalKanji);
    // A colour index of 1 or less keeps the colour of a dealt piece.
    if (const int colorIndex = Kanji2048Game::ColorIndexOf(*tile); colorIndex > 1) {
        view.SetColor(colorIndex);
    }
    if (useAnimation) {
        view.AnimateAppearance(std::move(callback));
    } else if (callback) {
        // Without animation the callback runs before Place returns.
        callback();
    }
}

void Kanji2048Controller::AfterDeal() {
    ShowProgress();
    // Reaching the threshold does not end the game by itself; play goes on until no push is left.
    if (game->AnyValidMovesLeft()) {
        currentState = Kanji2048State::USER_MOVE;
        SwipeGesture::Activate();
    } else {
        CheckIfWin();
    }
}

void Kanji2048Controller::ShowProgress() {
    // Counted anew from the grid each time: a count of 3 lights the first three discs and puts out
    // the rest.
    const int count = game->GetNumberOfCompositeKanjiInGrid();
    for (int i = 0; i < compositeThreshold; ++i) {
        progressNodes->GetChild(i).GetChild(0).SetActive(i < count);
    }
}

void Kanji2048Controller::ShiftGrid(Direction dir) {
    tutorialObject->SetActive(false);
    pointsText->node().parent()->SetActive(true);
    // The model has the whole push behind it here, while the tiles still stand in their old cells.
    // Land depends on that to find them by their start positions.
    const Kanji2048Game::Push push = game->PushTowards(dir);
    lastPushPoints = push.points;
    pointsText->text = fmt::format("+{}", push.points);
    for (const Kanji2048Game::Landing& landing : push.landings) {
        Land(landing, dir);
    }
}

// Each tile slides to its landing; the first to arrive pays the landing's points and places
// it, anew in its own cell for a tile that only travelled, with the pop for a merged one.
void Kanji2048Controller::Land(const Kanji2048Game::Landing& landing, Direction dir) {
    const Vector2 end = CellPlace(landing.cell.Index());
    const bool merged = landing.tile->IsMerged();
    for (size_t q = 0; q < landing.travels.size(); ++q) {
        // The travel at index 0 pays and places for the whole landing; the others only remove
        // their own tile and ask for a deal. So two tiles merging score once and leave one new
        // tile.
        const KanjiGridDatum& travel = landing.travels[q];
        Kanji2048BlockView* view = GetGridObject(travel.startPos);
        if (!view) {
            continue;
        }
        const Vector2 start = CellPlace(travel.startPos.Index());
        Node& moved = view->node();
        std::function<void()> arrived;
        if (q == 0) {
            // The landing is captured by value, because the push it belongs to is gone when the
            // slide ends.
            arrived = [this, &moved, landing, merged] {
                if (Managers::Score()) {
                    Managers::Score()->OnScore(landing.points);
                }
                // The old tile is destroyed only after its replacement stands in the cell, for a
                // merged one after the pop.
                Place(landing.tile, landing.cell, merged, [this, &moved] {
                    engine::Destroy(moved);
                    AddNewKanji(true);
                });
            };
        } else {
            arrived = [this, &moved] {
                engine::Destroy(moved);
                AddNewKanji(false);
            };
        }
        // The tile is a child of its start cell, so the target is a difference: from column 0 to
        // column 2 of one row it is (320, 0).
        view->AnimateMovement(travel, dir, {end.x - start.x, end.y - start.y, 0},
                              std::move(arrived));
    }
}

void Kanji2048Controller::CheckIfWin() {
    // Composites are counted as they stand on the final board, not as they were made.
    if (game->GetNumberOfCompositeKanjiInGrid() < compositeThreshold) {
        EndMinigame();
    } else {
        InitSelector();
    }
}

void Kanji2048Controller::InitSelector() {
    selector->SetActive(true);
    roulette.emplace(game->RouletteCells());
    MoveSelectorToIndex(roulette->LastCell());
}

void Kanji2048Controller::MoveSelectorToIndex(int index) {
    // A negative index means no cell, so the selector stays put and makes no sound.
    if (index < 0) {
        return;
    }
    if (Managers::Audio()) {
        Managers::Audio()->PlayBipSound();
    }
    const Vector2 place = CellPlace(index);
    selector->localPosition = {place.x, place.y, 0};
}

void Kanji2048Controller::Update() {
    if (!roulette || !roulette->IsRunning()) {
        return;
    }
    // The last hop is shown before the stop is checked. In the next frame the check at the top
    // returns, so StopSelector runs once per roulette.
    if (const std::optional<int> hop = roulette->Step(engine::Time::deltaTime)) {
        MoveSelectorToIndex(*hop);
    }
    if (!roulette->IsRunning()) {
        StopSelector();
    }
}

void Kanji2048Controller::StopSelector() {
    engine::TweenScale(*selector, 1.12f, 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
    if (Managers::Audio()) {
        Managers::Audio()->PlayPowerupSound();
    }
    // The cell of the last hop decides the kanji. If the model has none there, the game ends with
    // an empty result.
    const std::optional<Kanji> focused = game->Model().GetKanjiFromIndex(roulette->LastCell());
    if (!focused) {
        EndMinigame();
        return;
    }
    CloseSuccessfully({focused, game->GetStandaloneKanjiInGrid()});
}

// Shrinks the page first and reports an empty result after the 0.5 s this takes. The owner's
// callback can tell by the missing kanji that there is nothing to go on with.
void Kanji2048Controller::EndMinigame() {
    Unsubscribe();
    CloseQuizlet();
    StartRoutine([this]() -> engine::Routine {
        co_await engine::Wait(0.5);
        Finish({});
    });
}

// Reports before it shrinks, the reverse of EndMinigame: the chosen tile stays in view for 1.5 s
// of real time, then the owner can move on while the page is still full size, and 0.5 s later it
// closes.
void Kanji2048Controller::CloseSuccessfully(Result result) {
    Unsubscribe();
    StartRoutine([this, result = std::move(result)]() -> engine::Routine {
        co_await engine::WaitRealtime(1.5);
        Finish(result);
        co_await engine::Wait(0.5);
        CloseQuizlet();
    });
}

void Kanji2048Controller::CloseQuizlet() {
    engine::TweenScale(node(), 0.0f, 0.5f).SetEase(engine::Ease::InCubic);
}

void Kanji2048Controller::Close() {
    EndMinigame();
}

void Kanji2048Controller::Finish(const Result& result) {
    // Close and the roulette's end can both have a routine waiting; the first to get here reports
    // and the second is dropped, so onComplete runs at most once per opening.
    if (std::exchange(hasCompleted, true)) {
        return;
    }
    if (onComplete) {
        onComplete(result);
    }
}

}  // namespace zorvane
