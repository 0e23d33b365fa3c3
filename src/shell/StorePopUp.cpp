/*
 * Builds the two-tab store card and keeps its coin and bomb counts current while it is open. The
 * template wires the labels and the tabs into StorePopUp; OnEnable fills the labels at once, and
 * Update then compares the held amounts with the shown ones on each frame. The trophy page is
 * driven by its own components, from the counts that OnEnable loads.
 */
#include "src/shell/StorePopUp.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/model/HeldBombs.h"
#include "src/grid/model/TrophyCounts.h"
#include "src/language/DBManager.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/StoreAdButtonController.h"
#include "src/shell/TrophyCountView.h"
#include "src/shell/TrophyScrollerController.h"

#include <string>

namespace zorvane {

void StorePopUp::OnEnable() {
    TrophyCounts::Load();
    // -1 means nothing is shown yet, so even a count of 0 differs and both labels are written by
    // the Update call below.
    shownCoins = shownBombs = -1;
    Update();
}

// A coins pop-up may pay while the store is open.
void StorePopUp::Update() {
    // With no database instance yet the store shows 0 coins instead of asking for the currency.
    const int coins = DBManager::GetInstance() ? DBManager::GetCurrency("coins") : 0;
    const int bombs = HeldBombs::Get();
    // The text is set just when the amount changes, not on every frame.
    if (coins != shownCoins) {
        coinsValue->text = std::to_string(coins);
        shownCoins = coins;
    }
    if (bombs != shownBombs) {
        bombsValue->text = "x" + std::to_string(bombs);
        shownBombs = bombs;
    }
}

namespace {

using namespace engine;

constexpr Vector2 CARD{920, 1400};
// 1400 / 2 - 210 = 490 above the card's centre.
constexpr float TABS = CARD.y / 2 - 210;  // the tab bar's centre
constexpr float PAGE = -110;              // the pages' centre

void BuildCoinsPage(UiBuilder& ui, Node& page, StorePopUp& store) {
    const ShellLooks& looks = ShellLooks::Get();
    ui.Label(page, "Coin", UiText::Verbatim("🪙"), looks.title.Sized(120))
        .At({-200, 300}, {200, 160});
    ui.Label(page, "Coins", UiText::Verbatim("0"), looks.value.Sized(80))
        .At({80, 300}, {400, 120})
        .Into(store.coinsValue);
    ui.Label(page, "Bomb", UiText::Verbatim("💣"), looks.title.Sized(90))
        .At({-200, 120}, {200, 140});
    ui.Label(page, "Bombs", UiText::Verbatim("x0"), looks.value.Sized(64))
        .At({80, 120}, {400, 120})
        .Into(store.bombsValue);
    TextStyle note = looks.prompt.Sized(34);
    note.settings.wrap = true;
    ui.Label(page, {"storebombsnote", "Bombs left when you start the game again turn into coins."},
             note)
        .At({0, -40}, {760, 120});
    auto ad = ui.Button(page, "WatchAd", {"storewatchad", "Watch a video for coins"}, looks.play)
                  .At({0, -240}, {640, 130});
    StoreAdButtonController& adButton = ad.Add<StoreAdButtonController>();
    // StoreAdButtonController attaches the press handler through this reference, which is why the
    // button gets no onClick here.
    adButton.adClickButton = *ad;
    ui.Label(page, {"storewatchadnote", "One video after every 50,000 points you earn."}, note)
        .At({0, -380}, {760, 100});
}

void BuildTrophyPage(UiBuilder& ui, Node& page) {
    const ShellLooks& looks = ShellLooks::Get();
    auto counter = ui.Row(page, "Seen", 12).At({0, 390}, {760, 80});
    ui.Label(counter, {"trophiesseen", "Power-up kanji seen:"}, looks.label.Sized(38))
        .Size({460, 80});
    TrophyCountView& count = counter.Add<TrophyCountView>();
    count.indexTMP.emplace_back(
        &*ui.Label(counter, "Count", UiText::Verbatim("0"), looks.value.Sized(44)).Size({160, 80}));
    // The list reaches from y 340 down to -500; the counter row above ends at 350, so the two
    // don't touch.
    auto trophies = ui.List(page, "Trophies").At({0, -80}, {860, 840});
    trophies->spacing = 20;
    trophies.Add<TrophyScrollerController>().myScroller = *trophies;
}

const Template<StorePopUp> StorePopUpTemplate = [](Node& parent) -> StorePopUp& {
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "StorePopUp", {"store", "Store"}, CARD);
    StorePopUp& store = card.Add<StorePopUp>();
    auto tabs = ui.Tabs(card, "Tabs");
    store.tabs = *tabs;
    // The order must match COINS_TAB (0) and TROPHY_TAB (1), the indexes by which callers choose a
    // tab.
    const struct {
        const char* name;
        UiText text;
    } pages[] = {{"Coins", {"storecoins", "Coins"}}, {"Trophies", {"storetrophies", "Trophies"}}};
    // The tabs stand at x -200 and 200; 380 wide each, they leave a gap of 20. The sign of x also
    // picks which page is built below, so moving the tabs can change their contents.
    float x = -200;
    for (const auto& page : pages) {
        auto button = ui.TabButton(*tabs, page.text).At({x, TABS}, {380, 100});
        button.node().name = std::string(page.name) + "Tab";
        // A page is 1400 - 220 = 1180 high around y -110, so it spans 480 down to -700, the card's
        // bottom edge.
        auto built = ui.Page(*tabs, *button, page.name).At({0, PAGE}, {CARD.x, CARD.y - 220});
        if (x < 0) {
            BuildCoinsPage(ui, built.node(), store);
        } else {
            BuildTrophyPage(ui, built.node());
        }
        x += 400;
    }
    return store;
};

const bool registered =
    PopUps::Register("storePopUp", StorePopUpTemplate, {"StorePopupOpened", PopUps::RAISED});

}  // namespace

}  // namespace zorvane
