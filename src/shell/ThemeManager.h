#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Wired.h"
#include "engine/ui/Sprite.h"

#include <array>

namespace zorvane {

class GridView;

// The normal or dark look, from the stored "theme" and "showBackground": the theme every screen
// takes its looks from (ShellLooks::ThemeOf), the camera's background, the grid cells and the
// background picture.
class ThemeManager : public engine::Behaviour, public engine::Wiring {
  public:
    enum ThemeType { NORMAL = 0, DARK = 1 };

    std::array<engine::Color, 2> backgroundColor{engine::Color::FromBytes(255, 255, 255),
                                                 engine::Color::FromBytes(90, 90, 90)};
    // What the next-level view's amounts turn into as they run out (points, kanji, words), in
    // the normal and the dark theme.
    static constexpr std::array<std::array<engine::Color, 3>, 2> PROGRESS_COLORS{
        {{engine::Color{1, 0, 0, 1}, engine::Color{0, 0.5f, 0, 1}, engine::Color{0, 0, 1, 1}},
         {engine::Color{1, 0.55f, 0.5f, 1}, engine::Color{0.5f, 0.9f, 0.5f, 1},
          engine::Color{0.55f, 0.7f, 1, 1}}}};
    engine::Wired<GridView> gridView{this, "gridView"};
    engine::Wired<engine::Sprite> backgroundImage{this, "backgroundImage"};

    void Init();
    static int GetTheme();
    // The colour of the theme in force.
    static engine::Color ProgressColor(size_t which) { return PROGRESS_COLORS[Current()][which]; }
    void SetTheme(int theme);
    void SetNormalTheme() { SetTheme(NORMAL); }
    void SetDarkTheme() { SetTheme(DARK); }
    void UpdateTheme(int theme);
    static bool IsBackgroundEnabled();
    void SetBackgroundImage(bool isEnabled);
    void ToggleBackgroundImage();

    void Start() override { Init(); }

  private:
    static size_t Current() { return GetTheme() == DARK ? DARK : NORMAL; }
};

}  // namespace zorvane
