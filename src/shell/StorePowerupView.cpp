/*
 * Shows one power-up product at a time with its owned count, pages through the products and
 * launches the shown one on a press. Each change of product goes through SetPowerup, which stores
 * the index, lifts the lockout and redraws icon and count. The index and the launch callback
 * belong to the class, so a newly created view continues with the product shown last until
 * ResetClassState. A repeating reminder now and then switches to an owned product and pulses the
 * view.
 */
#include "src/shell/StorePowerupView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/StandIn.h"

namespace zorvane {

namespace {
const bool registered =
    engine::ClassState::Register("StorePowerupView", &StorePowerupView::ResetClassState);

// The id must be a key of `powerupDic`, as the result of the search is used directly; a new entry
// in `products` therefore needs one there too.
STORE_POWERUP KindOf(const std::string& id) {
    return StorePowerups::powerupDic.find(id)->second;
}
}  // namespace

// The order is the paging order, and `powerupIndex` counts into it.
const std::vector<StorePowerupView::Product> StorePowerupView::products = {
    {"bomb", "💣"},       {"remove1", "❌"},   {"remove3", "❌"}, {"remove5", "❌"},
    {"swap1", "🔄"},      {"swap3", "🔄"},     {"swap5", "🔄"},   {"lucky", "🍀"},
    {"arrow", "➡️"}, {"next", "⏭️"}, {"slow", "🐢"},    {"double_bonus", "✨"}};

void StorePowerupView::ResetClassState() {
    powerupIndex = 0;
    launchStorePowerup = nullptr;
}

void StorePowerupView::Awake() {
    powerupButton->onClick.Add([this] { LaunchPowerup(); });
    previousButton->onClick.Add([this] { SetPreviousPowerup(); });
    nextButton->onClick.Add([this] { SetNextPowerup(); });
    Init();
}

// Does its work once per view; a second run would start another repeating reminder beside the
// first.
void StorePowerupView::Init() {
    if (isInited) {
        return;
    }
    isInited = true;
    SetPowerup(powerupIndex);
    InvokeRepeating([this] { Reminder(); }, repeatRate - 1, repeatRate);
}

// Counts change in the store, the bonus minigame and the power-up controller.
void StorePowerupView::Update() {
    UpdateNumberRemaining(StorePowerups::GetOwnedCount(KindOf(GetCurrentID())));
}

// An unknown id leaves the index as it was, and the current product is simply shown again.
void StorePowerupView::SetCurrent(const std::string& id) {
    for (size_t i = 0; i < products.size(); ++i) {
        if (products[i].id == id) {
            powerupIndex = static_cast<int>(i);
            break;
        }
    }
    SetPowerup(powerupIndex);
}

void StorePowerupView::SetPowerup(int index) {
    // Paging hands over an index that may be one past either end, -1 or 12 with the twelve
    // products, and relies on WrapIndex for a usable one. When it returns none, nothing changes.
    const std::optional<int> wrapped =
        StorePowerups::WrapIndex(index, static_cast<int>(products.size()));
    if (!wrapped) {
        return;
    }
    powerupIndex = *wrapped;
    // The pending unlock is cancelled along with the lock; left running, it could end the lock of
    // a later launch too early.
    CancelInvoke(lockOutRemoval);
    lockOut = false;
    powerupImage->text = products[powerupIndex].icon;
    // Forces the Update below to write the count even if the new product has the same number as
    // the old one.
    shownCount = -1;
    Update();
}

void StorePowerupView::SetNextPowerup() {
    engine::Analytics::CustomEvent("SetNextPowerup");
    SetPowerup(powerupIndex + 1);
}

void StorePowerupView::SetPreviousPowerup() {
    engine::Analytics::CustomEvent("SetPreviousPowerup");
    SetPowerup(powerupIndex - 1);
}

void StorePowerupView::LaunchPowerup() {
    if (lockOut) {
        return;
    }
    const STORE_POWERUP kind = KindOf(GetCurrentID());
    if (launchStorePowerup) {
        launchStorePowerup(kind);
    } else {
        StandIn::Announce("StorePowerupView", "no power-up controller launches it yet");
    }
    // Further presses are ignored for `lockOutTimer`, whether or not a callback was set. The
    // handle is kept so that SetPowerup can cancel the unlock.
    lockOut = true;
    lockOutRemoval = Invoke([this] { lockOut = false; }, lockOutTimer);
}

void StorePowerupView::Reminder() {
    // Collects the indexes of owned products, so the random pick never lands on one with a count
    // of 0; owning none leaves the view as it is.
    std::vector<int> owned;
    for (size_t i = 0; i < products.size(); ++i) {
        if (StorePowerups::GetOwnedCount(KindOf(products[i].id)) > 0) {
            owned.push_back(static_cast<int>(i));
        }
    }
    if (owned.empty()) {
        return;
    }
    // The upper bound has to be exclusive: with three owned products the pick is 0, 1 or 2.
    SetPowerup(owned[engine::Random::Range(0, static_cast<int>(owned.size()))]);
    AnimateReminder();
}

void StorePowerupView::AnimateReminder() {
    engine::Node& self = node();
    // The present x scale is the base for all three axes, so the view must be scaled uniformly.
    const float s = self.localScale.x;
    // Two pulses up to 1.125 times the size and back, four steps of 0.125 each, 0.5 in all. The
    // callback then sets the exact base scale, and the life token ties the sequence to the node
    // whose reference it holds.
    engine::Sequence::Create()
        .Append(engine::TweenScale(self, 1.125f * s, 0.125f))
        .Append(engine::TweenScale(self, s, 0.125f))
        .Append(engine::TweenScale(self, 1.125f * s, 0.125f))
        .Append(engine::TweenScale(self, s, 0.125f))
        .AppendCallback([&self, s] {
            self.localScale = {s, s, s};
        })
        .SetTarget(self.LifeToken());
}

void StorePowerupView::UpdateNumberRemaining(int number) {
    // Update calls this on every frame, so an unchanged count returns before touching the label or
    // the overlay.
    if (number == shownCount) {
        return;
    }
    shownCount = number;
    numberRemaining->text = "x" + std::to_string(number);
    disabledOverlay->SetActive(number <= 0);
}

const engine::Template<StorePowerupView> StorePowerupTemplate =
    [](engine::Node& parent) -> StorePowerupView& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    // In the strip under the grid, between the back button and the bomb button.
    auto box = ui.Box(parent, "StorePowerups").At({-150, -870}, {400, 170});
    StorePowerupView& view = box.Add<StorePowerupView>();
    ui.Button(box, "Previous", UiText::Verbatim("◀"), looks.close)
        .At({-140, 0}, {90, 90})
        .Into(view.previousButton);
    // No press handlers are attached here: Awake adds them through the three wired button
    // references.
    auto launch = ui.Button(box, "Launch", UiText::Verbatim(""), looks.icon)
                      .At({0, 0}, {150, 150})
                      .Into(view.powerupButton);
    ui.Label(launch, "Icon", UiText::Verbatim(""), looks.icon.label)
        .Stretch()
        .Into(view.powerupImage);
    auto overlay = ui.Panel(launch, "Disabled", {Shade(0, 0, 0, 0.45f), 75}).Stretch();
    view.disabledOverlay = overlay.node();
    ui.Label(box, "Count", UiText::Verbatim("x0"), looks.value.Sized(32))
        .At({55, -55}, {70, 44})
        .Into(view.numberRemaining);
    ui.Button(box, "Next", UiText::Verbatim("▶"), looks.close)
        .At({140, 0}, {90, 90})
        .Into(view.nextButton);
    return view;
};

namespace {
const bool templateRegistered =
    engine::TemplateRegistry::Register("store power-ups", StorePowerupTemplate);
}

}  // namespace zorvane
