/*
 * Builds and animates a vertical meter whose cells fill with colour, carry gems at two limit
 * heights and can be covered by locks. The template creates the cells first and adds the view
 * last, so that Awake can collect the cell sprites into the static meterSprites. Later work goes
 * from a cell index through CellNode to that cell's node, and finds the gem as first child and the
 * lock as last. Heights count from 1, cell indices from 0. KanjiQueue events prompt the gem
 * checks, while height and lock changes arrive by direct calls.
 */
#include "src/grid/view/LimitMeterView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Routine.h"
#include "engine/core/Sequence.h"
#include "engine/ui/TemplateRegistry.h"
#include "src/grid/controller/round/LimitMeter.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"

#include <algorithm>

namespace zorvane {

using engine::Color;
using engine::Node;
using engine::Sprite;

namespace {

const bool registered =
    engine::ClassState::Register("LimitMeterView", &LimitMeterView::ResetClassState);

constexpr float CELL = 0.84f;
// A limit is a height counted from 1, so its cell index is one less.
constexpr int firstGem = LimitMeter::firstLimit - 1;
constexpr int secondGem = LimitMeter::secondLimit - 1;
constexpr int topCell = LimitMeterView::CELLS - 1;
const Color GEM{0.35f, 0.85f, 1, 1};
const Color LOCK{0.95f, 0.75f, 0.2f, 1};

Sprite& AddSprite(Node& node, engine::Vector2 size, float radius, Color color, int order) {
    Sprite& sprite = node.AddComponent<Sprite>();
    sprite.size = size;
    sprite.radius = radius;
    sprite.color = color;
    sprite.sortingOrder = order;
    return sprite;
}

// A padlock drawn by code: body and shackle, hidden until its cell locks.
void BuildLock(Node& cell) {
    // The sorting orders stack the parts: cell 2, gem 4, shackle 5, body 6, so a lock covers the
    // gem of a limit cell.
    Node& lock = cell.CreateChild("Lock");
    AddSprite(lock.CreateChild("Shackle"), {0.4f, 0.5f}, 0.2f, LOCK, 5).outline = 0.09f;
    lock.GetChild(0).localPosition = {0, 0.14f, 0};
    Node& body = lock.CreateChild("Body");
    body.localPosition = {0, -0.1f, 0};
    AddSprite(body, {0.6f, 0.44f}, 0.08f, LOCK, 6);
    lock.localScale = {0, 0, 0};
    lock.SetActive(false);
}

// Cell i: limit cells stand in front and carry a gem (a turned square) as their first child;
// the top cell is round; every cell's last child is its lock.
Node& BuildCell(Node& meter, int i) {
    Node& cell = meter.CreateChild("Cell " + std::to_string(i + 1));
    const bool isLimit = i == firstGem || i == secondGem;
    // Cells sit one unit apart while CELL is 0.84, which leaves a gap of 0.16 between neighbours.
    cell.localPosition = {0, static_cast<float>(i), isLimit || i == topCell ? -0.2f : 0};
    AddSprite(cell, {CELL, CELL}, i == topCell ? CELL / 2 : 0.14f, {1, 1, 1, 0.5f}, 2);
    if (isLimit) {
        Node& gem = cell.CreateChild("Gem");
        gem.localEulerAngles = {0, 0, 45};
        AddSprite(gem, {0.34f, 0.34f}, 0.04f, GEM, 4);
        // The requirement may already be met when the meter is built, so the gem's first state is
        // read here rather than left to a later event.
        const bool due = i == firstGem ? LimitMeter::IsFirstLimitRequirementMet()
                                       : LimitMeter::IsSecondLimitRequirementMet();
        gem.SetActive(due);
    }
    // The lock must be created after the gem, because LockOf takes the last child and the gem code
    // takes child 0.
    BuildLock(cell);
    return cell;
}

// Null for an index outside the meter or a cell with no sprite; callers rely on this as their
// range check.
Node* CellNode(int index) {
    if (index < 0 || index >= LimitMeterView::CELLS || !LimitMeterView::meterSprites[index]) {
        return nullptr;
    }
    return &LimitMeterView::meterSprites[index]->node();
}

Node& LockOf(const Node& cell) {
    return cell.GetChild(cell.childCount() - 1);
}

// The lock at rest, shown or not, and its cell's own sprite the other way round.
void PlaceLock(int index, bool locked) {
    Node* cell = CellNode(index);
    if (!cell) {
        return;
    }
    Node& lock = LockOf(*cell);
    // A tween still running on the lock would keep changing the scale and rotation set below.
    engine::KillTweens(lock);
    lock.localScale = locked ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0};
    lock.localEulerAngles = {};
    lock.SetActive(locked);
    // Only the cell's sprite component is switched off, so its colour is kept and shows again on
    // unlocking.
    LimitMeterView::meterSprites[index]->SetEnabled(!locked);
}

void PlaySound(void (AudioManager::*play)()) {
    if (AudioManager* audio = Managers::Audio()) {
        (audio->*play)();
    }
}

}  // namespace

