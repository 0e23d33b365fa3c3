/*
 * Builds the tabbed settings card from lists of rows and keeps its controls in step with the
 * stored settings. Page turns each row into widgets, attaches the handlers that pass a change on,
 * and records the controls in the SettingsPopUp. At every opening OnEnable reads the current
 * values back into them, setting sliders and inputs silently so that showing a value does not
 * store it. The interval controls are also published class-wide, because the static
 * SetIntervalEnable has to reach them when slow mode changes.
 */
#include "src/shell/SettingsPopUp.h"

#include "engine/core/ClassState.h"
#include "engine/media/AudioListener.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/KanjiControl.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/AudioManager.h"
#include "src/shell/ChoiceView.h"
#include "src/shell/Constants.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/HelpMenu.h"
#include "src/shell/IntervalControls.h"
#include "src/shell/LinkOpener.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/Managers.h"
#include "src/shell/MessageDisplay.h"
#include "src/shell/NumberText.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/SwitchView.h"
#include "src/shell/ThemeManager.h"
#include "src/shell/UIManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <variant>
#include <vector>

namespace zorvane {

using engine::Analytics;
using engine::InputField;
using engine::Slider;

namespace {

const bool registered =
    engine::ClassState::Register("SettingsPopUp", &SettingsPopUp::ResetClassState);

// A round in progress past the early levels keeps its mode: switching would change the
// level-up thresholds under the player.
constexpr int EASY_MODE_LOCK_INDEX = 66;
constexpr int EASY_MODE_LOCK_SCORE = 250;

void Click() {
    // Without an audio manager the click is simply left out.
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
}

// The scene's dictionary selector, when the language set-up made one.
JapaneseDictionarySelector* Selector() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->FindObjectOfType<JapaneseDictionarySelector>(true) : nullptr;
}

bool IsStandardUsed() {
    // A live selector is asked first. Without one the stored text decides, and anything but
    // "common", a missing key included, counts as standard.
    if (JapaneseDictionarySelector* selector = Selector()) {
        return selector->IsStandardUsed();
    }
    return engine::Prefs::GetString(std::string(JapaneseDictionarySelector::prefsKey),
                                    "standard") != "common";
}

// One of the three volumes typed as a percentage: clamped, shown whole, stored.
void TypeVolume(const std::string& text, Slider& slider, InputField& input, void (*set)(float)) {
    const std::optional<float> typed = NumberText::ParseFinite(text);
    if (!typed) {
        // Not a number: the field shows the value still in force.
        input.SetTextWithoutNotify(NumberText::Percent(slider.value()));
        return;
    }
    // 100 is full volume: a typed 45 becomes 0.45 and a typed 150 is held at 1.
    const float v = std::clamp(*typed / 100, 0.0f, 1.0f);
    // Moved silently, since the slider's own handler would store the value as well; set below does
    // it once.
    slider.SetValueWithoutNotify(v);
    input.SetTextWithoutNotify(NumberText::Percent(v));
    set(v);
}

// Sets both controls silently, so that a value just read from the store is not written back by the
// slider's handler.
void ShowVolume(Slider& slider, InputField& input, float v) {
    slider.SetValueWithoutNotify(v);
    input.SetTextWithoutNotify(NumberText::Percent(v));
}

ThemeManager* TheThemeManager() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->FindObjectOfType<ThemeManager>(true) : nullptr;
}

// The switches' hooks, for settings that do more than write their key.

// Slow mode starts on an empty message card.
void StoreEasyMode(bool on) {
    if (on) {
        MessageDisplay::Reset(true);
    }
    SettingsMenu::SetEasyMode(on);
}

bool AreCommonWordsUsed() {
    return !IsStandardUsed();
}

// The selector's own stored text, and its dictionaries switched: built off the main thread by
// the language set-up when the scene has one (a tenth of a second of work).
void UseCommonWords(bool common) {
    // Stored before the switch, because neither of the calls below receives `common`.
    engine::Prefs::SetString(std::string(JapaneseDictionarySelector::prefsKey),
                             common ? "common" : "standard");
    engine::Scene* scene = engine::Scene::Current();
    // The language view is preferred and the selector is the fallback. With neither in the scene
    // only the text is stored, and IsStandardUsed then reads it from there.
    if (auto* view = scene ? scene->FindObjectOfType<LocalizationView>(true) : nullptr) {
        view->SwitchDictionaries();
    } else if (JapaneseDictionarySelector* selector = Selector()) {
        selector->SwitchDictionaries(false);
    }
}

// The theme manager stores the switch and shows the picture.
void ShowBackground(bool on) {
    // The theme manager is not told the wanted state; `on` matters only to the fallback.
    if (ThemeManager* theme = TheThemeManager()) {
        theme->ToggleBackgroundImage();
    } else {
        SettingsMenu::SetBackgroundEnable(on, true);
    }
}

