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
#include "src/shell/Managers.h"
#include "src/shell/MessageDisplay.h"
#include "src/shell/NumberText.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/ThemeManager.h"
#include "src/shell/UIManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace zorvane {

using engine::Analytics;
using engine::InputField;
using engine::Slider;
using engine::Toggle;

namespace {

const bool registered =
    engine::ClassState::Register("SettingsPopUp", &SettingsPopUp::ResetClassState);

// A round in progress past the early levels keeps its mode: switching would change the
// level-up thresholds under the player.
constexpr int EASY_MODE_LOCK_INDEX = 66;
constexpr int EASY_MODE_LOCK_SCORE = 250;

void Click() {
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
    if (JapaneseDictionarySelector* selector = Selector()) {
        return selector->IsStandardUsed();
    }
    return engine::Prefs::GetString(std::string(JapaneseDictionarySelector::prefsKey),
                                    "standard") != "common";
}

// A switch flipped from its stored value, shown on its toggle, stored and reported.
void Flip(Toggle& toggle, bool (*get)(), void (*set)(bool), const char* event,
          const char* payloadKey) {
    const bool on = !get();
    toggle.SetIsOnWithoutNotify(on);
    set(on);
    Analytics::CustomEvent(event, {{payloadKey, on}});
}

// One of the three volumes typed as a percentage: clamped, shown whole, stored.
void TypeVolume(const std::string& text, Slider& slider, InputField& input, void (*set)(float)) {
    const std::optional<float> typed = NumberText::ParseFinite(text);
    if (!typed) {
        // Not a number: the field shows the value still in force.
        input.SetTextWithoutNotify(NumberText::Percent(slider.value()));
        return;
    }
    const float v = std::clamp(*typed / 100, 0.0f, 1.0f);
    slider.SetValueWithoutNotify(v);
    input.SetTextWithoutNotify(NumberText::Percent(v));
    set(v);
}

void ShowVolume(Slider& slider, InputField& input, float v) {
    slider.SetValueWithoutNotify(v);
    input.SetTextWithoutNotify(NumberText::Percent(v));
}

ThemeManager* TheThemeManager() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->FindObjectOfType<ThemeManager>(true) : nullptr;
}

// A stored value among the first `count`; anything else reads as the first.
int OrFirst(int value, int count) {
    return value > 0 && value < count ? value : 0;
}

// The furigana styles, in toggle order.
constexpr std::array<const char*, 3> FURIGANA_STATES{"romaji", "kana", "none"};
constexpr std::array<BlockGridController::FURIGANA_TYPE, 3> FURIGANA_TYPES{
    BlockGridController::FURIGANA_TYPE::ROMAJI, BlockGridController::FURIGANA_TYPE::KANA,
    BlockGridController::FURIGANA_TYPE::NONE};

// The stored text's place among the styles, or -1.
int IndexOf(const std::array<const char*, 3>& states, const std::string& stored) {
    const auto found = std::find(states.begin(), states.end(), stored);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// A setting shown as a caption over mutually exclusive toggles.
struct ChoiceRow {
    const char* name;
    engine::UiText caption;
    std::vector<std::pair<const char*, engine::UiText>> options;
    std::function<int()> stored;
    std::function<void(int)> choose;
    std::function<void()> shown = {};
};

}  // namespace

void SettingsPopUp::ResetClassState() {
    _intervalSlider.Reset();
    _intervalInput.Reset();
}

void SettingsPopUp::SetIntervalEnable(bool isEnabled) {
    if (!_intervalSlider || !_intervalInput) {
        return;
    }
    _intervalSlider->SetInteractable(isEnabled);
    _intervalInput->SetInteractable(isEnabled);
    for (engine::CanvasGroup* group :
         _intervalSlider->node().GetComponentsInChildren<engine::CanvasGroup>(true)) {
        group->alpha = isEnabled ? 1.0f : 0.5f;
    }
}

