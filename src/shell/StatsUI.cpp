/*
 * Shows six lifetime figures on a card and lets the player clear statistics. The `rows` table
 * drives the layout: for each entry the template makes a caption and an empty value label and
 * wires that label to a StatsUI field. RefreshText then fills the fields from the store, on each
 * enable and after a clear, so the labels must be wired before it runs.
 */
#include "src/shell/StatsUI.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/TimeUtil.h"

#include <string>

namespace zorvane {

namespace {

using engine::Prefs;

std::string Stored(const char* key) {
    return std::to_string(Prefs::GetInt(key));
}

// Each figure's row: its caption and its value.
struct Row {
    engine::UiText caption;
    // A pointer to member, so one constant table can serve whichever StatsUI the template is
    // building.
    engine::Wired<engine::Text> StatsUI::*value;
};
// The order here is the order on the card. A new figure needs a row here, a field in StatsUI and a
// line in RefreshText, or its value stays blank.
const Row rows[] = {
    {{"highscore", "High score"}, &StatsUI::highScore},
    {{"totalscore", "Total score"}, &StatsUI::totalScore},
    {{"biggestcombo", "Biggest combo"}, &StatsUI::biggestCombo},
    {{"unlockedkanji", "Unlocked kanji"}, &StatsUI::unlockedKanji},
    {{"timespent", "Time played"}, &StatsUI::timeSpent},
    {{"numberofgames", "Games played"}, &StatsUI::numberOfGames},
};

constexpr float ROW_HEIGHT = 120;
constexpr float ROW_PITCH = 140;

}  // namespace

void StatsUI::Awake() {
    // A record that is already set is kept; with no game manager `stats` stays null, which
    // ClearStats allows for.
    if (GameManager* game = Managers::Game(); game && !stats) {
        stats = &game->stats;
    }
}

void StatsUI::RefreshText() {
    highScore->text = Stored("highScore");
    totalScore->text = Stored("totalScore");
    biggestCombo->text = Stored("biggestCombo");
    unlockedKanji->text = PlayerStats::UnlockedKanjiText();
    timeSpent->text = TimeUtil::SecondsToHMS(static_cast<float>(Prefs::GetInt("timeSpent")));
    numberOfGames->text = Stored("numberOfGames");
}

void StatsUI::ClearStats() {
    // A temporary record stands in when none is held, so the same ClearStats call works either
    // way. The labels are read again afterwards because they don't follow the store by themselves.
    PlayerStats unheld;
    (stats ? *stats : unheld).ClearStats();
    RefreshText();
}

namespace {

const engine::Template<StatsUI> StatsPopUpTemplate = [](engine::Node& parent) -> StatsUI& {
    using namespace engine;
    UiBuilder ui;
    const ShellLooks& looks = ShellLooks::Get();
    auto panel = BuildPopUpCard(ui, parent, "StatsPopUp", {"stats", "Statistics"}, {920, 1280});
    StatsUI& screen = panel.Add<StatsUI>();
    ui.Label(panel, "Icon", UiText::Verbatim("📊"), looks.heading.Sized(64))
        .At({-380, 560}, {96, 96});
    const TextStyle label = ui.theme().body;
    const TextStyle value = label.Sized(ui.theme().sizes.heading).Aligned(TextAlign::Right);
    // Rows go down from y 360 in steps of 140 to -340; each is 120 high, so 20 stays free between
    // them and the last ends at -400, above the clear button.
    float y = 360;
    bool alternate = false;
    for (const Row& row : rows) {
        const BoxStyle band = alternate ? BoxStyle{Tone::surface, looks.band.radius} : looks.band;
        auto rowBand = ui.Panel(panel, "Row", band).At({0, y}, {840, ROW_HEIGHT});
        ui.Label(rowBand, row.caption, label).At({-150, 0}, {480, ROW_HEIGHT});
        ui.Label(rowBand, "Value", UiText::Verbatim(""), value)
            .At({200, 0}, {380, ROW_HEIGHT})
            .Into(screen.*row.value);
        y -= ROW_PITCH;
        alternate = !alternate;
    }
    ui.Button(panel, "ClearButton", {"clearstats", "Clear statistics"})
        .At({0, -520})
        ->onClick.Add([&screen] { screen.ClearStats(); });
    return screen;
};

const bool registered = PopUps::Register("playerStatsPopUp", StatsPopUpTemplate,
                                         {"PlayerStatsPopupOpened", PopUps::RAISED});

}  // namespace

}  // namespace zorvane
