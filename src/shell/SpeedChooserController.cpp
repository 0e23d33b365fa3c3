/*
 * Runs the first-run pop-ups for the game speed, the speed check-in and the deck tooltip, each
 * with a stored flag that keeps it from being offered again once set. When localisation completes,
 * Init opens at most one of the last two. The check-in's second page shows the message interval
 * and a demonstration card, which Display repeats through a tween sequence until runDisplayLoop is
 * cleared. The page's widgets belong to the pop-up fetched in Awake, so that must have succeeded
 * before a page is set.
 */
#include "src/shell/SpeedChooserController.h"

#include "engine/core/ClassState.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Tween.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/CanvasGroup.h"
#include "src/language/JapaneseWordControl.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/AudioManager.h"
#include "src/shell/IntervalControls.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/Managers.h"
#include "src/shell/MessageDisplay.h"
#include "src/shell/NumberText.h"
#include "src/shell/PopUp.h"
#include "src/shell/PopUps.h"
#include "src/shell/UIManager.h"

#include <algorithm>

namespace zorvane {

using engine::Analytics;
using engine::Prefs;

namespace {

const bool registered = engine::ClassState::Register("SpeedChooserController",
                                                     &SpeedChooserController::ResetClassState);

// The three keys name stored answers. Renaming one makes its flag read 0 again, and its pop-up is
// offered once more to players who have already answered.
constexpr const char* CHOOSER_KEY = "HasSpeedChooserBeenSelected";
constexpr const char* CHECKIN_KEY = "HasSpeedCheckinBeenSelected";
constexpr const char* TOOLTIP_KEY = "SetInputLearningCheckInSelected";
constexpr float FADE = 0.375f;
constexpr const char* KANJI = "日";
constexpr const char* WORD = "日本";

// Opens a first-run pop-up over the dimming panel.
void OpenOverPanel(std::string_view name) {
    PopUps::Open(name);
    Managers::UI()->ShowPanel();
}

void ClosePopUp(std::string_view name) {
    // Without a UI manager, or when the pop-up is not found, there is nothing to close.
    if (UIManager* ui = Managers::UI(); ui && ui->popUps->Find(name)) {
        ui->ClosePanel(*ui->popUps->Find(name));
    }
}

}  // namespace

bool SpeedChooserController::IsSelectedYet() {
    return Prefs::GetInt(CHOOSER_KEY, 0) != 0;
}

bool SpeedChooserController::IsCheckinSelectedYet() {
    return Prefs::GetInt(CHECKIN_KEY, 0) != 0;
}

bool SpeedChooserController::IsInputLearningCheckInSelected() {
    return Prefs::GetInt(TOOLTIP_KEY, 0) != 0;
}

void SpeedChooserController::SetSelected() {
    Prefs::SetInt(CHOOSER_KEY, 1);
}

void SpeedChooserController::SetCheckinSelected() {
    Prefs::SetInt(CHECKIN_KEY, 1);
}

void SpeedChooserController::SetInputLearningCheckInSelected() {
    Prefs::SetInt(TOOLTIP_KEY, 1);
}

// A click outside counts as an answer: the chooser is marked as selected, so Activate does not
// open it again.
void SpeedChooserController::SetAskLater_ClickedOutside() {
    Analytics::CustomEvent("SetAskLater_SpeedChooser_clickedOutside", {{"isEasyModeOn", false}});
    runDisplayLoop = false;
    SetSelected();
}

// Looks on the UI manager's own node and gives null when there is no UI manager.
SpeedChooserController* SpeedChooserController::Find() {
    UIManager* ui = Managers::UI();
    return ui ? ui->node().GetComponent<SpeedChooserController>() : nullptr;
}

void SpeedChooserController::Awake() {
    if (UIManager* ui = Managers::UI()) {
        checkin = ui->popUps->Get<SpeedCheckinPopUp>("speedCheckinPopUp");
    }
    localizationComplete =
        engine::Subscription(LocalizationView::OnLocalizationCompleteAction, [this] { Init(); });
}

// Neither pop-up opens until both the language and the speed have been chosen. The check-in comes
// first; the tooltip is reached only when Init runs with the check-in flag already set.
void SpeedChooserController::Init() {
    const bool chosen = LocalizationView::HasInitialLanguageBeenSelected() && IsSelectedYet();
    if (chosen && !IsCheckinSelectedYet()) {
        ActivateCheckin();
    } else if (chosen && !IsInputLearningCheckInSelected()) {
        ActivateInputLearningCheckIn();
        // Shown once, read or not.
        SetInputLearningCheckInSelected();
    }
    // The demonstration starts from the kanji, so its first cycle changes to the word.
    ldo = JapaneseLexigram(Kanji(KANJI));
}

void SpeedChooserController::Activate() {
    if (!IsSelectedYet()) {
        OpenOverPanel("speedChooserPopUp");
    }
}

// Opening the check-in leaves its flag unset, unlike the tooltip in Init, so it is offered again
// until SetCheckinSelected is called.
void SpeedChooserController::ActivateCheckin() {
    if (IsCheckinSelectedYet()) {
        return;
    }
    OpenOverPanel("speedCheckinPopUp");
    SetPage(true);
    ShowStoredInterval();
}

void SpeedChooserController::ActivateInputLearningCheckIn() {
    if (!IsInputLearningCheckInSelected()) {
        OpenOverPanel("deckTooltipPopUp");
    }
}

// Slow turns easy mode on and fast turns it off; either one also marks the chooser as answered.
void SpeedChooserController::SetSlowOption() {
    SetSelected();
    SettingsMenu::SetEasyMode(true);
    Analytics::CustomEvent("SetEasyMode_SpeedChooser", {{"isEasyModeOn", true}});
}

void SpeedChooserController::SetFastOption() {
    SetSelected();
    SettingsMenu::SetEasyMode(false);
    Analytics::CustomEvent("SetEasyMode_SpeedChooser", {{"isEasyModeOn", false}});
}

void SpeedChooserController::SetAskLater() {
    SetSelected();
    Analytics::CustomEvent("SetAskLater_SpeedChooser", {{"isEasyModeOn", false}});
}

void SpeedChooserController::Close() {
    ClosePopUp("speedChooserPopUp");
    Analytics::CustomEvent("SpeedCheckin_Close");
}

void SpeedChooserController::ClickSound() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
}