void SettingsPopUp::PublishControls() {
    _intervalSlider = *intervalSlider;
    _intervalInput = *intervalInput;
}

void SettingsPopUp::Awake() {
    easyModeSet = engine::Subscription(SettingsMenu::OnEasyModeSet,
                                       [] { SetIntervalEnable(SettingsMenu::IsEasyMode()); });
}

void SettingsPopUp::OnEnable() {
    PublishControls();
    soundCross->SetActive(engine::AudioListener::Volume() == 0);
    const bool activeGame = BlockGridController::IsThereAnActiveGame();
    commonWordsToggle->SetInteractable(!activeGame);
    commonWordsToggle->SetIsOnWithoutNotify(!IsStandardUsed());
    const ScoreManager* score = Managers::Score();
    const bool early = KanjiQueue::maxIndex < EASY_MODE_LOCK_INDEX || !score ||
                       score->currentScore < EASY_MODE_LOCK_SCORE;
    easyModeToggle->SetInteractable(!activeGame || early);
    ShowRestoreState();
    ShowToggles();
    ShowStoredInterval();
    SetIntervalEnable(SettingsMenu::IsEasyMode());
    ShowStoredVolumes();
    inputSensitivitySlider->SetValueWithoutNotify(static_cast<float>(
        SettingsMenu::SensitivityFromKeyTimeLimit(InputManager::GetKeyTimeLimit())));
}

void SettingsPopUp::ShowToggles() {
    easyModeToggle->SetIsOnWithoutNotify(SettingsMenu::IsEasyMode());
    emojiToggle->SetIsOnWithoutNotify(SettingsMenu::AreEmojiEnabled());
    backgroundToggle->SetIsOnWithoutNotify(SettingsMenu::IsBackgroundEnabled());
    for (int i = 0; i < SPEECH_ORDERS; ++i) {
        speechToggles[i]->SetIsOnWithoutNotify(i == MessageDisplay::GetSpeechOrder());
    }
    showLearningWordsToggle->SetIsOnWithoutNotify(SettingsMenu::IsShowingLearningWords());
    const bool swipe = SettingsMenu::GetInputMode() == 1;
    swipeModeToggle->SetIsOnWithoutNotify(swipe);
    tapModeToggle->SetIsOnWithoutNotify(!swipe);
    showMinigameToggle->SetIsOnWithoutNotify(SettingsMenu::GetShowMinigame());
    showFocusedLearningOnMiss->SetIsOnWithoutNotify(SettingsMenu::GetShowFLOnMiss());
    showFocusedLearningOnMade->SetIsOnWithoutNotify(SettingsMenu::GetShowFLOnMade());
    topBlockFocusedLearningToggle->SetIsOnWithoutNotify(SettingsMenu::GetCIBAction());
    topBlockHistoryToggle->SetIsOnWithoutNotify(!SettingsMenu::GetCIBAction());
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
    restoreProgressButton->SetInteractable(KanjiQueue::GetResetScore() != 0);
}

// Any volume above 0 mutes, so the button answers whatever the slider was left at.
void SettingsPopUp::TurnUpDownSound(bool doSilently) {
    if (engine::AudioListener::Volume() == 0) {
        soundCross->SetActive(false);
        engine::AudioListener::SetVolume(1);
        Analytics::CustomEvent("Sound_On");
        if (!doSilently) {
            Click();
        }
    } else {
        soundCross->SetActive(true);
        engine::AudioListener::SetVolume(0);
        Analytics::CustomEvent("Sound_Off");
    }
    SettingsMenu::SetEffectsVolume(engine::AudioListener::Volume());
    ShowVolume(*effectsvolumeSlider, *effectsvolumeInput, engine::AudioListener::Volume());
}

void SettingsPopUp::EasyModeToggler() {
    if (!SettingsMenu::IsEasyMode()) {
        MessageDisplay::Reset(true);
    }
    Flip(*easyModeToggle, &SettingsMenu::IsEasyMode, &SettingsMenu::SetEasyMode, "EasyModeToggler",
         "easyModeToggle.isOn");
}