// A stored value among the first `count`; anything else reads as the first.
int OrFirst(int value, int count) {
    // With a count of 3, a stored 2 stays 2, while 3 and -1 both become 0.
    return value > 0 && value < count ? value : 0;
}

// The furigana styles, in toggle order.
constexpr std::array<const char*, 3> FURIGANA_STATES{"romaji", "kana", "none"};
// Runs parallel to FURIGANA_STATES: place 1 is "kana" there and KANA here. A change of order has
// to be made in both arrays and in the row's options.
constexpr std::array<BlockGridController::FURIGANA_TYPE, 3> FURIGANA_TYPES{
    BlockGridController::FURIGANA_TYPE::ROMAJI, BlockGridController::FURIGANA_TYPE::KANA,
    BlockGridController::FURIGANA_TYPE::NONE};

// The stored text's place among the styles, or -1.
int IndexOf(const std::array<const char*, 3>& states, const std::string& stored) {
    const auto found = std::find(states.begin(), states.end(), stored);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// A page's rows, one kind each, built top to bottom.

// A line of text over the rows under it.
struct CaptionRow {
    engine::UiText text;
};

// A setting's switch, shown at every opening; `into` keeps its toggle for the pop-up.
struct SwitchRow {
    const char* name;
    engine::UiText text;
    SwitchSetting setting;
    // A pointer to a member, because the row is described before its toggle exists. Null means
    // that the pop-up keeps no toggle of its own.
    engine::Wired<engine::Toggle> SettingsPopUp::*into = nullptr;
};

// A setting shown as a caption over mutually exclusive toggles, side by side or one under the
// other; `keep` hands the built toggles to the pop-up.
struct ChoiceRow {
    const char* name;
    engine::UiText caption;
    std::vector<std::pair<std::string, engine::UiText>> options;
    // `stored` gives the position of the option to show and `choose` takes the position picked, so
    // both depend on the order of `options`.
    std::function<int()> stored;
    std::function<void(int)> choose;
    // Extra work that goes with showing the row; the theme row is the one that fills it.
    std::function<void()> shown = {};
    bool vertical = false;
    // Null for rows whose toggles the pop-up does not need by name.
    void (*keep)(SettingsPopUp&, const ChoiceView&) = nullptr;
};

// A slider with its text input beside it, each with its handler.
struct NumberRow {
    const char* name;
    engine::SliderRange range;
    engine::Wired<Slider> SettingsPopUp::*slider;
    engine::Wired<InputField> SettingsPopUp::*input;
    // Plain function pointers, so these handlers capture nothing and get both controls as
    // arguments.
    void (*slid)(Slider&, InputField&, float);
    void (*typed)(Slider&, InputField&, const std::string&);
};

// A volume in per cent: slider and input over one stored volume.
struct VolumeRow {
    const char* name;
    engine::Wired<Slider> SettingsPopUp::*slider;
    engine::Wired<InputField> SettingsPopUp::*input;
    // Takes the volume as a fraction from 0 to 1; per cent appears only in the input's text.
    void (*set)(float);
};

// A slider alone.
struct SliderRow {
    const char* name;
    engine::SliderRange range;
    engine::Wired<Slider> SettingsPopUp::*slider;
    void (*moved)(float);
};

using Row = std::variant<CaptionRow, SwitchRow, ChoiceRow, NumberRow, VolumeRow, SliderRow>;

}  // namespace

// Drops the class-wide references, after which SetIntervalEnable does nothing until a card
// publishes its controls again.
void SettingsPopUp::ResetClassState() {
    _intervalSlider.Reset();
    _intervalInput.Reset();
}

void SettingsPopUp::SetIntervalEnable(bool isEnabled) {
    // Slow mode can change before any card has published its controls, and then there is nothing
    // to switch.
    if (!_intervalSlider || !_intervalInput) {
        return;
    }
    _intervalSlider->SetInteractable(isEnabled);
    _intervalInput->SetInteractable(isEnabled);
    // Only groups at or below the slider's node are dimmed, to half opacity, as a sign that the
    // interval has no use without slow mode.
    for (engine::CanvasGroup* group :
         _intervalSlider->node().GetComponentsInChildren<engine::CanvasGroup>(true)) {
        group->alpha = isEnabled ? 1.0f : 0.5f;
    }
}

void SettingsPopUp::PublishControls() {
    // Repeated at each opening, so the class-wide references follow the card that was opened last.
    _intervalSlider = *intervalSlider;
    _intervalInput = *intervalInput;
}

void SettingsPopUp::Awake() {
    // SetEasyMode raises the event after storing, so IsEasyMode already gives the new value here.
    // The handler works on the class-wide references and needs nothing from this object.
    easyModeSet = engine::Subscription(SettingsMenu::OnEasyModeSet,
                                       [] { SetIntervalEnable(SettingsMenu::IsEasyMode()); });
}

