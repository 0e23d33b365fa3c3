/*
 * Holds the state and wired parts of a kanji detail panel. A caller passes a kanji with a tab
 * number through one Setup, while a tab button reaches the other Setup with the number alone and
 * relies on the kanji already held. Tabs 0 to 3 have their own filling functions, and the
 * learning-list buttons are refreshed by UpdateControlTab. The story view limit and events are
 * static, so panels share them, but the built flags and the story counter belong to one panel.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/grid/model/LearningListEntry.h"
#include "src/language/Kanji.h"

#include <optional>

namespace zorvane {

// Named here without their headers because the class holds them through Ref and Wired. A source
// file that calls into them needs the full definitions.
class GifTextureCached;
class InfoBlockController;

// The kanji panel of a detail block, in five tabs: the kanji at a glance with its parts; its
// stroke order, meanings and readings; its figures and the words and kanji it is in; its story
// and outside sites; its place in the learning list. Tabs 1 to 3 are built once per kanji, when
// first chosen.
class KanjiInfoBlockController : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr int doNotIncrementStoryViewsCounterMax = 3;
    // Shared and changeable at run time, unlike the constant above, so a new value applies to
    // every panel at once.
    static inline int maxStoryViewsBeforeAd = 5;
    // A subscriber needs no panel instance, and since the event carries no arguments it cannot
    // tell from the call which panel raised it.
    static inline engine::Event<> OnStoryViewIncrement;
    static inline engine::Event<> OnStoryViewMaxReached;
    // Being static, it has no panel to work on, so the flags and counter kept per panel are not
    // within its direct reach.
    static void ResetClassState();

    // Empty until a kanji is assigned; test it before reading, since dereferencing an empty
    // optional is undefined behaviour.
    std::optional<Kanji> kanji;
    engine::Ref<InfoBlockController> infoBlockController;
    // The string repeats the member's name here and in the wired members below. The compiler does
    // not compare the two, so rename them together.
    engine::Wired<engine::TabGroup> tabs{this, "tabs"};
    engine::Wired<engine::Toggle> favoriteToggle{this, "favoriteToggle"};
    engine::Wired<engine::Node> arrowHolder{this, "arrowHolder"};
    engine::Wired<engine::Node> historyBackButton{this, "historyBackButton"};
    engine::Wired<engine::Node> historyForwardButton{this, "historyForwardButton"};
    engine::Wired<engine::Node> literalBox{this, "literalBox"};
    engine::Wired<engine::Node> kanjiComponentButtonParent{this, "kanjiComponentButtonParent"};
    engine::Wired<engine::Text> emoji{this, "emoji"};
    engine::Wired<engine::Text> bigLiteral{this, "bigLiteral"};
    engine::Wired<engine::Text> firstMeaning{this, "firstMeaning"};
    engine::Wired<engine::Text> firstReading{this, "firstReading"};
    engine::Font mainLiteralFont;
    engine::Font allLiteralFont;
    engine::Wired<engine::Text> allMeaningsText{this, "allMeaningsText"};
    engine::Wired<engine::Text> allReadingsText{this, "allReadingsText"};
    engine::Wired<GifTextureCached> strokeGif{this, "strokeGif"};
    engine::Wired<engine::Text> gradeText{this, "gradeText"};
    engine::Wired<engine::Text> strokeCountText{this, "strokeCountText"};
    engine::Wired<engine::Text> frequencyText{this, "frequencyText"};
    engine::Wired<engine::Text> JLPTlevelText{this, "JLPTlevelText"};
    // The sub-tabs of the related lists; the panel works without them.
    engine::Ref<engine::TabGroup> relatedTabs;
    engine::Wired<engine::Text> storyText{this, "storyText"};
    engine::Wired<engine::Text> componentsText{this, "componentsText"};
    engine::Wired<engine::Node> kanjiStoryLinkButton{this, "kanjiStoryLinkButton"};
    engine::Wired<engine::Text> kanjiStoryLinkButtonText{this, "kanjiStoryLinkButtonText"};
    engine::Wired<engine::Node> kanjiStoryLinkButton_vantrel{this, "kanjiStoryLinkButton_vantrel"};
    engine::Wired<engine::Node> kanjiStoryLinkButton_wiktionary{this,
                                                                "kanjiStoryLinkButton_wiktionary"};
    engine::Wired<engine::Node> reportButton{this, "reportButton"};
    engine::Wired<engine::Text> rankNumber{this, "rankNumber"};
    engine::Wired<engine::Text> suspendButtonText{this, "suspendButtonText"};
    engine::Wired<engine::Text> excludeButtonText{this, "excludeButtonText"};
    engine::Wired<engine::Button> toTopButton{this, "toTopButton"};
    engine::Wired<engine::Button> buryButton{this, "buryButton"};
    engine::Wired<engine::Button> SuspendButton{this, "SuspendButton"};
    engine::Wired<engine::Button> ExcludeButton{this, "ExcludeButton"};
    // These three flags hold for the current kanji. A new kanji makes the built tabs stale, so
    // they must return to false with it, or a tab would keep the former kanji's content.
    bool isTab1Set = false;
    bool isTab2Set = false;
    bool isTab3Set = false;
    bool shouldNotIncrementStoryViews = false;
    // Starts at 3 in each new panel and is counted per panel.
    int doNotIncrementStoryViewsCounter = doNotIncrementStoryViewsCounterMax;

    void Awake() override;
    void OnEnable() override;

    void Setup(const Kanji& k, bool isNewComponent, int tabIndex);
    // A tab button's choice. Tab 0 shows the kanji again without recording it a second time.
    void Setup(int tabIndex);
    // Tab 0 has no built flag, so it can be filled again for the same kanji. Of the tab functions,
    // it alone receives isNewComponent.
    void SetupTab0(const Kanji& k, bool isNewComponent);
    void SetupTab1(const Kanji& k);
    void SetupTab2(const Kanji& k);
    void SetupTab3(const Kanji& k);
    void UpdateControlTab();
    void UnsetNonPrimaryTabs();
    void ResetConfiguration();
    void ClearComponents();
    void SetArrowVisibility(bool isShowing);
    void IncrementStoryViews();
    void ResetIncrementStoryViewCounters();

    void SpeakMeaning();
    void SpeakAllMeanings();
    void SpeakReading();
    void SpeakAllReadings();
    void SendToTop();
    void Bury();
    void ToggleSuspend();
    void ToggleExclude();
    void CopyToClipboard();
    void ToggleFavorite();
    void ReportProblem();
    // A call without an argument means index 0.
    void OpenExternalStorySite(int index = 0);

    // The problem report's body for the shown kanji.
    std::string ProblemReportBody() const;

  private:
    // The callback is taken by value, so a button can keep it after the caller returns. Whatever
    // it captures by reference must live as long as the button.
    void AddComponentButton(const Kanji& c, bool wordLook, std::function<void()> tap);
    // The class keyword in the parameter declares the type on the spot, which is enough for a
    // reference.
    void LoadInHost(const class JapaneseLexigram& lexigram);
    void Send(const char* event) const;
    // A plain function pointer accepts a static function or a lambda without captures, but not a
    // lambda that captures.
    void MoveInList(const char* event, void (*move)(const LearningListEntry&));
    void ShowStoryLinks();
};

}  // namespace zorvane
