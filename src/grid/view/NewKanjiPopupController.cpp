/*
 * Answers a level-up with a chime, a spoken sentence and a card that grows, stays and fades. The
 * queue's event enters through ActivateWithDelay, which waits and then calls Activate(); that
 * gathers the sentence and the kanji and passes the text to the string overload, which shows the
 * card and schedules Deactivate. Two handles, pendingFade for the scheduled hide and fading for
 * the running fade, let a newer showing or a disable call off an older one. The grow animation and
 * the fade both write the card's opacity, so they must not run together.
 */
#include "src/grid/view/NewKanjiPopupController.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "src/language/AsciiCase.h"
#include "src/language/Kanji.h"
#include "src/language/LocalizationController.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GlossaryController.h"
#include "src/shell/Managers.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/SpeechUtility.h"
#include "src/shell/UIManager.h"

#include <algorithm>
#include <array>

namespace zorvane {

namespace {

constexpr const char* ANIMATION = "NewKanjiPopup";
constexpr float GROW = 0.3f;

// One spoken sentence and the interface codes that select it. A row with a single code leaves the
// second view empty. The speech language may differ from the interface code: "zh_hans" is spoken
// as "zh".
struct Row {
    std::string_view codes[2];
    NewKanjiPopupController::Sentence sentence;
};

// The speech voice reads Japanese from kana only, so the Japanese sentence is in kana.
constexpr std::array<Row, 12> SENTENCES{{
    {{"en"}, {"Level up! New kanji and words unlocked.", "en"}},
    {{"jp", "ja"}, {"レベルアップ! あたらしい かんじや ことばが かいきん されました。", "ja"}},
    {{"sp", "es"}, {"¡Nivela! Nuevo kanji y palabras desbloqueadas.", "sp"}},
    {{"fr"}, {"Nivelez ! Nouveaux kanji et mots débloqués.", "fr"}},
    {{"de"}, {"Etage höher! Neue Kanji und Wörter freigeschaltet.", "de"}},
    {{"pt"}, {"Nivelar para cima! Novos kanjis e palavras desbloqueadas.", "pt"}},
    {{"ko"}, {"레벨 업! 새로운 한자와 단어가 잠금 해제되었습니다.", "ko"}},
    {{"ru"}, {"Уровень выше! Новый кандзи и слова разблокированы.", "ru"}},
    {{"zh_hans"}, {"升级！ 新汉字和单词已解锁。", "zh"}},
    {{"zh_hant"}, {"升級！ 新漢字和單詞已解鎖。", "zh"}},
    {{"ar"}, {"يصل المستوى! تم فتح كلمات كانجي وكلمات جديدة.", "ar"}},
    {{"id"}, {"Naik tingkat! Kanji dan kata-kata baru tidak dikunci.", "id"}},
}};

}  // namespace

NewKanjiPopupController::Sentence NewKanjiPopupController::LevelUpSentence(
    std::string_view languageCode) {
    for (const Row& row : SENTENCES) {
        for (std::string_view code : row.codes) {
            // The empty second codes are skipped, so an empty languageCode matches no row and
            // reaches the fallback.
            if (!code.empty() && code == languageCode) {
                return row.sentence;
            }
        }
    }
    // An unknown code gets English, so the English row has to stay first.
    return SENTENCES[0].sentence;
}

std::string NewKanjiPopupController::UnlockedKanjiText() {
    const int last = LearningList::GetMaxIndex();
    std::string text;
    // The newest kanji are the tail of the learning list, so its maximum must already include
    // them. With a last index of 20 and 5 kanji per level this would walk 16 to 20.
    for (int index = last - KanjiQueue::kanjiPerLevel + 1; index <= last; ++index) {
        text += Kanji(index).Literal() + " ";
    }
    return text;
}

void NewKanjiPopupController::Start() {
    newKanjiAdded =
        engine::Subscription(KanjiQueue::OnNewKanjiAdded, [this] { ActivateWithDelay(); });
}

void NewKanjiPopupController::ActivateWithDelay(float delaySeconds) {
    // An event that arrives while the node is inactive is dropped, not kept for later.
    if (!node().ActiveInHierarchy()) {
        return;
    }
    // The lambda itself is passed, not its result: a coroutine lambda's captures live in the
    // closure, which must outlast the wait.
    StartRoutine([this, delaySeconds]() -> engine::Routine {
        co_await engine::WaitRealtime(delaySeconds);
        Activate();
    });
}

void NewKanjiPopupController::Activate() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayLineClearChime();
    }
    const Sentence sentence =
        LevelUpSentence(AsciiCase::ToLower(LocalizationController::GetLanguage()));
    SpeechUtility::TextToSpeech(sentence.text, sentence.language, false);
    Activate(UnlockedKanjiText());
    UIManager* ui = Managers::UI();
    if (SettingsMenu::IsShowingLearningWords() && ui && ui->glossaryController) {
        ui->glossaryController->OpenLearningList(true);
        ui->glossaryController->SetOpenedFromGameFlag(true);
    }
}