void LimitMeterView::ResetClassState() {
    meterSprites = {};
    limitMeterHeight = 0;
    IS_DEBUG = false;
}

void LimitMeterView::Awake() {
    queueSetup = engine::Subscription(KanjiQueue::OnKanjiQueueSetup,
                                      [this] { CheckIfShouldDisplayLimitGem(); });
    // Child order decides the index: child 0 becomes cell 0. The second bound allows for a node
    // with fewer children than CELLS.
    for (int i = 0; i < CELLS && static_cast<size_t>(i) < node().childCount(); ++i) {
        meterSprites[i] = node().GetChild(i).GetComponent<Sprite>();
    }
}

void LimitMeterView::Start() {
    newKanji = engine::Subscription(KanjiQueue::OnNewKanjiAdded,
                                    [this] { CheckIfShouldIntroduceLimitGem(); });
}

// Colours just the cell at this height (height 3 paints index 2) and leaves the lower ones as they
// are. A height of 0 or above CELLS is still stored but paints nothing.
void LimitMeterView::SetHeight(int height, Color color) {
    limitMeterHeight = height;
    if (height < 1 || height > CELLS || !meterSprites[height - 1]) {
        return;
    }
    meterSprites[height - 1]->color = color;
    const bool limitDue =
        (height == LimitMeter::firstLimit && LimitMeter::IsFirstLimitRequirementMet()) ||
        (height == LimitMeter::secondLimit && LimitMeter::IsSecondLimitRequirementMet());
    if (limitDue) {
        PlaySound(&AudioManager::PlayPowerupSound);
        AnimateGem(height - 1);
    }
}

// Also removes the locks, which would otherwise keep the cell sprites hidden.
void LimitMeterView::ResetHeight() {
    ResetLocksManually();
    limitMeterHeight = 0;
    for (int i = 0; i < CELLS; ++i) {
        ResetLimitBlock(i);
    }
}

void LimitMeterView::ResetLimitBlock(int index) {
    if (CellNode(index)) {
        meterSprites[index]->color = baseColor;
    }
}

// With a height of 3 this asks for position 4, which is cell index 3. On a full meter the clamp
// gives the top cell.
engine::Vector3 LimitMeterView::GetPositionOfNext() {
    return GetPositionByIndex(limitMeterHeight + 1);
}

// The index counts from 1 here, unlike in the lock methods. A missing cell gives the zero vector.
engine::Vector3 LimitMeterView::GetPositionByIndex(int index) {
    const Node* cell = CellNode(std::clamp(index - 1, 0, CELLS - 1));
    return cell ? cell->position() : engine::Vector3{};
}

// Handles the cells from startIndex up to but not including endIndex, one after another: 2 and 5
// lock cells 2, 3 and 4. The callback follows the wait after the last cell, and an empty range
// still runs it.
void LimitMeterView::SetLocks(int startIndex, int endIndex, bool state,
                              std::function<void()> callback) {
    if (IS_DEBUG) {
        LOG(LimitMeterView, "Set Locks");
    }
    StartRoutine(
        [this, startIndex, endIndex, state, callback = std::move(callback)]() -> engine::Routine {
            if (IS_DEBUG) {
                LOG(LimitMeterView, "SetLocks. startIndex={}; endIndex={}", startIndex, endIndex);
            }
            for (int i = startIndex; i < endIndex; ++i) {
                if (state) {
                    PlaySound(&AudioManager::PlayDropSound);
                }
                SetLock(i, state);
                co_await engine::Wait(state ? lockStep : 0);
            }
            if (callback) {
                callback();
            }
        });
}

