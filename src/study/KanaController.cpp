/*
 * Builds the kana pop-up and fills its two charts on demand. The template makes the card, one
 * scrolling grid for each tab and the KanaController, then loads both chart texts; the tab handler
 * calls SetupHiragana or SetupKatakana. The first such call turns the text into entries through
 * CreateKanaList and adds one cell for each, and later calls do nothing. FillOutChart finds the
 * button and the label by child position, so it depends on the structure BuildCell gives a cell.
 */
#include "src/study/KanaController.h"

#include "engine/core/Node.h"
#include "engine/store/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/SpeechUtility.h"

namespace zorvane {

namespace {

using engine::Node;
using engine::UiBuilder;
using engine::Vector2;

// Five cells and four gaps take 5 * 156 + 4 * 10 = 820 units, which fits the page's width of 920 -
// 40 = 880. A wider cell or another column has to stay within that.
constexpr Vector2 CARD{920, 1300};
constexpr Vector2 CELL{156, 150};
constexpr Vector2 SPACING{10, 10};

// The lines are views into the text, so the text has to outlive them. The carriage return goes
// first, so that a last line holding nothing else also counts as empty and is dropped.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    TextSplit::Into(text, '\n', lines);
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
    }
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// The cell: a face (its first child) holding the label and the button, so hiding the face
// leaves an empty slot that keeps its place in the grid.
Node& BuildCell(Node& chart) {
    UiBuilder ui;
    Node& cell = ui.Box(chart, "KanaCell").node();
    auto face = ui.Panel(cell, "Face", ShellLooks::Get().band).Stretch();
    face.Add<engine::Button>();
    engine::TextStyle style = ShellLooks::Get().value.Sized(44).Centred();
    style.settings.verticalAlign = engine::TextVerticalAlign::Middle;
    // The label covers the whole face, so it must not take the taps meant for the button beneath
    // it.
    ui.Label(face, "Label", engine::UiText::Verbatim(""), style).Stretch()->raycastTarget = false;
    return cell;
}

// A tab's page: a strip scrolling up and down over the chart's grid, five cells a row.
Node& BuildChartPage(UiBuilder& ui, engine::TabGroup& tabs, const char* name, engine::UiText text,
                     float x) {
    auto button = ui.TabButton(tabs, std::move(text)).At({x, CARD.y / 2 - 200}, {300, 100});
    button.node().name = std::string(name) + "Tab";
    auto page = ui.Page(tabs, *button, name).At({0, -80}, {CARD.x - 40, CARD.y - 380});
    auto view = ui.ScrollView(page, "Scroll").Stretch();
    // The grid has a fixed number of columns that fits the width, so the page scrolls up and down
    // only.
    view->horizontal = false;
    auto& grid = view->content->node().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = CELL;
    grid.spacing = SPACING;
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = KanaController::columns;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    return view->content->node();
}

const engine::Template<KanaController> KanaPopUpTemplate = [](Node& parent) -> KanaController& {
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "KanaPopUp", {"kanachart", "Kana chart"}, CARD);
    KanaController& kana = card.Add<KanaController>();
    auto tabs = ui.Tabs(card, "Tabs");
    kana.hiraganaParent =
        engine::Ref<Node>(&BuildChartPage(ui, *tabs, "Hiragana", {"hiragana", "Hiragana"}, -160));
    kana.katakanaParent =
        engine::Ref<Node>(&BuildChartPage(ui, *tabs, "Katakana", {"katakana", "Katakana"}, 160));
    // Tab 0 is the hiragana chart because its page was added first. The parents are already set
    // here, as the handler needs them to place the cells.
    tabs->onTabChanged.Add(
        [&kana](int n) { n == 0 ? kana.SetupHiragana() : kana.SetupKatakana(); });
    // A text that cannot be loaded becomes empty and gives a chart without cells. Each text is
    // read when its chart is first filled, so it has to be in place before that.
    kana.hiraganaDataTextAsset = engine::Assets::LoadText("kana/hiragana").value_or("");
    kana.katakanaDataTextAsset = engine::Assets::LoadText("kana/katakana").value_or("");
    return kana;
};

