#include "src/shell/StatsUI.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/TimeUtil.h"

#include <string>

namespace zorvane {

namespace {

using engine::Prefs;

std::string Stored(const char* key) {
    return std::to_string(Prefs::GetInt(key));
}

// Each figure's row: its text key, the label shown until the texts are localised, its value.
struct Row {
    const char* key;
    const char* label;
    engine::Wired<engine::Text> StatsUI::*value;
};
const Row rows[] = {
    {"highscore", "High score", &StatsUI::highScore},
    {"totalscore", "Total score", &StatsUI::totalScore},
    {"biggestcombo", "Biggest combo", &StatsUI::biggestCombo},
    {"unlockedkanji", "Unlocked kanji", &StatsUI::unlockedKanji},
    {"timespent", "Time played", &StatsUI::timeSpent},
    {"numberofgames", "Games played", &StatsUI::numberOfGames},
};

constexpr float ROW_HEIGHT = 120;
constexpr float ROW_PITCH = 140;

}  // namespace

void StatsUI::RefreshText() {
    highScore->text = Stored("highScore");
    totalScore->text = Stored("totalScore");
    biggestCombo->text = Stored("biggestCombo");
    unlockedKanji->text = PlayerStats::UnlockedKanjiText();
    timeSpent->text = TimeUtil::SecondsToHMS(static_cast<float>(Prefs::GetInt("timeSpent")));
    numberOfGames->text = Stored("numberOfGames");
}

void StatsUI::ClearStats() {
    PlayerStats unheld;
    (stats ? *stats : unheld).ClearStats();
    RefreshText();
}

const engine::Template<StatsUI> StatsPopUpTemplate = [](engine::Node& parent) -> StatsUI& {
    using namespace engine;
    const Theme& theme = Theme::Light();
    UiBuilder ui(theme);
    auto panel = ui.Panel(parent, "StatsPopUp", theme.popupPanel).Size({920, 1280});
    StatsUI& screen = panel.Add<StatsUI>();
    const TextStyle heading = theme.body.Sized(theme.sizes.heading * 1.3f).Centred();
    ui.Label(panel, "Icon", "📊", heading).At({-230, 520}, {130, 130});
    ui.Label(panel, "text_uitext_stats", "Statistics", heading).At({40, 520}, {560, 130});
    TextStyle label = theme.body;
    label.settings.verticalAlign = TextVerticalAlign::Middle;
    const TextStyle value = label.Sized(theme.sizes.heading).Aligned(TextAlign::Right);
    float y = 360;
    bool alternate = false;
    for (const Row& row : rows) {
        const Color shade = alternate ? theme.colors.surface : theme.colors.surfaceAlt;
        auto band =
            ui.Panel(panel, "Row", {shade, theme.radii.small}).At({0, y}, {840, ROW_HEIGHT});
        ui.Label(band, std::string("text_uitext_") + row.key, row.label, label)
            .At({-150, 0}, {480, ROW_HEIGHT});
        ui.Label(band, "Value", "", value).At({200, 0}, {380, ROW_HEIGHT}).Into(screen.*row.value);
        y -= ROW_PITCH;
        alternate = !alternate;
    }
    ui.Button(panel, "text_uitext_clearstats", "Clear statistics")
        .At({0, -520})
        ->onClick.Add([&screen] { screen.ClearStats(); });
    return screen;
};

namespace {
const bool registered = engine::TemplateRegistry::Register("stats pop-up", StatsPopUpTemplate);
}  // namespace

}  // namespace zorvane