// A newer level-up takes the pop-up over: the fade of an earlier one must not hide it.
void NewKanjiPopupController::Activate(const std::string& kanjiString) {
    // Both handles are needed, one for the wait and one for the fade. If a second level-up comes 2
    // s after the first, the old hide would cut it off after 3 s; cancelled, the new card gets its
    // full 5 s.
    CancelInvoke(pendingFade);
    StopRoutine(fading);
    SetText(kanjiString);
    // The last showing left the card at full size, so it is shrunk before it becomes visible
    // again.
    newKanjiPopup->localScale = {0, 0, 0};
    newKanjiPopup->SetActive(true);
    engine::AnimationStates& animation = *newKanjiPopup->GetComponent<engine::AnimationStates>();
    animation.SetEnabled(true);
    animation.Play(ANIMATION);
    // The 5 s count from the start of the growth, so the card stands at full size for about 4.7 s.
    pendingFade = Invoke([this] { fading = StartRoutine(Deactivate()); }, SHOWN);
}

engine::Routine NewKanjiPopupController::Deactivate() {
    // The animation's sample also sets alpha and would fight the fade; Activate switches it on
    // again.
    newKanjiPopup->GetComponent<engine::AnimationStates>()->SetEnabled(false);
    canvasGroup->alpha = 1;
    float t = 0;
    while (true) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime;
        // Leaving before the write keeps alpha from going below 0. Halfway, at 0.25 s, it is 0.5.
        if (t > FADE_OUT) {
            break;
        }
        canvasGroup->alpha = 1 - t / FADE_OUT;
    }
    newKanjiPopup->SetActive(false);
}

void NewKanjiPopupController::DeactivateImmediately() {
    CancelInvoke(pendingFade);
    StopRoutine(fading);
    newKanjiPopup->SetActive(false);
}

const engine::Template<NewKanjiPopupController> NewKanjiPopupTemplate =
    [](engine::Node& parent) -> NewKanjiPopupController& {
    using namespace engine;
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto holder = ui.Box(parent, "NewKanji").Stretch();
    // The controller sits on the holder, not on the card, so hiding the card leaves its node
    // active and able to receive the next event.
    NewKanjiPopupController& controller = holder.Add<NewKanjiPopupController>();
    auto popUp = ui.Panel(holder, "NewKanjiPopup", looks.card).At({0, 250}, {860, 420});
    controller.newKanjiPopup = popUp.node();
    controller.canvasGroup = popUp.Add<CanvasGroup>();
    TextStyle style = looks.heading.Sized(64);
    style.settings.wrap = true;
    ui.Label(popUp, "Label", UiText::Verbatim(""), style).Stretch().Into(controller.label);
    // Grows from nothing to full size and full opacity.
    AnimationStates& animation = popUp.Add<AnimationStates>();
    Node* card = &popUp.node();
    CanvasGroup* group = &*controller.canvasGroup;
    AnimationStates::State grow;
    grow.duration = GROW;
    grow.sample = [card, group](float seconds) {
        // At 0.15 s k is 0.5; past GROW it stays at 1, so the card never overshoots.
        const float k = std::min(seconds / GROW, 1.0f);
        card->localScale = {k, k, 1};
        group->alpha = k;
    };
    animation.AddState(ANIMATION, std::move(grow));
    popUp.node().SetActive(false);
    return controller;
};

namespace {
// Initialised after the template because it stands below it in the same file; keep that order.
const bool registered =
    engine::TemplateRegistry::Register("new-kanji pop-up", NewKanjiPopupTemplate);
}

}  // namespace zorvane
