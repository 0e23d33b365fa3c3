#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Wired.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

namespace zorvane {

class GridView;

// The normal or dark look: the camera's background, the listed texts and images, the grid
// cells and the background picture, from the stored "theme" and "showBackground".
class ThemeManager : public engine::Behaviour, public engine::Wiring {
  public:
    enum ThemeType { NORMAL = 0, DARK = 1 };

    std::vector<engine::Ref<engine::Text>> themeAffectedText;
    std::vector<engine::Ref<engine::Image>> themeAffectedImage;
    std::array<engine::Color, 2> backgroundColor{engine::Color::FromBytes(255, 255, 255),
                                                 engine::Color::FromBytes(90, 90, 90)};
    std::array<engine::Color, 2> textColor{engine::Color::FromBytes(50, 50, 50),
                                           engine::Color::FromBytes(205, 205, 205)};
    std::array<engine::Color, 2> imageColor{engine::Color::FromBytes(84, 84, 84),
                                            engine::Color::FromBytes(171, 171, 171)};
    engine::Wired<GridView> gridView{this, "gridView"};
    engine::Wired<engine::Sprite> backgroundImage{this, "backgroundImage"};

    void Init();
    static int GetTheme();
    void SetTheme(int theme);
    void SetNormalTheme() { SetTheme(NORMAL); }
    void SetDarkTheme() { SetTheme(DARK); }
    void UpdateTheme(int theme);
    static bool IsBackgroundEnabled();
    void SetBackgroundImage(bool isEnabled);
    void ToggleBackgroundImage();

    void Start() override { Init(); }
};

}  // namespace zorvane
