#pragma once

#include "engine/core/Node.h"

namespace zorvane {

class UIManager;

// The main scene's language start-up on `game` (the node of the kanji tables): the word
// dictionaries, the interface texts, the language chain with its pop-up and the menu's
// language button, the language-file handler with the loading box over the interface, the
// remote parameters and the speech front. Continue and Restart wait for the chain.
void BuildLanguageStartUp(engine::Node& game, UIManager& ui);

}  // namespace zorvane