void LimitMeterView::SetLock(int index, bool state) {
    if (IS_DEBUG) {
        LOG(LimitMeterView, "SetLock: {}, {}; index < meterSprites.Length ? {}", index,
            state ? "True" : "False", index < CELLS ? "True" : "False");
    }
    Node* cell = CellNode(index);
    if (!cell) {
        return;
    }
    // Puts the lock in its final state first; when locking, the scale is then set back to zero so
    // that it can grow in.
    PlaceLock(index, state);
    if (!state) {
        return;
    }
    Node& lock = LockOf(*cell);
    lock.localScale = {0, 0, 0};
    // Two sequences run side by side for 0.5 seconds each: growth past full size and back (0.3 +
    // 0.2), and the spin (0.1 + 0.4). The spin adds 1260 + 180 = 1440 degrees, four whole turns,
    // so the lock ends upright.
    engine::Sequence::Create()
        .Append(engine::TweenScale(lock, 1.25f, 0.3f))
        .Append(engine::TweenScale(lock, 1, 0.2f));
    // The callback runs half a second later, when the lock may be gone, so it holds a reference
    // and tests it.
    engine::Ref<Node> locked(lock);
    engine::Sequence::Create()
        .Append(engine::TweenLocalRotate(lock, {0, 0, 1260}, 0.1f).SetRelative())
        .Append(engine::TweenLocalRotate(lock, {0, 0, 180}, 0.4f)
                    .SetRelative()
                    .SetEase(engine::Ease::OutQuart))
        .AppendCallback([locked] {
            if (locked) {
                locked->localScale = {1, 1, 1};
                locked->localEulerAngles = {};
            }
        });
}

// Locks the same half-open range as SetLocks, but at once, with no sound, animation or callback.
void LimitMeterView::SetLocksManually(int startIndex, int endIndex) {
    if (IS_DEBUG) {
        LOG(LimitMeterView, "SetLocksManually: {}->{}", startIndex, endIndex);
    }
    for (int i = startIndex; i < endIndex; ++i) {
        PlaceLock(i, true);
    }
}

void LimitMeterView::ResetLocksManually() {
    for (int i = 0; i < CELLS; ++i) {
        PlaceLock(i, false);
    }
}

// The lock node's active flag is the record of the state, so a cell counts as locked from the
// start of its animation.
bool LimitMeterView::IsLocked(int index) {
    const Node* cell = CellNode(index);
    return cell && LockOf(*cell).activeSelf();
}

void LimitMeterView::TransformFromSingleToTriple() {
    engine::TweenScale(node(), tripleNextScale, time);
}

void LimitMeterView::TransformFromTripleToSingle() {
    engine::TweenScale(node(), singleNextScale, time);
}

void LimitMeterView::ShowDueGems(bool introduce) {
    const std::pair<int, int> limits[] = {{firstGem, LimitMeter::firstLimitUnlockRequirement},
                                          {secondGem, LimitMeter::secondLimitUnlockRequirement}};
    for (const auto& [index, requirement] : limits) {
        // A gem already showing is skipped, so repeated calls don't introduce it again. Reaching
        // the requirement exactly is enough.
        if (!IsGemActive(index) && KanjiQueue::maxIndex >= requirement) {
            introduce ? IntroduceLimitGem(index) : SetLimitGemToActive(index);
        }
    }
}

bool LimitMeterView::IsGemActive(int limitIndex) {
    const Node* cell = CellNode(limitIndex);
    // Ordinary cells have the lock as their single child, so without the count check child 0 would
    // be the lock and a locked cell would pass for one with a gem.
    return cell && cell->childCount() > 1 && cell->GetChild(0).activeSelf();
}

void LimitMeterView::SetLimitGemToActive(int limitIndex) {
    Node* cell = CellNode(limitIndex);
    if (cell && cell->childCount() > 1) {
        cell->GetChild(0).SetActive(true);
    }
}

void LimitMeterView::IntroduceLimitGem(int limitIndex) {
    SetLimitGemToActive(limitIndex);
    AnimateGem(limitIndex);
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayPopUpOpenSound(0);
    }
}

void LimitMeterView::AnimateGem(int index) {
    Node* cell = CellNode(index);
    if (!cell) {
        return;
    }
    // The shake strength follows the cell's current scale, which is put back at the end so that no
    // leftover distortion remains.
    const float s = cell->localScale.x;
    engine::Ref<Node> shaken(*cell);
    engine::TweenShakeScale(*cell, 0.5f, 1.25f * s, 10, 90, false).OnComplete([shaken, s] {
        if (shaken) {
            shaken->localScale = {s, s, s};
        }
    });
}

const engine::Template<LimitMeterView> LimitMeterTemplate = [](Node& parent) -> LimitMeterView& {
    Node& meter = parent.CreateChild("LimitMeter");
    // Cells must exist before the component is added, since Awake reads them from the node's
    // children.
    for (int i = 0; i < LimitMeterView::CELLS; ++i) {
        BuildCell(meter, i);
    }
    return meter.AddComponent<LimitMeterView>();
};

namespace {
const bool templateRegistered =
    engine::TemplateRegistry::Register("limit meter", LimitMeterTemplate);
}

}  // namespace zorvane