void SettingsPopUp::OnEnable() {
    // Has to come before SetIntervalEnable below, which returns without effect while the
    // class-wide references are unset.
    PublishControls();
    // The cross goes by the listener's volume in force, not by the stored one.
    soundCross->SetActive(engine::AudioListener::Volume() == 0);
    const bool activeGame = BlockGridController::IsThereAnActiveGame();
    // Unlike slow mode below, the choice of words is locked for the whole of an active game,
    // whatever the score.
    commonWordsToggle->SetInteractable(!activeGame);
    const ScoreManager* score = Managers::Score();
    // Both limits have to be reached before the lock applies: an index of 70 with a score of 100
    // still counts as early, 70 with 250 does not. Without a score manager the round counts as
    // early too.
    const bool early = KanjiQueue::maxIndex < EASY_MODE_LOCK_INDEX || !score ||
                       score->currentScore < EASY_MODE_LOCK_SCORE;
    easyModeToggle->SetInteractable(!activeGame || early);
    ShowRestoreState();
    ShowRows();
    ShowStoredInterval();
    SetIntervalEnable(SettingsMenu::IsEasyMode());
    ShowStoredVolumes();
    // The input manager holds seconds, so they are turned back into a slider step: 0.075 s shows
    // as 2.
    inputSensitivitySlider->SetValueWithoutNotify(static_cast<float>(
        SettingsMenu::SensitivityFromKeyTimeLimit(InputManager::GetKeyTimeLimit())));
}

// Covers the rows that have a view of their own. Sliders and inputs have none, so OnEnable shows
// them separately.
void SettingsPopUp::ShowRows() {
    for (engine::Ref<SwitchView>& view : switches) {
        view->Init();
    }
    for (engine::Ref<ChoiceView>& view : choices) {
        view->Init();
    }
}

void SettingsPopUp::ShowStoredInterval() {
    IntervalControls::ShowStored(*intervalSlider, *intervalInput);
}

void SettingsPopUp::ShowStoredVolumes() {
    ShowVolume(*effectsvolumeSlider, *effectsvolumeInput, SettingsMenu::GetEffectsVolume());
    ShowVolume(*userlangvolumeSlider, *userlangvolumeInput, SettingsMenu::GetUserLanguageVolume());
    ShowVolume(*japanesevolumeSlider, *japanesevolumeInput, SettingsMenu::GetJapaneseVolume());
}

void SettingsPopUp::ShowRestoreState() {
    // Restore is offered only while the kept reset score is not 0, which is why both ResetProgress
    // and RestoreProgress call this after changing it.
    restoreProgressButton->SetInteractable(KanjiQueue::GetResetScore() != 0);
}

// Any volume above 0 mutes, so the button answers whatever the slider was left at.
void SettingsPopUp::TurnUpDownSound(bool doSilently) {
    if (engine::AudioListener::Volume() == 0) {
        soundCross->SetActive(false);
        // Sound comes back at full volume, not at the earlier level: muted at 0.4 and pressed
        // again, it stands at 1.
        engine::AudioListener::SetVolume(1);
        Analytics::CustomEvent("Sound_On");
        // Played after the volume is up again, since at 0 it could not be heard. Muting plays no
        // click for the same reason.
        if (!doSilently) {
            Click();
        }
    } else {
        soundCross->SetActive(true);
        engine::AudioListener::SetVolume(0);
        Analytics::CustomEvent("Sound_Off");
    }
    // Reading the listener back serves both branches with one store; the slider and its text then
    // follow silently.
    SettingsMenu::SetEffectsVolume(engine::AudioListener::Volume());
    ShowVolume(*effectsvolumeSlider, *effectsvolumeInput, engine::AudioListener::Volume());
}

void SettingsPopUp::SetSpeechOrder(int order) {
    MessageDisplay::SetSpeechOrder(order);
    Analytics::CustomEvent("SetSpeechOrder", {{"speechOrder", order}});
}

void SettingsPopUp::ResetProgress() {
    // The reset score changes first, then the extrema are recalculated, and the Restore button is
    // refreshed last. RestoreProgress keeps the same order.
    KanjiQueue::SetResetScore();
    KanjiQueue::RecalculateExtrema();
    ShowRestoreState();
    Analytics::CustomEvent("ResetProgress");
}

void SettingsPopUp::RestoreProgress() {
    KanjiQueue::RestoreResetScore();
    KanjiQueue::RecalculateExtrema();
    ShowRestoreState();
    Analytics::CustomEvent("RestoreProgress");
}

void SettingsPopUp::DisableTutorial() {
    // These four marks go into the preferences store, while the override set below is held in
    // memory only.
    for (const char* flag : {"inputTutorialHappened", "kanjiTutorialHappened",
                             "wordTutorialHappened", "thirdInstructionsHappened"}) {
        engine::Prefs::SetInt(flag, 1);
    }
    SettingsMenu::disableTutorialOverride = true;
}

