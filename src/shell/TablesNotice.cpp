/*
 * Asks once, at start, whether the kanji tables are sound and, if not, builds a canvas holding a
 * panel and a centred message with the reason.
 */
#include "src/shell/TablesNotice.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/language/KanjiControl.h"

#include <fmt/format.h>

namespace zorvane {

// Raises only a first letter from a to z, so "bad table" opens as "Bad table"; an empty text or
// one starting with a digit passes unchanged. The full stop is added here, so the problem comes
// without one.
std::string TablesNotice::Message(std::string_view problem) {
    std::string sentence(problem);
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') {
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    }
    return fmt::format(
        "The game cannot start.\n\n{}.\n\nThe kanji tables are damaged, or were read with a "
        "wrong table password (setting tables.password). Reinstall the game or correct the "
        "setting.",
        sentence);
}

// Nothing asks again later, so the tables must have been checked before this runs.
void TablesNotice::Start() {
    if (KanjiControl::AreTablesSound()) {
        return;
    }
    engine::Node& canvas = node().CreateChild("TablesNotice");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 100;
    canvas.AddComponent<engine::CanvasScaler>();
    engine::Image& panel = canvas.CreateChild("Panel").AddComponent<engine::Image>();
    panel.color = {0.12f, 0.12f, 0.16f};
    engine::RectTransform::Of(panel.node()).SetSizeDelta({1080, 1920});
    engine::Text& text = panel.node().CreateChild("Message").AddComponent<engine::Text>();
    engine::RectTransform::Of(text.node()).SetSizeDelta({900, 1400});
    // An empty problem gets a sentence of its own, as Message would otherwise show a lone full
    // stop.
    text.text = Message(KanjiControl::TablesProblem().empty() ? "The kanji tables were not read"
                                                              : KanjiControl::TablesProblem());
    text.settings.font = engine::FontLibrary::Shared().Role(engine::FontRole::Ui);
    text.settings.size = 44;
    text.settings.align = engine::TextAlign::Center;
    text.settings.verticalAlign = engine::TextVerticalAlign::Middle;
    // Any angle brackets in the problem are shown as they are, not read as markup.
    text.settings.richText = false;
    text.color = {0.98f, 0.97f, 0.94f};
    text.raycastTarget = false;
}

}  // namespace zorvane
