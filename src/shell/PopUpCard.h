#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/Built.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace zorvane {

// A pop-up's card, the one way every pop-up is built: the panel under the parent its holder
// gives (PopUp::Build), the title along its top and, when `closable`, the × in its top right
// corner that closes it.
engine::Built<engine::Image> BuildPopUpCard(engine::UiBuilder& ui, engine::Node& parent,
                                            std::string name, engine::UiText title,
                                            engine::Vector2 size = {920, 1080},
                                            bool closable = true);
// A stand-in's pop-up until its screen is built: the card with its title and close button alone.
engine::Template<> TitledPopUpCard(std::string name, engine::UiText title);

}  // namespace zorvane