void SettingsPopUp::RestartTutorial() {
    HelpMenu::RestartTutorialFrom(node());
}

void SettingsPopUp::OpenLink(const char* event, const char* link) {
    Analytics::CustomEvent(event);
    const std::string url = Constants::Url(link);
    // The event has been sent by now whether or not an address is configured; only the opening
    // depends on it.
    if (!url.empty()) {
        LinkOpener::Open(url);
    }
}

void SettingsPopUp::OpenFAQ() {
    const std::string url = Constants::FaqUrl();
    if (!url.empty()) {
        LinkOpener::Open(url);
    }
}

}  // namespace zorvane

namespace zorvane {

namespace {

using namespace engine;

constexpr Vector2 CARD{1000, 1760};
constexpr float TABS = CARD.y / 2 - 210;  // the tab bar's centre, 100 tall
constexpr float PAGE = -110;              // the pages' centre
constexpr float ROW = 105;
constexpr float CAPTION = 76;
// Works out as 670 - 50 - 16 + 110 = 714. The 110 is added because the page's centre lies that far
// below the card's.
constexpr float TOP = TABS - 50 - 16 - PAGE;  // 16 under the tab bar, in page units
// 100 tall in a slot of 105, which leaves 5 between neighbouring switches.
constexpr Vector2 SWITCH{880, 100};

// Places rows down a page, each centred in its slot.
struct Page {
    UiBuilder& ui;
    Node& node;
    SettingsPopUp& screen;
    // The upper edge of the space still free. Each tab gets a Page of its own, so its rows start
    // at TOP again.
    float y = TOP;

    // Returns the centre of the slot it takes and moves the edge down. The first row of 105 is
    // centred at 661.5 and leaves y at 609.
    float Next(float height = ROW) {
        const float at = y - height / 2;
        y -= height;
        return at;
    }
    void Build(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            // The type held by the variant picks the overload of Add, so a new kind of row needs
            // its struct, a place in Row and an overload here.
            std::visit([this](const auto& r) { Add(r); }, row);
        }
    }
    void Add(const CaptionRow& row) {
        ui.Label(node, row.text, ShellLooks::Get().label)
            .At({0, Next(CAPTION)}, {880, CAPTION - 16});
    }
    void Add(const SwitchRow& row) {
        auto toggle = ui.Toggle(node, row.name, row.text).At({0, Next()}, SWITCH);
        SwitchView& view = toggle.template Add<SwitchView>();
        view.setting = row.setting;
        view.toggle = *toggle;
        view.Bind();
        // Listed so that ShowRows can refresh it at each opening.
        screen.switches.emplace_back(view);
        if (row.into) {
            toggle.Into(screen.*row.into);
        }
    }
    void Add(const ChoiceRow& row) {
        // The caption takes a slot of its own, so a choice side by side uses 76 + 105 = 181 in
        // all.
        Add(CaptionRow{row.caption});
        const auto count = static_cast<float>(row.options.size());
        // Upright, five options take 525; side by side, the height is one row whatever their
        // number.
        const float height = row.vertical ? count * ROW : ROW;
        auto group = ui.ToggleGroup(node, row.name).At({0, Next(height)}, {880, height});
        ChoiceView& view = group.template Add<ChoiceView>();
        view.stored = row.stored;
        view.choose = row.choose;
        view.shown = row.shown;
        // Side by side, the row's width is shared; one under the other, each takes a row.
        const Vector2 size = row.vertical ? SWITCH : Vector2{880.0f / count - 12, 100};
        // Side by side, two options are 428 wide, 440 apart and start at -220; three are about 293
        // apart and start at about -293.
        const Vector2 step = row.vertical ? Vector2{0, -ROW} : Vector2{880.0f / count, 0};
        // Positions count from the group's centre. Five upright options in a height of 525 start
        // at (525 - 105) / 2 = 210 and end at -210.
        Vector2 at = row.vertical ? Vector2{0, (height - ROW) / 2} : Vector2{(step.x - 880) / 2, 0};
        for (const auto& [toggleName, text] : row.options) {
            auto toggle = ui.Toggle(group, toggleName, text).At(at, size);
            // The toggles are kept in the order of the options, on which `stored`, `choose` and
            // `keep` all depend.
            view.toggles.emplace_back(*toggle);
            at = at + step;
        }
        view.Bind();
        screen.choices.emplace_back(view);
        // Runs after the loop because it picks toggles out of the finished list by index.
        if (row.keep) {
            row.keep(screen, view);
        }
    }
    void Add(const NumberRow& row) {
        Number(row.name, row.range, screen.*row.slider, screen.*row.input, row.slid, row.typed);
    }
    void Add(const VolumeRow& row) {
        // The slider runs from 0 to 1, so its value goes to set unchanged and only the text is
        // turned into per cent.
        Number(
            row.name, {0, 1, 1}, screen.*row.slider, screen.*row.input,
            [set = row.set](Slider&, InputField& input, float v) {
                input.SetTextWithoutNotify(NumberText::Percent(v));
                set(v);
            },
            [set = row.set](Slider& slider, InputField& input, const std::string& t) {
                TypeVolume(t, slider, input, set);
            });
    }
    void Add(const SliderRow& row) {
        // Into comes first, because the handler is then added through the pop-up's own reference.
        ui.Slider(node, row.name, row.range).At({0, Next()}, {800, 30}).Into(screen.*row.slider);
        (screen.*row.slider)->onValueChanged.Add(row.moved);
    }
    // Takes its height from the caller instead of calling Next, so that two buttons can share one
    // slot.
    Built<engine::Button> Action(const char* name, UiText text, float x, float at,
                                 std::function<void()> handler) {
        auto button =
            ui.Button(node, name, text, ShellLooks::Get().secondary).At({x, at}, {420, 110});
        button->onClick.Add(std::move(handler));
        return button;
    }

