#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvane {

class GridView;

// How far the next level is, redrawn every frame as narrow columns of stacked digits, each under
// its caption: points, kanji and words still needed (each turning from the theme's ink to its
// colour as it runs out), kanji and words made in this game, and the level. Reading the level
// carries out a due level-up. The columns stand right of the grid's cells, as tall as the grid,
// wherever the window's shape puts the grid.
class NextLevelUpView : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> nextLevelTextMesh{this, "nextLevelTextMesh"};
    engine::Wired<engine::Text> numKanjiMadeTextMesh{this, "numKanjiMadeTextMesh"};
    engine::Wired<engine::Text> numWordsMadeTextMesh{this, "numWordsMadeTextMesh"};
    engine::Wired<engine::Text> kanjiToNextLevel{this, "kanjiToNextLevel"};
    engine::Wired<engine::Text> wordsToNextLevel{this, "wordsToNextLevel"};
    engine::Wired<engine::Text> currentLevel{this, "currentLevel"};
    // Set by the scene: where the columns stand. Without it they stay where they were built.
    // Their ink is the current theme's.
    engine::Ref<GridView> gridView;
    // Each column's caption, above it, in the ink a little fainter.
    std::vector<engine::Ref<engine::Text>> captions;

    void Update() override;
    void LateUpdate() override;

    // Each character on a line of its own: "120" → "1\n2\n0".
    static std::string MakeTextVertical(const std::string& text);
    // `from` (black), turning into endColor as currValue falls from startValue to 0. A start
    // below 1 counts as 1, so a threshold of 0 from the remote parameters gives a colour, not
    // NaN.
    static engine::Color GetNextLevelDisplayColor(engine::Color endColor, int64_t currValue,
                                                  int64_t startValue,
                                                  engine::Color from = engine::Color::Black());

  private:
    void ShowRemaining(engine::Text& text, int64_t remaining, int64_t start, size_t colour) const;
    engine::Color Ink() const;
    void StandBesideGrid();
    // The scene's main camera, looked up again only when it is gone or off: a look-up walks
    // the whole scene, and this runs every frame.
    engine::Camera* MainCamera();

    engine::Ref<engine::Camera> mainCamera;
};

extern const engine::Template<NextLevelUpView> NextLevelUpTemplate;

}  // namespace zorvane