void SpeedChooserController::ShowStoredInterval() {
    IntervalControls::ShowStored(*checkin->intervalSlider, *checkin->intervalInput);
}

// Going to the first page only switches visibility. Going to the second also reloads the stored
// interval and sets the demonstration going.
void SpeedChooserController::SetPage(bool isFirstPage) {
    if (isFirstPage) {
        checkin->firstPage->SetActive(true);
        checkin->secondPage->SetActive(false);
        return;
    }
    Analytics::CustomEvent("SpeedCheckin_Slow");
    ShowStoredInterval();
    checkin->firstPage->SetActive(false);
    checkin->secondPage->SetActive(true);
    // Has to be set before Display is called, which returns at once while it is false.
    runDisplayLoop = true;
    // A cycle still playing carries the loop on: starting another would run two at once.
    if (!seq.IsActive()) {
        Display();
    }
}

// Clearing the flag does not kill the cycle under way; the loop ends when that cycle calls Display
// again and it returns at once.
void SpeedChooserController::CloseCheckin() {
    runDisplayLoop = false;
    ClosePopUp("speedCheckinPopUp");
    Analytics::CustomEvent("SpeedCheckin_CloseCheckin");
}

void SpeedChooserController::OnSliderValueChanged(float value) {
    IntervalControls::OnSlider(*checkin->intervalInput, value);
}

void SpeedChooserController::OnIntervalInputValueChanged(const std::string& text) {
    IntervalControls::OnTyped(*checkin->intervalSlider, *checkin->intervalInput, text);
}

// A kanji gives way to a word and back; the tables may lack either, so the literal stays.
void SpeedChooserController::SwapItem() {
    if (ldo.isKanji) {
        ldo = JapaneseLexigram(JapaneseWordControl::CreateNewJapaneseWord(WORD));
    } else {
        ldo = JapaneseLexigram(Kanji(KANJI));
    }
}

// Plays one cycle and calls itself at its end, for as long as the flag is set and the pop-up
// exists. With an interval of 2, a cycle takes 0.375 to fade out, 0.375 to fade in and 2 of
// waiting, 2.75 in all.
void SpeedChooserController::Display() {
    if (!runDisplayLoop || !checkin) {
        return;
    }
    engine::Node& card = *checkin->displayInfoBlock;
    engine::CanvasGroup& group = *card.GetComponent<engine::CanvasGroup>();
    // Ties the alpha tweens, which write straight into the group's field, to the life of the card.
    const auto life = card.LifeToken();
    // Read before SwapItem changes ldo below: a kanji now means the word comes next. It picks the
    // plain literal if the new lexigram turns out empty.
    const bool showWord = ldo.isKanji;
    // The sequence's callbacks run on time even after the card is gone.
    const engine::Ref<SpeedChooserController> self(this);
    // The card is faded out and squeezed to zero width before its content changes, so the change
    // is not seen. The interval is read while the sequence is built, so a new setting takes effect
    // with the next cycle.
    seq = engine::Sequence::Create()
              .Append(engine::Tween::ToField(group.alpha, 0, FADE, life))
              .Join(engine::TweenScale(card, engine::Vector3{0, 0.25f, 1}, FADE))
              .AppendCallback([self, showWord] {
                  if (!self) {
                      return;
                  }
                  if (self->ldo.ToLiteralString().empty()) {
                      self->checkin->displayText->text = showWord ? WORD : KANJI;
                  } else {
                      self->checkin->displayCard->Setup(self->ldo);
                  }
              })
              .Append(engine::TweenScale(card, engine::Vector3{0.5f, 0.5f, 0.5f}, FADE))
              .Join(engine::Tween::ToField(group.alpha, 1, FADE, life))
              .AppendInterval(SettingsMenu::GetEasyModeInterval())
              .AppendCallback([self] {
                  if (self) {
                      self->Display();
                  }
              });
    seq.SetTarget(life);
    // Done now, while the callback that fills the card waits for the fade-out, so that callback
    // finds the new item in ldo.
    SwapItem();
}

}  // namespace zorvane