void SettingsPopUp::CommonWordsToggler() {
    if (!commonWordsToggle->interactable()) {
        return;
    }
    const bool standard = IsStandardUsed();
    commonWordsToggle->SetIsOnWithoutNotify(standard);
    engine::Prefs::SetString(std::string(JapaneseDictionarySelector::prefsKey),
                             standard ? "common" : "standard");
    if (JapaneseDictionarySelector* selector = Selector()) {
        selector->SwitchDictionaries(false);
    }
    Analytics::CustomEvent("CommonWordsToggler", {{"commonWordsToggle.isOn", standard}});
}

void SettingsPopUp::EmojiToggler() {
    Flip(*emojiToggle, &SettingsMenu::AreEmojiEnabled, &SettingsMenu::SetEmojiEnable,
         "EmojiToggler", "emojiToggle.isOn");
}

// The theme manager stores the switch and shows the picture.
void SettingsPopUp::BackgroundImageToggler() {
    const bool on = !SettingsMenu::IsBackgroundEnabled();
    backgroundToggle->SetIsOnWithoutNotify(on);
    if (ThemeManager* theme = TheThemeManager()) {
        theme->ToggleBackgroundImage();
    } else {
        SettingsMenu::SetBackgroundEnable(on, true);
    }
    Analytics::CustomEvent("BackgroundToggler", {{"backgroundToggle.isOn", on}});
}

void SettingsPopUp::ShowLearningWordsToggler() {
    Flip(*showLearningWordsToggle, &SettingsMenu::IsShowingLearningWords,
         &SettingsMenu::SetShowingLearningWords, "ShowLearningWordsToggle",
         "ShowLearningWordsToggle.isOn");
}

void SettingsPopUp::ShowMinigameToggler() {
    Flip(*showMinigameToggle, &SettingsMenu::GetShowMinigame, &SettingsMenu::SetShowMinigame,
         "ShowMinigameToggle", "ShowMinigameToggle.isOn");
}

void SettingsPopUp::ShowFLOnMissToggler() {
    Flip(*showFocusedLearningOnMiss, &SettingsMenu::GetShowFLOnMiss, &SettingsMenu::SetShowFLOnMiss,
         "ShowFLOnMissToggle", "ShowFLOnMissToggle.isOn");
}

void SettingsPopUp::ShowFLOnMadeToggler() {
    Flip(*showFocusedLearningOnMade, &SettingsMenu::GetShowFLOnMade, &SettingsMenu::SetShowFLOnMade,
         "ShowFLOnMadeToggle", "ShowFLOnMadeToggle.isOn");
}

void SettingsPopUp::SetTapMode() {
    SettingsMenu::SetTapMode();
    ShowToggles();
}

void SettingsPopUp::SetSwipeMode() {
    SettingsMenu::SetSwipeMode();
    ShowToggles();
}

void SettingsPopUp::SetCIBAction(bool isFocusedLearning) {
    SettingsMenu::SetCIBAction(isFocusedLearning);
    ShowToggles();
}

void SettingsPopUp::SetSpeechOrder(int order) {
    MessageDisplay::SetSpeechOrder(order);
    ShowToggles();
    Analytics::CustomEvent("SetSpeechOrder", {{"speechOrder", order}});
}

void SettingsPopUp::OnSliderValueChanged(float value) {
    IntervalControls::OnSlider(*intervalInput, value);
}

void SettingsPopUp::OnIntervalInputValueChanged(const std::string& text) {
    IntervalControls::OnTyped(*intervalSlider, *intervalInput, text);
}

void SettingsPopUp::OnEffectsVolumeChanged(const std::string& text) {
    TypeVolume(text, *effectsvolumeSlider, *effectsvolumeInput, &SettingsMenu::SetEffectsVolume);
}

void SettingsPopUp::OnUserLanguageVolumeChanged(const std::string& text) {
    TypeVolume(text, *userlangvolumeSlider, *userlangvolumeInput,
               &SettingsMenu::SetUserLanguageVolume);
}

