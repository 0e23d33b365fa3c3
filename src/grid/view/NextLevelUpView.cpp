#include "src/grid/view/NextLevelUpView.h"

#include "engine/store/Prefs.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/shell/ShellLooks.h"

#include <algorithm>

namespace zorvane {

using engine::Color;

namespace {

const Color POINTS{1, 0, 0, 1};
const Color KANJI{0, 0.5f, 0, 1};
const Color WORDS{0, 0, 1, 1};

// A remaining amount, never below 0, as a column, coloured by how much of `start` is done.
void ShowRemaining(engine::Text& text, int64_t remaining, int64_t start, Color end) {
    remaining = std::max<int64_t>(remaining, 0);
    text.text = NextLevelUpView::MakeTextVertical(std::to_string(remaining));
    text.color = NextLevelUpView::GetNextLevelDisplayColor(end, remaining, start);
}

std::string StoredColumn(const char* key) {
    return NextLevelUpView::MakeTextVertical(std::to_string(engine::Prefs::GetInt(key, 0)));
}

}  // namespace

std::string NextLevelUpView::MakeTextVertical(const std::string& text) {
    std::string vertical;
    for (char c : text) {
        vertical += c;
        vertical += '\n';
    }
    if (!vertical.empty()) {
        vertical.pop_back();
    }
    return vertical;
}

Color NextLevelUpView::GetNextLevelDisplayColor(Color endColor, int64_t currValue,
                                                int64_t startValue) {
    const double start = static_cast<double>(std::max<int64_t>(startValue, 1));
    const float k = static_cast<float>(std::clamp(1 - currValue / start, 0.0, 1.0));
    return {endColor.r * k, endColor.g * k, endColor.b * k, 1};
}

void NextLevelUpView::Update() {
    ShowRemaining(*nextLevelTextMesh, KanjiQueue::GetPointsToNextLevel(),
                  KanjiQueue::GetLevelUpPoints(), POINTS);
    numKanjiMadeTextMesh->text = StoredColumn("NumKanjiMadeThisGame");
    numWordsMadeTextMesh->text = StoredColumn("NumWordsMadeThisGame");
    ShowRemaining(*kanjiToNextLevel, KanjiQueue::GetNumKanjiToNextLevel(),
                  KanjiQueue::GetLevelUpNumKanji(), KANJI);
    ShowRemaining(*wordsToNextLevel, KanjiQueue::GetNumWordsToNextLevel(),
                  KanjiQueue::GetLevelUpNumWords(), WORDS);
    currentLevel->text = MakeTextVertical(std::to_string(KanjiQueue::CalculateLevel(false)));
}

const engine::Template<NextLevelUpView> NextLevelUpTemplate =
    [](engine::Node& parent) -> NextLevelUpView& {
    using namespace engine;
    UiBuilder ui(ShellLooks::Get().theme);
    auto box = ui.Box(parent, "NextLevelUpView");
    box.rect().SetAnchors({1, 0.5f}, {1, 0.5f});
    box.At({-40, 0}, {60, 1200});
    NextLevelUpView& view = box.Add<NextLevelUpView>();
    TextStyle digits = ShellLooks::Get().label.Sized(30);
    digits.settings.wrap = false;
    const std::pair<const char*, Wired<Text> NextLevelUpView::*> columns[] = {
        {"Points", &NextLevelUpView::nextLevelTextMesh},
        {"KanjiMade", &NextLevelUpView::numKanjiMadeTextMesh},
        {"WordsMade", &NextLevelUpView::numWordsMadeTextMesh},
        {"KanjiToGo", &NextLevelUpView::kanjiToNextLevel},
        {"WordsToGo", &NextLevelUpView::wordsToNextLevel},
        {"Level", &NextLevelUpView::currentLevel}};
    float y = 500;
    for (const auto& [name, field] : columns) {
        ui.Label(box, name, "", digits).At({0, y - 90}, {60, 190}).Into(view.*field);
        y -= 200;
    }
    return view;
};

namespace {
const bool registered = engine::TemplateRegistry::Register("next-level view", NextLevelUpTemplate);
}

}  // namespace zorvane