// The pop-up is registered while static objects are initialized; the constant just gives the call
// a place to run.
const bool registered =
    PopUps::Register("kanaPopUp", KanaPopUpTemplate, {"KanaPopupOpened", PopUps::RAISED});

}  // namespace

std::vector<std::string> KanaController::CreateKanaList(std::string_view textData) {
    const std::vector<std::string_view> lines = Lines(textData);
    std::vector<std::string> entries;
    std::vector<std::string_view> kana;
    std::vector<std::string_view> romaji;
    // Lines go in pairs, kana above rōmaji, and a last line without a partner is left out. The
    // lines "あ, tab, い" and "a, tab, i" give two entries: あ with a, and い with i.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        TextSplit::Into(lines[i], '\t', kana);
        TextSplit::Into(lines[i + 1], '\t', romaji);
        for (size_t j = 0; j < kana.size(); ++j) {
            const std::string_view k = WhiteSpace::Trim(kana[j]);
            // A blank field still gives an entry, so the cells after it stay in their columns. A
            // missing rōmaji field becomes an empty string.
            entries.push_back(k.empty() ? std::string("\t")
                                        : std::string(kana[j]) + "\t" +
                                              std::string(j < romaji.size() ? romaji[j] : ""));
        }
    }
    return entries;
}

void KanaController::SetupHiragana() {
    // The exchange sets the flag and returns its old value, so the chart is filled on the first
    // call alone.
    if (!std::exchange(hasHiraganaBeenSetThisGame, true)) {
        FillOutChart(KANA_TYPE::HIRAGANA);
    }
}

void KanaController::SetupKatakana() {
    if (!std::exchange(hasKatakanaBeenSetThisGame, true)) {
        FillOutChart(KANA_TYPE::KATAKANA);
    }
}

// Adds cells without removing earlier ones, so a second call for the same chart would double it;
// the flags in the two Setup methods prevent that.
void KanaController::FillOutChart(KANA_TYPE kanaType) {
    const bool isKatakana = kanaType == KANA_TYPE::KATAKANA;
    Node& chart = isKatakana ? *katakanaParent : *hiraganaParent;
    const std::vector<std::string> entries =
        CreateKanaList(isKatakana ? katakanaDataTextAsset : hiraganaDataTextAsset);
    for (const std::string& entry : entries) {
        // Each entry from CreateKanaList holds a tab, so the search succeeds; for an empty cell
        // both parts come out empty.
        const size_t tab = entry.find('\t');
        const std::string kana = entry.substr(0, tab);
        const std::string romaji = entry.substr(tab + 1);
        Node& face = BuildCell(chart).GetChild(0);
        if (WhiteSpace::Trim(kana).empty()) {
            // Hiding the face and not the cell keeps the slot in the grid, since the layout still
            // counts the cell.
            face.SetActive(false);
            continue;
        }
        // The kana is captured by value because the entries are gone by the time the button is
        // tapped.
        face.GetComponent<engine::Button>()->onClick.Add(
            [kana] { SpeechUtility::TextToSpeech(kana, "ja", false); });
        face.GetChild(0).GetComponent<engine::Text>()->text = kana + " (" + romaji + ")";
    }
    // Rounds up to whole rows: 46 entries give (46 + 4) / 5 = 10 rows and a height of 10 * 160 =
    // 1600. The content needs this height for the scroll view to reach the last row.
    const size_t rows = (entries.size() + columns - 1) / columns;
    engine::RectTransform::Of(chart).SetSizeWithCurrentAnchors(
        engine::RectTransform::Axis::Vertical, static_cast<float>(rows) * (CELL.y + SPACING.y));
}

}  // namespace zorvane
