/*
 * Runs a self-repeating countdown with tip pages over a paused round. OnEnable resets the state
 * and calls Tick, and Tick schedules its own next call after a fade in and out, so the chain goes
 * on until `timer` falls below zero or OnDisable kills it. Along the way Tick starts TurnPage,
 * whose fades run in a second sequence beside the countdown. The template builds the node tree and
 * fills in the references those methods use.
 */
#include "src/shell/OfflineAdvertisementManager.h"

#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

using engine::Color;
using engine::Tween;

namespace {

constexpr int TICK_FROM = 4;

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void OfflineAdvertisementManager::OnEnable() {
    BlockGridController::SetRunning(false);
    countdown.Kill();
    pageTurn.Kill();
    for (const auto& page : pages) {
        page->node().SetActive(false);
    }
    pageIndex = 0;
    timer = TIME_LIMIT;
    // Only the first page needs its alpha put back: an earlier run may have faded it to 0, while
    // TurnPage sets each later page to 0 itself before fading it in.
    pages[0]->color = WithAlpha(pages[0]->color, 1);
    pages[0]->node().SetActive(true);
    Tick();
}

void OfflineAdvertisementManager::OnDisable() {
    countdown.Kill();
    pageTurn.Kill();
}

// Writes the current number first and then counts down, so further on `timer` is one less than the
// number shown. Each call lasts two fades of 0.5 s, one second in all; the call that writes 0
// closes the panel at once.
void OfflineAdvertisementManager::Tick() {
    timerGroup->alpha = 0;
    timerText->text = std::to_string(timer);
    --timer;
    if (timer < 0) {
        GameManager* game = Managers::Game();
        if (game && game->IsIn<GamePlayState>()) {
            BlockGridController::StartRunning();
        }
        (node().parent() ? *node().parent() : node()).SetActive(false);
        return;
    }
    // As the decrement is already done, the sound goes with the shown numbers 5, 4, 3, 2 and 1.
    if (timer <= TICK_FROM) {
        if (AudioManager* audio = Managers::Audio()) {
            audio->PlayTickSound();
        }
    }
    // Three pages give a slice of 10, so pages turn at `timer` 20 and 10, while 21 and 11 are
    // shown. At 0 the last page is already up and the index check prevents another turn. The slice
    // has to be at least 1, which means 1 to 30 pages.
    const int slice = TIME_LIMIT / static_cast<int>(pages.size());
    if (timer % slice == 0 && pageIndex < static_cast<int>(pages.size()) - 1) {
        TurnPage();
    }
    const auto life = node().LifeToken();
    countdown = engine::Sequence::Create()
                    .Append(Tween::ToField(timerGroup->alpha, 1, FADE, life))
                    .Append(Tween::ToField(timerGroup->alpha, 0, FADE, life))
                    .AppendCallback([this] { Tick(); });
    countdown.SetTarget(life);
}

void OfflineAdvertisementManager::TurnPage() {
    engine::Text& current = *pages[pageIndex];
    const auto life = node().LifeToken();
    pageTurn = engine::Sequence::Create()
                   .Append(Tween::ToField(current.color, WithAlpha(current.color, 0), FADE, life))
                   .AppendCallback([this] {
                       pages[pageIndex]->node().SetActive(false);
                       ++pageIndex;
                       engine::Text& next = *pages[pageIndex];
                       next.color = WithAlpha(next.color, 0);
                       next.node().SetActive(true);
                       // The fade-in is kept in `pageTurn` as well, so that OnEnable and OnDisable
                       // can kill either half of a turn.
                       pageTurn = engine::Sequence::Create().Append(Tween::ToField(
                           next.color, WithAlpha(next.color, 1), FADE, node().LifeToken()));
                   });
    pageTurn.SetTarget(life);
}

namespace {

// Three pages of study tips: the countdown teaches rather than promotes.
const engine::UiText TIPS[] = {
    {"studytip1",
     "Study tip\n\nSay each new kanji's reading aloud as it lands: hearing it fixes it."},
    {"studytip2",
     "Study tip\n\nA kanji is made of parts. Learn a part once and you will know it in every "
     "kanji that uses it."},
    {"studytip3",
     "Study tip\n\nA few minutes every day beat an hour once a week. Come back tomorrow!"},
};

}  // namespace

const engine::Template<OfflineAdvertisementManager> OfflineAdTemplate =
    [](engine::Node& parent) -> OfflineAdvertisementManager& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto panel =
        ui.Panel(parent, "OfflineAdPanel", {Color::FromBytes(0x1E, 0x2A, 0x44), 0}).Stretch();
    auto ad = ui.Box(panel, "OfflineAd").Stretch();
    OfflineAdvertisementManager& manager = ad.Add<OfflineAdvertisementManager>();
    auto group = ui.Box(ad, "Timer").At({0, 600}, {300, 300});
    manager.timerGroup = group.Add<CanvasGroup>();
    TextStyle number = looks.title.Sized(220);
    number.color = Color::White();
    ui.Label(group, "Number", UiText::Verbatim(""), number).Stretch().Into(manager.timerText);
    const TextStyle tip = looks.prompt.Sized(64).Coloured(Color::White());
    for (const UiText& text : TIPS) {
        auto page = ui.Label(ad, text, tip).At({0, -100}, {880, 800});
        manager.pages.emplace_back(*page);
    }
    ad.node().SetActive(false);
    panel.node().SetActive(false);
    return manager;
};

namespace {
const bool registered =
    engine::TemplateRegistry::Register("offline advertisement", OfflineAdTemplate);
}

}  // namespace zorvane
