/*
 * Builds a pop-up card with a title, one line of text and an OK button that closes it, and
 * registers the template as "noticePopUp" during static initialization, so PopUps can build and
 * open it by name.
 */
#include "tests/app/NoticePopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/UIManager.h"

namespace zvtest {

namespace {

using namespace zorvane;

const engine::Template<NoticePopUp> NoticeTemplate = [](engine::Node& parent) -> NoticePopUp& {
    engine::UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "NoticePopUp", {"gameover", "Game over"});
    NoticePopUp& popUp = card.Add<NoticePopUp>();
    ui.Label(card, {"tapanywhere", "Tap anywhere to continue"}, ShellLooks::Get().label)
        .At({0, 0}, {800, 100})
        .Into(popUp.line);
    ui.Button(card, "Ok", {"ok", "OK"}).At({0, -300})->onClick.Add([&popUp] {
        Managers::UI()->ClosePanel(popUp.node());
    });
    return popUp;
};

// Defined after NoticeTemplate because globals of one file initialize in order of definition, so
// the template exists by the time Register takes it.
const bool registered =
    PopUps::Register("noticePopUp", NoticeTemplate, {"NoticePopupOpened", PopUps::RAISED});

}  // namespace

}  // namespace zvtest