void SettingsPopUp::OnJapaneseVolumeChanged(const std::string& text) {
    TypeVolume(text, *japanesevolumeSlider, *japanesevolumeInput, &SettingsMenu::SetJapaneseVolume);
}

void SettingsPopUp::HandleInputSensitivitySlider(float value) {
    InputManager::SetKeyTimeLimit(SettingsMenu::KeyTimeLimitFromSensitivity(value));
}

void SettingsPopUp::ResetProgress() {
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
constexpr float TOP = TABS - 50 - 16 - PAGE;  // 16 under the tab bar, in page units
constexpr Vector2 SWITCH{880, 100};

// Places rows down a page, each centred in its slot.
struct Page {
    UiBuilder& ui;
    Node& node;
    float y = TOP;

    float Next(float height = ROW) {
        const float at = y - height / 2;
        y -= height;
        return at;
    }
    Built<engine::Text> Caption(UiText text) {
        return ui.Label(node, std::move(text), ShellLooks::Get().label)
            .At({0, Next(CAPTION)}, {880, CAPTION - 16});
    }
    // A toggle whose handler reads the store rather than the toggle.
    Built<engine::Toggle> Switch(const char* name, UiText text, Ref<engine::Toggle>& into,
                                 std::function<void()> handler) {
        auto toggle = ui.Toggle(node, name, text).At({0, Next()}, SWITCH).Into(into);
        toggle->onValueChanged.Add([handler = std::move(handler)](bool) { handler(); });
        return toggle;
    }
    // Two toggles side by side.
    void Pair(const char* names[2], const UiText texts[2], Ref<engine::Toggle>* into[2],
              std::function<void()> handlers[2]) {
        const float at = Next();
        for (int i = 0; i < 2; ++i) {
            auto toggle =
                ui.Toggle(node, names[i], texts[i]).At({-220.0f + 440 * i, at}, {420, 100});
            toggle.Into(*into[i]);
            toggle->onValueChanged.Add([handler = handlers[i]](bool) { handler(); });
        }
    }
    // A slider with its text input beside it.
    void Number(const char* name, SliderRange range, Ref<Slider>& slider, Ref<InputField>& input,
                std::function<void(float)> onSlider,
                std::function<void(const std::string&)> onText) {
        const float at = Next();
        ui.Slider(node, std::string(name) + "Slider", range).At({-150, at}, {560, 30}).Into(slider);
        slider->onValueChanged.Add(std::move(onSlider));
        ui.InputField(node, std::string(name) + "Input", UiText::Verbatim(""))
            .At({330, at}, {220, 100})
            .Into(input);
        input->onEndEdit.Add(std::move(onText));
    }
    // A caption over mutually exclusive toggles, in value order, over one stored choice.
    ChoiceView& Choices(const ChoiceRow& row) {
        Caption(row.caption);
        auto group = ui.ToggleGroup(node, row.name).At({0, Next()}, {880, 100});
        ChoiceView& view = group.template Add<ChoiceView>();
        view.stored = row.stored;
        view.choose = row.choose;
        view.shown = row.shown;
        const float width = 880.0f / row.options.size();
        float x = -440 + width / 2;
        for (const auto& [toggleName, text] : row.options) {
            auto toggle = ui.Toggle(group, toggleName, text).At({x, 0}, {width - 12, 100});
            view.toggles.emplace_back(*toggle);
            x += width;
        }
        view.Bind();
        return view;
    }
    Built<engine::Button> Action(const char* name, UiText text, float x, float at,
                                 std::function<void()> handler) {
        auto button =
            ui.Button(node, name, text, ShellLooks::Get().secondary).At({x, at}, {420, 110});
        button->onClick.Add(std::move(handler));
        return button;
    }
};

void BuildGamePage(Page page, SettingsPopUp& s) {
    page.Switch("EasyMode", {"slowmode", "Slow mode"}, s.easyModeToggle,
                [&s] { s.EasyModeToggler(); });
    page.Caption({"intervalcaption", "Seconds each message stays (slow mode)"});
    page.Number(
        "Interval", {SettingsMenu::MIN_INTERVAL, SettingsMenu::MAX_INTERVAL, 2}, s.intervalSlider,
        s.intervalInput, [&s](float v) { s.OnSliderValueChanged(v); },
        [&s](const std::string& t) { s.OnIntervalInputValueChanged(t); });
    page.Switch("CommonWords", {"commonwords", "Common words only"}, s.commonWordsToggle,
                [&s] { s.CommonWordsToggler(); });
    page.Switch("LearningWords", {"learningwords", "Show learning words"},
                s.showLearningWordsToggle, [&s] { s.ShowLearningWordsToggler(); });
    page.Switch("Minigame", {"minigame", "Bonus minigame"}, s.showMinigameToggle,
                [&s] { s.ShowMinigameToggler(); });
    page.Switch("FLOnMiss", {"flonmiss", "Practice after a miss"}, s.showFocusedLearningOnMiss,
                [&s] { s.ShowFLOnMissToggler(); });
    page.Switch("FLOnMade", {"flonmade", "Practice after a match"}, s.showFocusedLearningOnMade,
                [&s] { s.ShowFLOnMadeToggler(); });
    page.Caption({"steering", "Steering"});
    const char* inputNames[2] = {"TapMode", "SwipeMode"};
    const UiText inputTexts[2] = {{"tap", "Tap"}, {"swipe", "Swipe"}};
    Ref<Toggle>* inputs[2] = {&s.tapModeToggle, &s.swipeModeToggle};
    std::function<void()> inputHandlers[2] = {[&s] { s.SetTapMode(); }, [&s] { s.SetSwipeMode(); }};
    page.Pair(inputNames, inputTexts, inputs, inputHandlers);
    page.Caption({"topcard", "The top card's button opens"});
    const char* cardNames[2] = {"TopCardPractice", "TopCardHistory"};
    const UiText cardTexts[2] = {{"practice", "Practice"}, {"history", "History"}};
    Ref<Toggle>* cards[2] = {&s.topBlockFocusedLearningToggle, &s.topBlockHistoryToggle};
    std::function<void()> cardHandlers[2] = {[&s] { s.SetCIBAction(true); },
                                             [&s] { s.SetCIBAction(false); }};
    page.Pair(cardNames, cardTexts, cards, cardHandlers);
}

void BuildSoundPage(Page page, SettingsPopUp& s) {
    auto sound =
        page.ui.Button(page.node, "SoundButton", UiText::Verbatim("🔊"), ShellLooks::Get().icon)
            .At({0, page.Next(150)});
    sound->onClick.Add([&s] { s.TurnUpDownSound(false); });
    auto cross = page.ui.Label(sound, "SoundCross", UiText::Verbatim("✕"),
                               ShellLooks::Get().heading.Sized(110));
    cross->color = Color::FromBytes(0xD0, 0x30, 0x30);
    cross->raycastTarget = false;
    s.soundCross = cross.node();
    const struct {
        const char* name;
        UiText caption;
        Wired<Slider> SettingsPopUp::*slider;
        Wired<InputField> SettingsPopUp::*input;
        void (*set)(float);
        void (SettingsPopUp::*typed)(const std::string&);
    } volumes[] = {
        {"Effects",
         {"effectsvolume", "Effects volume"},
         &SettingsPopUp::effectsvolumeSlider,
         &SettingsPopUp::effectsvolumeInput,
         &SettingsMenu::SetEffectsVolume,
         &SettingsPopUp::OnEffectsVolumeChanged},
        {"UserLanguage",
         {"uservoice", "Voice in your language"},
         &SettingsPopUp::userlangvolumeSlider,
         &SettingsPopUp::userlangvolumeInput,
         &SettingsMenu::SetUserLanguageVolume,
         &SettingsPopUp::OnUserLanguageVolumeChanged},
        {"Japanese",
         {"japanesevoice", "Japanese voice"},
         &SettingsPopUp::japanesevolumeSlider,
         &SettingsPopUp::japanesevolumeInput,
         &SettingsMenu::SetJapaneseVolume,
         &SettingsPopUp::OnJapaneseVolumeChanged},
    };
    for (const auto& volume : volumes) {
        page.Caption(volume.caption);
        page.Number(
            volume.name, {0, 1, 1}, s.*volume.slider, s.*volume.input,
            [&s, volume](float v) {
                (s.*volume.input)->SetTextWithoutNotify(NumberText::Percent(v));
                volume.set(v);
            },
            [&s, volume](const std::string& t) { (s.*volume.typed)(t); });
    }
    page.Caption({"speechorder", "Read messages aloud"});
    const char* orders[SettingsPopUp::SPEECH_ORDERS] = {"Meaning, then reading",
                                                        "Reading, then meaning", "Meaning only",
                                                        "Reading only", "Nothing"};
    for (int i = 0; i < SettingsPopUp::SPEECH_ORDERS; ++i) {
        const std::string index = std::to_string(i);
        page.Switch(("Speech" + index).c_str(), {"speechorder" + index, orders[i]},
                    s.speechToggles[i], [&s, i] { s.SetSpeechOrder(i); });
    }
    page.Caption({"sensitivity", "Sideways speed"});
    page.ui.Slider(page.node, "SensitivitySlider", {0, 4, 2, true})
        .At({0, page.Next()}, {800, 30})
        .Into(s.inputSensitivitySlider);
    s.inputSensitivitySlider->onValueChanged.Add(
        [&s](float v) { s.HandleInputSensitivitySlider(v); });
}

void BuildDisplayPage(Page page, SettingsPopUp&) {
    using Kana = Kanji::ReadingKanaType;
    const std::vector<std::pair<const char*, UiText>> kinds = {
        {"MostCommon", {"mostcommon", "Most common"}},
        {"OnYomi", UiText::Verbatim("On (カナ)")},
        {"KunYomi", UiText::Verbatim("Kun (かな)")}};
    const ChoiceRow rows[] = {
        {"ReadingMode",
         {"readingmode", "Readings on the cards"},
         {{"KanaAndRomaji", {"kanaandromaji", "Kana + rōmaji"}},
          {"KanaOnly", {"kanaonly", "Kana"}},
          {"ReadingOff", {"off", "Off"}}},
         [] { return OrFirst(static_cast<int>(SettingsMenu::GetDisplayReadingMode()), 3); },
         [](int v) {
             SettingsMenu::SetDisplayReadingMode(static_cast<SettingsMenu::DisplayReadingMode>(v));
         }},
        {"MeaningMode",
         {"meaningmode", "Meanings on the cards"},
         {{"MeaningOn", {"on", "On"}}, {"MeaningOff", {"off", "Off"}}},
         [] {
             return SettingsMenu::GetDisplayMeaningMode() == SettingsMenu::DisplayMeaningMode::OFF
                        ? 1
                        : 0;
         },
         [](int v) {
             SettingsMenu::SetDisplayMeaningMode(static_cast<SettingsMenu::DisplayMeaningMode>(v));
         }},
        {"MessageYomi",
         {"messageyomi", "Reading in messages"},
         kinds,
         [] { return OrFirst(engine::Prefs::GetInt("messageDisplayYomi", 0), 3); },
         [](int v) { KanjiControl::SetMessageDisplayYomi(static_cast<Kana>(v)); }},
        {"FuriganaYomi",
         {"furiganayomi", "Reading under the blocks"},
         kinds,
         [] { return OrFirst(engine::Prefs::GetInt("furiganaYomi", 0), 3); },
         [](int v) { KanjiControl::SetFuriganaYomi(static_cast<Kana>(v)); }},
        // The round controller stores the style when it notices its changed furigana type; any
        // other stored text leaves the toggles as they are.
        {"FuriganaStyle",
         {"furiganastyle", "Written under the blocks in"},
         {{"Romaji", UiText::Verbatim("Rōmaji")},
          {"Kana", {"kanaonly", "Kana"}},
          {"None", {"nothing", "Nothing"}}},
         [] {
             return IndexOf(FURIGANA_STATES, engine::Prefs::GetString("furiganaState", "romaji"));
         },
         [](int v) { BlockGridController::furiganaType = FURIGANA_TYPES[v]; }},
        {"Theme",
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
    };
    for (const ChoiceRow& row : rows) {
        page.Choices(row);
    }
}

void BuildMorePage(Page page, SettingsPopUp& s) {
    page.Switch("Emoji", {"emoji", "Emoji on blocks"}, s.emojiToggle, [&s] { s.EmojiToggler(); });
    page.Switch("Background", {"background", "Background picture"}, s.backgroundToggle,
                [&s] { s.BackgroundImageToggler(); });
    page.Caption({"progress", "Level progress"});
    float at = page.Next(130);
    page.Action("ResetProgress", {"resetprogress", "Reset"}, -220, at, [&s] { s.ResetProgress(); })
        .Into(s.resetProgressButton);
    page.Action("RestoreProgress", {"restoreprogress", "Restore"}, 220, at,
                [&s] { s.RestoreProgress(); })
        .Into(s.restoreProgressButton);
    page.Caption({"tutorial", "Tutorial"});
    at = page.Next(130);
    page.Action("SkipTutorial", {"skiptutorial", "Skip"}, -220, at, [&s] { s.DisableTutorial(); });
    page.Action("RestartTutorial", {"restart", "Restart"}, 220, at, [&s] { s.RestartTutorial(); });
    page.Caption({"links", "Links"});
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
        if (shown % 2 == 0) {
            at = page.Next(130);
        }
        page.Action(name, std::move(text), shown % 2 == 0 ? -220.0f : 220.0f, at, std::move(open));
        ++shown;
    };
    for (const auto& link : links) {
        // No address configured: no button.
        if (!Constants::Url(link.link).empty()) {
            place(link.name, link.text, [link] { SettingsPopUp::OpenLink(link.event, link.link); });
        }
    }
    if (!Constants::FaqUrl().empty()) {
        place("FAQ", {"faq", "Questions and answers"}, [] { SettingsPopUp::OpenFAQ(); });
    }
}

const Template<SettingsPopUp> SettingsPopUpTemplate = [](Node& parent) -> SettingsPopUp& {
    UiBuilder ui;
    auto card = BuildPopUpCard(ui, parent, "SettingsPopUp", {"settings", "Settings"}, CARD);
    SettingsPopUp& screen = card.Add<SettingsPopUp>();
    auto tabs = ui.Tabs(card, "Tabs");
    const struct {
        const char* name;
        UiText text;
        void (*build)(Page, SettingsPopUp&);
    } pages[] = {{"Game", {"settingsgame", "Game"}, &BuildGamePage},
                 {"Sound", {"sound", "Sound"}, &BuildSoundPage},
                 {"Display", {"settingsdisplay", "Display"}, &BuildDisplayPage},
                 {"More", {"settingsmore", "More"}, &BuildMorePage}};
    float x = -345;
    for (const auto& page : pages) {
        auto button = ui.TabButton(*tabs, page.text).At({x, TABS}, {220, 100});
        button.node().name = std::string(page.name) + "Tab";
        auto built = ui.Page(*tabs, *button, page.name).At({0, PAGE}, {CARD.x, CARD.y - 220});
        page.build(Page{ui, built.node()}, screen);
        x += 230;
    }
    return screen;
};

const bool templateRegistered = PopUps::Register("settingsPopUp", SettingsPopUpTemplate,
                                                 {"SettingsPopupOpened", PopUps::RAISED});

}  // namespace

}  // namespace zorvane