  private:
    // Shared by number and volume rows. The name gets a suffix for each control: "Interval" makes
    // "IntervalSlider" and "IntervalInput".
    void Number(const char* name, SliderRange range, Wired<Slider>& slider,
                Wired<InputField>& input, std::function<void(Slider&, InputField&, float)> slid,
                std::function<void(Slider&, InputField&, const std::string&)> typed) {
        // One slot holds both controls: the slider spans -430 to 130 and the input 220 to 440.
        const float at = Next();
        ui.Slider(node, std::string(name) + "Slider", range).At({-150, at}, {560, 30}).Into(slider);
        ui.InputField(node, std::string(name) + "Input", UiText::Verbatim(""))
            .At({330, at}, {220, 100})
            .Into(input);
        // Taken only after Into has wired both controls. The handlers keep these references, so
        // the two controls have to live as long as the handlers can be called.
        Slider& s = *slider;
        InputField& i = *input;
        slider->onValueChanged.Add([&s, &i, slid = std::move(slid)](float v) { slid(s, i, v); });
        // Waits for the end of editing, so that a half-typed number is not clamped or replaced
        // while the player types.
        input->onEndEdit.Add(
            [&s, &i, typed = std::move(typed)](const std::string& t) { typed(s, i, t); });
    }
};

// The rows use 1173 units, from 714 down to -459, while the page ends at -770, so about 300 remain
// for more.
void BuildGamePage(Page page) {
    using Keys = SettingsMenu::Keys;
    using S = SettingsPopUp;
    // The common-words switch has no key and brings its own reader, because its value is stored as
    // a text and not as 1 or 0.
    page.Build({
        SwitchRow{"EasyMode",
                  {"slowmode", "Slow mode"},
                  {&Keys::easyMode, "EasyModeToggler", "easyModeToggle.isOn", &StoreEasyMode},
                  &S::easyModeToggle},
        CaptionRow{{"intervalcaption", "Seconds each message stays (slow mode)"}},
        NumberRow{"Interval",
                  {SettingsMenu::MIN_INTERVAL, SettingsMenu::MAX_INTERVAL, 2},
                  &S::intervalSlider,
                  &S::intervalInput,
                  [](Slider&, InputField& input, float v) { IntervalControls::OnSlider(input, v); },
                  &IntervalControls::OnTyped},
        SwitchRow{"CommonWords",
                  {"commonwords", "Common words only"},
                  {nullptr, "CommonWordsToggler", "commonWordsToggle.isOn", &UseCommonWords,
                   &AreCommonWordsUsed},
                  &S::commonWordsToggle},
        SwitchRow{"LearningWords",
                  {"learningwords", "Show learning words"},
                  {&Keys::showLearningWords, "ShowLearningWordsToggle",
                   "ShowLearningWordsToggle.isOn", &SettingsMenu::SetShowingLearningWords},
                  &S::showLearningWordsToggle},
        SwitchRow{"Minigame",
                  {"minigame", "Bonus minigame"},
                  {&Keys::showMinigame, "ShowMinigameToggle", "ShowMinigameToggle.isOn"},
                  &S::showMinigameToggle},
        SwitchRow{"FLOnMiss",
                  {"flonmiss", "Practice after a miss"},
                  {&Keys::showFLOnMiss, "ShowFLOnMissToggle", "ShowFLOnMissToggle.isOn"},
                  &S::showFocusedLearningOnMiss},
        SwitchRow{"FLOnMade",
                  {"flonmade", "Practice after a match"},
                  {&Keys::showFLOnMade, "ShowFLOnMadeToggle", "ShowFLOnMadeToggle.isOn",
                   &SettingsMenu::SetShowFLOnMade},
                  &S::showFocusedLearningOnMade},
        ChoiceRow{"Steering",
                  {"steering", "Steering"},
                  {{"TapMode", {"tap", "Tap"}}, {"SwipeMode", {"swipe", "Swipe"}}},
                  [] { return SettingsMenu::GetInputMode() == 1 ? 1 : 0; },
                  &SettingsMenu::SetInputMode,
                  {},
                  false,
                  [](S& s, const ChoiceView& view) {
                      // The indices follow the options listed above, tap before swipe; reordering
                      // those means changing these as well.
                      s.tapModeToggle = *view.toggles[0];
                      s.swipeModeToggle = *view.toggles[1];
                  }},
        ChoiceRow{"TopCard",
                  {"topcard", "The top card's button opens"},
                  {{"TopCardPractice", {"practice", "Practice"}},
                   {"TopCardHistory", {"history", "History"}}},
                  [] { return SettingsMenu::GetCIBAction() ? 0 : 1; },
                  [](int v) { SettingsMenu::SetCIBAction(v == 0); },
                  {},
                  false,
                  [](S& s, const ChoiceView& view) {
                      // Practice comes first here, so the stored true shows as position 0 and
                      // false as position 1, the reverse of the usual 1 and 0.
                      s.topBlockFocusedLearningToggle = *view.toggles[0];
                      s.topBlockHistoryToggle = *view.toggles[1];
                  }},
    });
}

// The speech orders' options, in stored order.
std::vector<std::pair<std::string, UiText>> SpeechOrders() {
    // The length comes from SPEECH_ORDERS: more texts than that would not compile, and fewer would
    // leave null pointers at the end.
    const char* orders[SettingsPopUp::SPEECH_ORDERS] = {"Meaning, then reading",
                                                        "Reading, then meaning", "Meaning only",
                                                        "Reading only", "Nothing"};
    std::vector<std::pair<std::string, UiText>> options;
    for (int i = 0; i < SettingsPopUp::SPEECH_ORDERS; ++i) {
        const std::string index = std::to_string(i);
        // Order 2 gives the toggle "Speech2" and the text key "speechorder2", so a text moved to
        // another place also needs its translations moved.
        options.emplace_back("Speech" + index, UiText{"speechorder" + index, orders[i]});
    }
    return options;
}

// The page is nearly full: with five speech orders its rows use 1475 units and end at -761,
// against a page bottom of -770. Another row would run over the edge.
void BuildSoundPage(Page page) {
    using S = SettingsPopUp;
    S& s = page.screen;
    auto sound =
        page.ui.Button(page.node, "SoundButton", UiText::Verbatim("🔊"), ShellLooks::Get().icon)
            .At({0, page.Next(150)});
    // A press by hand wants the click sound, hence false for doSilently.
    sound->onClick.Add([&s] { s.TurnUpDownSound(false); });
    auto cross = page.ui.Label(sound, "SoundCross", UiText::Verbatim("✕"),
                               ShellLooks::Get().heading.Sized(110));
    cross->color = Color::FromBytes(0xD0, 0x30, 0x30);
    // Keeps the cross from catching presses meant for the button under it.
    cross->raycastTarget = false;
    // Wired while building, because OnEnable and TurnUpDownSound use it without a check.
    s.soundCross = cross.node();
    page.Build({
        CaptionRow{{"effectsvolume", "Effects volume"}},
        VolumeRow{"Effects", &S::effectsvolumeSlider, &S::effectsvolumeInput,
                  &SettingsMenu::SetEffectsVolume},
        CaptionRow{{"uservoice", "Voice in your language"}},
        VolumeRow{"UserLanguage", &S::userlangvolumeSlider, &S::userlangvolumeInput,
                  &SettingsMenu::SetUserLanguageVolume},
        CaptionRow{{"japanesevoice", "Japanese voice"}},
        VolumeRow{"Japanese", &S::japanesevolumeSlider, &S::japanesevolumeInput,
                  &SettingsMenu::SetJapaneseVolume},
        ChoiceRow{"SpeechOrder",
                  {"speechorder", "Read messages aloud"},
                  SpeechOrders(),
                  [] { return MessageDisplay::GetSpeechOrder(); },
                  &S::SetSpeechOrder,
                  {},
                  true,
                  [](S& screen, const ChoiceView& view) {
                      // speechToggles needs room for every toggle in the view, since the copy goes
                      // by the view's length alone.
                      std::copy(view.toggles.begin(), view.toggles.end(),
                                screen.speechToggles.begin());
                  }},
        CaptionRow{{"sensitivity", "Sideways speed"}},
        SliderRow{"SensitivitySlider",
                  {0, 4, 2, true},
                  &S::inputSensitivitySlider,
                  [](float v) {
                      // The step is turned into seconds first: step 3 sets a limit of 0.05 s.
                      InputManager::SetKeyTimeLimit(SettingsMenu::KeyTimeLimitFromSensitivity(v));
                  }},
    });
}

void BuildDisplayPage(Page page) {
    using Kana = Kanji::ReadingKanaType;
    // Shared by the two rows that choose a reading. The chosen position is cast straight to
    // ReadingKanaType, so the order here has to be that of the enum.
    const std::vector<std::pair<std::string, UiText>> kinds = {
        {"MostCommon", {"mostcommon", "Most common"}},
        {"OnYomi", UiText::Verbatim("On (カナ)")},
        {"KunYomi", UiText::Verbatim("Kun (かな)")}};
    // Six choices of 181 each use 1086 units and end at -372.
    page.Build({
        ChoiceRow{
            "ReadingMode",
            {"readingmode", "Readings on the cards"},
            {{"KanaAndRomaji", {"kanaandromaji", "Kana + rōmaji"}},
             {"KanaOnly", {"kanaonly", "Kana"}},
             {"ReadingOff", {"off", "Off"}}},
            [] { return OrFirst(static_cast<int>(SettingsMenu::GetDisplayReadingMode()), 3); },
            [](int v) {
                SettingsMenu::SetDisplayReadingMode(
                    static_cast<SettingsMenu::DisplayReadingMode>(v));
            }},
        ChoiceRow{"MeaningMode",
                  {"meaningmode", "Meanings on the cards"},
                  {{"MeaningOn", {"on", "On"}}, {"MeaningOff", {"off", "Off"}}},
                  [] {
                      // Only OFF picks the second toggle; any other stored value shows as on.
                      return SettingsMenu::GetDisplayMeaningMode() ==
                                     SettingsMenu::DisplayMeaningMode::OFF
                                 ? 1
                                 : 0;
                  },
                  [](int v) {
                      SettingsMenu::SetDisplayMeaningMode(
                          static_cast<SettingsMenu::DisplayMeaningMode>(v));
                  }},
        ChoiceRow{"MessageYomi",
                  {"messageyomi", "Reading in messages"},
                  kinds,
                  [] { return OrFirst(engine::Prefs::GetInt("messageDisplayYomi", 0), 3); },
                  [](int v) { KanjiControl::SetMessageDisplayYomi(static_cast<Kana>(v)); }},
        ChoiceRow{"FuriganaYomi",
                  {"furiganayomi", "Reading under the blocks"},
                  kinds,
                  [] { return OrFirst(engine::Prefs::GetInt("furiganaYomi", 0), 3); },
                  [](int v) { KanjiControl::SetFuriganaYomi(static_cast<Kana>(v)); }},
        // The round controller stores the style when it notices its changed furigana type; any
        // other stored text leaves the toggles as they are.
        ChoiceRow{"FuriganaStyle",
                  {"furiganastyle", "Written under the blocks in"},
                  {{"Romaji", UiText::Verbatim("Rōmaji")},
                   {"Kana", {"kanaonly", "Kana"}},
                   {"None", {"nothing", "Nothing"}}},
                  [] {
                      return IndexOf(FURIGANA_STATES,
                                     engine::Prefs::GetString("furiganaState", "romaji"));
                  },
                  [](int v) {
                      if (BlockGridController* round = BlockGridController::current.Get()) {
                          // v is used as an index unchecked, which holds as long as the row has no
                          // more options than FURIGANA_TYPES has entries.
                          round->furiganaType = FURIGANA_TYPES[v];
                      }
                  }},
        ChoiceRow{"Theme",
                  {"theme", "Theme"},
                  {{"Normal", {"lighttheme", "Light"}}, {"Dark", {"darktheme", "Dark"}}},
                  [] { return ThemeManager::GetTheme() == ThemeManager::DARK ? 1 : 0; },
                  [](int v) {
                      if (ThemeManager* theme = TheThemeManager()) {
                          theme->SetTheme(v == 1 ? ThemeManager::DARK : ThemeManager::NORMAL);
                      }
                  },
                  [] {
                      if (ThemeManager* theme = TheThemeManager()) {
                          theme->SetBackgroundImage(ThemeManager::IsBackgroundEnabled());
                      }
                  }},
    });
}

void BuildMorePage(Page page) {
    using Keys = SettingsMenu::Keys;
    using S = SettingsPopUp;
    S& s = page.screen;
    page.Build({
        SwitchRow{
            "Emoji",
            {"emoji", "Emoji on blocks"},
            {&Keys::showEmoji, "EmojiToggler", "emojiToggle.isOn", &SettingsMenu::SetEmojiEnable},
            &S::emojiToggle},
        SwitchRow{
            "Background",
            {"background", "Background picture"},
            {&Keys::showBackground, "BackgroundToggler", "backgroundToggle.isOn", &ShowBackground},
            &S::backgroundToggle},
        CaptionRow{{"progress", "Level progress"}},
    });
    // Both buttons share this slot. At 420 wide and centred on -220 and 220, they leave 20 between
    // them.
    float at = page.Next(130);
    page.Action("ResetProgress", {"resetprogress", "Reset"}, -220, at, [&s] { s.ResetProgress(); })
        .Into(s.resetProgressButton);
    // Kept in the pop-up because ShowRestoreState switches it on and off.
    page.Action("RestoreProgress", {"restoreprogress", "Restore"}, 220, at,
                [&s] { s.RestoreProgress(); })
        .Into(s.restoreProgressButton);
    page.Add(CaptionRow{{"tutorial", "Tutorial"}});
    at = page.Next(130);
    page.Action("SkipTutorial", {"skiptutorial", "Skip"}, -220, at, [&s] { s.DisableTutorial(); });
    page.Action("RestartTutorial", {"restart", "Restart"}, 220, at, [&s] { s.RestartTutorial(); });
    page.Add(CaptionRow{{"links", "Links"}});
    // The rate entry leads to the same address as the rating pop-up, but only sends its event and
    // opens the page: it stores no answer and pays no coins.
    const struct {
        const char* name;
        UiText text;
        const char* event;
        const char* link;
    } links[] = {
        {"Discord", {"chatserver", "Chat server"}, "OpenDiscordPage", Constants::DISCORD_URL},
        {"Facebook", UiText::Verbatim("Facebook"), "OpenFacebookPage", Constants::FACEBOOK_URL},
        {"Twitter", {"news", "News"}, "OpenTwitterPage", Constants::TWITTER_URL},
        {"Contact", {"contact", "Contact"}, "OpenContactPage", Constants::CONTACT_URL},
        {"Rate", {"rate", "Rate"}, "OpenRatePage", Constants::ASSETSTORE_URL},
        {"Quellith", UiText::Verbatim("Quellith"), "OpenQuellith", Constants::QUELLITH_URL},
        {"Linktree", {"alllinks", "All links"}, "OpenLinktree", Constants::LINKTREE_URL},
        {"Patreon", {"supportus", "Support us"}, "OpenPatreon", Constants::PATREON_URL},
    };
    int shown = 0;
    auto place = [&](const char* name, UiText text, std::function<void()> open) {
        // Counts the buttons placed, not the table's entries, so a link left out leaves no gap.
        // With three shown, two share the first slot and the third stands at the left of the next.
        if (shown % 2 == 0) {
            at = page.Next(130);
        }
        page.Action(name, std::move(text), shown % 2 == 0 ? -220.0f : 220.0f, at, std::move(open));
        ++shown;
    };
    for (const auto& link : links) {
        // No address configured: no button.
        if (!Constants::Url(link.link).empty()) {
            // The entry is captured by copy, because the table is a local that is gone by the time
            // the button is pressed.
            place(link.name, link.text, [link] { SettingsPopUp::OpenLink(link.event, link.link); });
        }
    }
    // Its address comes from a function of its own, so it stands outside the table and takes the
    // next free place after the links.
    if (!Constants::FaqUrl().empty()) {
        place("FAQ", {"faq", "Questions and answers"}, [] { SettingsPopUp::OpenFAQ(); });
    }
}

const Template<SettingsPopUp> SettingsPopUpTemplate = [](Node& parent) -> SettingsPopUp& {
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "SettingsPopUp", {"settings", "Settings"}, CARD);
    // Added before the pages are built, since their rows wire controls into it and add to its
    // lists.
    SettingsPopUp& screen = card.Add<SettingsPopUp>();
    auto tabs = ui.Tabs(card, "Tabs");
    const struct {
        const char* name;
        UiText text;
        void (*build)(Page);
    } pages[] = {{"Game", {"settingsgame", "Game"}, &BuildGamePage},
                 {"Sound", {"sound", "Sound"}, &BuildSoundPage},
                 {"Display", {"settingsdisplay", "Display"}, &BuildDisplayPage},
                 {"More", {"settingsmore", "More"}, &BuildMorePage}};
    // The four tabs stand at -345, -115, 115 and 345: 230 apart, 220 wide and centred on the card.
    float x = -345;
    for (const auto& page : pages) {
        auto button = ui.TabButton(*tabs, page.text).At({x, TABS}, {220, 100});
        button.node().name = std::string(page.name) + "Tab";
        // The page is 1540 tall and reaches from 660 down to the card's edge at -880. Its top
        // overlaps the tab bar, which ends at 620, so TOP starts the rows at 604.
        auto built = ui.Page(*tabs, *button, page.name).At({0, PAGE}, {CARD.x, CARD.y - 220});
        // Each builder gets a new Page, while the pop-up it fills is the same for all four.
        page.build(Page{ui, built.node(), screen});
        x += 230;
    }
    return screen;
};

// Has to stay below SettingsPopUpTemplate, since objects like these are initialised in the order
// they are written.
const bool templateRegistered = PopUps::Register("settingsPopUp", SettingsPopUpTemplate,
                                                 {"SettingsPopupOpened", PopUps::RAISED});

}  // namespace

}  // namespace zorvane
