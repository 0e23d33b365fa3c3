/*
 * Builds the node tree of a detail block: a kanji panel with five tabbed pages and a word panel
 * with one, stretched over the same area. The template adds the block component first; each panel
 * builder then adds its controller, hooks the buttons to it and hands it the texts and nodes it
 * fills later. The callbacks hold block and controllers by reference, so the buttons have to stay
 * inside the block's tree. Texts that depend on the item start blank.
 */
#include "src/study/InfoBlockTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/ShellLooks.h"
#include "src/study/CompactInfoBlockScrollerController.h"
#include "src/study/GifTextureCached.h"
#include "src/study/InfoBlockComponentButton.h"
#include "src/study/KanjiInfoBlockController.h"
#include "src/study/WordInfoBlockController.h"

#include <functional>

namespace zorvane {

using namespace engine;

namespace {

// Places are offsets from the middle of the parent, so the block reaches 440 to each side and 470
// up and down. TABS is the height of the tab row, whose 90 high buttons end at 455, just inside
// the top edge.
constexpr Vector2 BLOCK{880, 940};
constexpr float TABS = 410;

ButtonStyle Small() {
    // A copy of the shared style, so the smaller label stays with these narrow buttons.
    ButtonStyle style = ShellLooks::Get().secondary;
    style.label = style.label.Sized(30);
    return style;
}

struct Action {
    const char* name;
    UiText text;
    std::function<void()> act;
};

// A row of buttons along the y given, from the left edge; the right end is the favourite's.
void Actions(UiBuilder& ui, Node& parent, float y, std::vector<Action> actions) {
    constexpr float WIDTH = 205;
    // The first centre is -440 + 20 + 102.5 = -317.5 and each next one lies 217 further on. Three
    // buttons end at 219, clear of the favourite toggle, which starts at 280; a fourth would run
    // into it.
    float x = -BLOCK.x / 2 + 20 + WIDTH / 2;
    for (Action& action : actions) {
        ui.Button(parent, action.name, action.text, Small())
            .At({x, y}, {WIDTH, 100})
            ->onClick.Add(std::move(action.act));
        x += WIDTH + 12;
    }
}

// The ‹ › pair beside the literal box; shown once the block holds two items or more.
template <class Panel>
void Arrows(UiBuilder& ui, Node& parent, Panel& panel, InfoBlockController& block, float y) {
    // The holder is as wide as the block, and hiding this one node hides both arrows.
    auto holder = ui.Box(parent, "ArrowHolder").At({0, y}, {BLOCK.x, 120});
    panel.arrowHolder = holder.node();
    auto back = ui.Button(holder, "HistoryBack", UiText::Verbatim("‹"), ShellLooks::Get().icon)
                    .At({-360, 0}, {110, 110});
    back->onClick.Add([&block] { block.LexigramHistoryBack(); });
    // The panel gets the nodes rather than the buttons, as it only switches them on and off.
    panel.historyBackButton = back.node();
    auto forward =
        ui.Button(holder, "HistoryForward", UiText::Verbatim("›"), ShellLooks::Get().icon)
            .At({360, 0}, {110, 110});
    forward->onClick.Add([&block] { block.LexigramHistoryForward(); });
    panel.historyForwardButton = forward.node();
    // A new block has no history, so the pair starts hidden.
    holder.node().SetActive(false);
}

// The focused-learning quiz on the block's item.
void QuizButton(UiBuilder& ui, Node& parent, InfoBlockController& block, Vector2 at, Vector2 size) {
    ui.Button(parent, "FocusedLearningQuiz", {"quizspecific", "Practice"}, Small())
        .At(at, size)
        ->onClick.Add([&block] { block.StartFocusedLearningQuiz(); });
}

Built<Text> Line(UiBuilder& ui, Node& parent, const char* name, Vector2 at, Vector2 size,
                 const TextStyle& style) {
    // The text is left blank for the panel to write; callers chain Into on the result to wire it
    // to a field.
    return ui.Label(parent, name, UiText::Verbatim(""), style.Centred()).At(at, size);
}

// Long texts (all meanings, a story) shrink to their box rather than run over what is below.
Built<Text> Paragraph(UiBuilder& ui, Node& parent, const char* name, Vector2 at, Vector2 size,
                      const TextStyle& style) {
    // The style passed in is usually one of the shared looks, so the fitting settings go on a
    // copy.
    TextStyle fitting = style;
    fitting.settings.shrinkToFit = 0.4f;
    fitting.settings.verticalAlign = TextVerticalAlign::Middle;
    return Line(ui, parent, name, at, size, fitting);
}

// The text of a button whose words the panel writes.
Ref<Text> Caption(UiBuilder& ui, Node& button) {
    // Stretched over the whole button, so the caption follows the button's size.
    return Ref<Text>(
        *ui.Label(button, "Caption", UiText::Verbatim(""), ShellLooks::Get().secondary.label)
             .Stretch());
}

Built<Toggle> FavoriteToggle(UiBuilder& ui, Node& parent, Vector2 at) {
    return ui.Toggle(parent, "FavoriteToggle", UiText::Verbatim("★")).At(at, {150, 100});
}

// Takes the block besides the panel because the arrows and the quiz button act on the block, while
// everything else on the page acts on k.
void BuildOverview(UiBuilder& ui, Node& page, KanjiInfoBlockController& k,
                   InfoBlockController& block) {
    const ShellLooks& looks = ShellLooks::Get();
    // The box spans 140 to each side and the arrows begin at 305. ShowArrows scales it to 0.75
    // when they appear, which makes it 210 wide.
    auto box = ui.Panel(page, "LiteralBox", looks.band).At({0, 260}, {280, 280});
    k.literalBox = box.node();
    Line(ui, box, "BigLiteral", {0, -10}, {280, 260}, looks.heading.Sized(210)).Into(k.bigLiteral);
    Line(ui, box, "Emoji", {110, 110}, {80, 80}, looks.label.Sized(56)).Into(k.emoji);
    Arrows(ui, page, k, block, 260);
    // Sits above the back arrow: the button's lower edge is at 320 and the arrow's upper edge at
    // 315.
    QuizButton(ui, page, block, {-265, 360}, {190, 80});
    Paragraph(ui, page, "FirstMeaning", {0, 65}, {BLOCK.x - 40, 90}, looks.heading)
        .Into(k.firstMeaning);
    Paragraph(ui, page, "FirstReading", {0, -15}, {BLOCK.x - 40, 60}, looks.label)
        .Into(k.firstReading);
    k.kanjiComponentButtonParent =
        ui.Row(page, "KanjiComponentButtonParent", 16).At({0, -170}, {BLOCK.x - 40, 230}).node();
    Actions(ui, page, -340,
            {{"SpeakMeaning", {"speakmeaning", "🔊 Meaning"}, [&k] { k.SpeakMeaning(); }},
             {"SpeakReading", {"speakreading", "🔊 Reading"}, [&k] { k.SpeakReading(); }},
             {"Copy", {"copy", "Copy"}, [&k] { k.CopyToClipboard(); }}});
    // The toggle's new value is dropped; ToggleFavorite learns only that it was changed.
    FavoriteToggle(ui, page, {355, -340}).Into(k.favoriteToggle)->onValueChanged.Add([&k](bool) {
        k.ToggleFavorite();
    });
}

void BuildStrokes(UiBuilder& ui, Node& page, KanjiInfoBlockController& k) {
    const ShellLooks& looks = ShellLooks::Get();
    // The player comes from its own template, so its place and size are set afterwards through its
    // RectTransform.
    GifTextureCached& player = Instantiate(StrokeAnimationTemplate, page);
    Built<RectTransform>(RectTransform::Of(player.node())).At({0, 190}, {340, 340});
    k.strokeGif = player;
    Paragraph(ui, page, "AllMeanings", {0, -90}, {BLOCK.x - 60, 190}, looks.label)
        .Into(k.allMeaningsText);
    Paragraph(ui, page, "AllReadings", {0, -250}, {BLOCK.x - 60, 110}, looks.label)
        .Into(k.allReadingsText);
    Actions(
        ui, page, -390,
        {{"SpeakAllMeanings", {"speakmeanings", "🔊 Meanings"}, [&k] { k.SpeakAllMeanings(); }},
         {"SpeakAllReadings", {"speakreadings", "🔊 Readings"}, [&k] { k.SpeakAllReadings(); }}});
}

void BuildFigures(UiBuilder& ui, Node& page, KanjiInfoBlockController& k) {
    const ShellLooks& looks = ShellLooks::Get();
    // Each entry carries the address of the panel's field, so one loop can both lay out a figure
    // and wire it. A new figure needs an entry here and room in the row.
    const struct {
        const char* name;
        UiText caption;
        Ref<Text>* into;
    } figures[] = {{"Grade", {"grade", "Grade"}, &k.gradeText},
                   {"StrokeCount", {"strokes", "Strokes"}, &k.strokeCountText},
                   {"Frequency", {"frequency", "Frequency"}, &k.frequencyText},
                   {"JLPT", {"jlpt", "JLPT"}, &k.JLPTlevelText}};
    // The centres fall at -315, -105, 105 and 315, which leaves 10 between columns 200 wide.
    float x = -315;
    for (const auto& figure : figures) {
        ui.Label(page, figure.caption, looks.label.Centred()).At({x, 300}, {200, 60});
        Line(ui, page, figure.name, {x, 220}, {200, 90}, looks.value).Into(*figure.into);
        x += 210;
    }
    auto related = ui.Tabs(page, "RelatedTabs");
    k.relatedTabs = *related;
    const struct {
        const char* name;
        UiText text;
    } lists[] = {{"WordsWithIt", {"wordswithit", "Words with it"}},
                 {"KanjiWithIt", {"kanjiwithit", "Kanji with it"}}};
    // The number picks the entry in lists, the side of the tab button and the scroller's type, so
    // 0 is the words list on the left and 1 the kanji list on the right. Reordering lists alone
    // would put the wrong rows under a caption.
    for (int type = 0; type < 2; ++type) {
        auto button =
            ui.TabButton(*related, lists[type].text).At({type ? 200.f : -200.f, 110}, {380, 80});
        auto list = ui.Page(*related, *button, lists[type].name).At({0, -170}, {BLOCK.x - 40, 460});
        auto& scroller = list.Add<CompactInfoBlockScrollerController>();
        scroller.scrollerType = type;
        scroller.myScroller = *ui.List(list, "List").Stretch();
    }
}

void BuildStory(UiBuilder& ui, Node& page, KanjiInfoBlockController& k) {
    const ShellLooks& looks = ShellLooks::Get();
    Paragraph(ui, page, "Story", {0, 170}, {BLOCK.x - 60, 390}, looks.label).Into(k.storyText);
    Paragraph(ui, page, "Components", {0, -90}, {BLOCK.x - 60, 110}, looks.label)
        .Into(k.componentsText);
    // The button's own text is empty because Caption below adds the one that the panel writes.
    auto story = ui.Button(page, "KanjiStoryLink", UiText::Verbatim(""), looks.secondary)
                     .At({0, -210}, {760, 100});
    // The argument is the number of the site to open: 0 for this button, 1 and 2 for the two below
    // it. The numbers have to agree with what OpenExternalStorySite takes them for.
    story->onClick.Add([&k] { k.OpenExternalStorySite(0); });
    k.kanjiStoryLinkButton = story.node();
    k.kanjiStoryLinkButtonText = Caption(ui, story.node());
    auto second =
        ui.Button(page, "SecondStoryLink", {"secondstorysite", "More stories"}, looks.secondary)
            .At({-195, -330}, {370, 100});
    second->onClick.Add([&k] { k.OpenExternalStorySite(1); });
    k.kanjiStoryLinkButton_vantrel = second.node();
    auto dictionary =
        ui.Button(page, "DictionaryLink", {"dictionarysite", "Dictionary"}, looks.secondary)
            .At({195, -330}, {370, 100});
    dictionary->onClick.Add([&k] { k.OpenExternalStorySite(2); });
    k.kanjiStoryLinkButton_wiktionary = dictionary.node();
}

void BuildListPlace(UiBuilder& ui, Node& page, KanjiInfoBlockController& k) {
    const ShellLooks& looks = ShellLooks::Get();
    ui.Label(page, {"rankinlist", "Rank in the learning list"}, looks.label.Centred())
        .At({0, 320}, {BLOCK.x - 60, 60});
    Line(ui, page, "RankNumber", {0, 240}, {400, 100}, looks.value).Into(k.rankNumber);
    auto top = ui.Button(page, "ToTop", {"totop", "To the top"}, looks.secondary)
                   .At({-195, 110}, {370, 100});
    top->onClick.Add([&k] { k.SendToTop(); });
    // The list buttons are wired as Button components, unlike the report button below, which is
    // wired as a node.
    k.toTopButton = *top;
    auto bury = ui.Button(page, "Bury", {"bury", "To the bottom"}, looks.secondary)
                    .At({195, 110}, {370, 100});
    bury->onClick.Add([&k] { k.Bury(); });
    k.buryButton = *bury;
    // Suspend and exclude have blank labels plus a caption held by the panel, as their wording is
    // set at run time; the two buttons above keep fixed words.
    auto suspend =
        ui.Button(page, "Suspend", UiText::Verbatim(""), looks.secondary).At({0, -10}, {760, 100});
    suspend->onClick.Add([&k] { k.ToggleSuspend(); });
    k.SuspendButton = *suspend;
    k.suspendButtonText = Caption(ui, suspend.node());
    auto exclude =
        ui.Button(page, "Exclude", UiText::Verbatim(""), looks.secondary).At({0, -130}, {760, 100});
    exclude->onClick.Add([&k] { k.ToggleExclude(); });
    k.ExcludeButton = *exclude;
    k.excludeButtonText = Caption(ui, exclude.node());
    auto report =
        ui.Button(page, "Report", {"reportproblem", "✉ Report a problem"}, looks.secondary)
            .At({0, -300}, {560, 100});
    report->onClick.Add([&k] { k.ReportProblem(); });
    k.reportButton = report.node();
}

void BuildKanjiPanel(UiBuilder& ui, Node& parent, InfoBlockController& block) {
    auto panel = ui.Box(parent, "KanjiInfoBlock").Stretch();
    KanjiInfoBlockController& k = panel.Add<KanjiInfoBlockController>();
    k.mainLiteralFont = FontLibrary::Shared().Role(FontRole::Kanji);
    k.allLiteralFont = FontLibrary::Shared().Role(FontRole::AllLiteral);
    // Wired here because the template later reaches the panel through this field to hang the sash
    // on it.
    block.kanjiInfoBlockController = k;
    auto tabs = ui.Tabs(panel, "Tabs");
    tabs.Stretch();
    k.tabs = *tabs;
    // The order gives the tab numbers that Setup receives, so moving an entry changes which number
    // opens which page. The null entry marks the page whose builder needs the block as well and
    // does not fit the pointer's signature.
    const struct {
        const char* name;
        UiText text;
        void (*build)(UiBuilder&, Node&, KanjiInfoBlockController&);
    } pages[] = {{"Overview", {"overview", "Kanji"}, nullptr},
                 {"Strokes", {"strokeorder", "Strokes"}, &BuildStrokes},
                 {"Figures", {"figures", "Figures"}, &BuildFigures},
                 {"Story", {"story", "Story"}, &BuildStory},
                 {"ListPlace", {"learninglist", "List"}, &BuildListPlace}};
    // Five tabs 166 wide, 176 apart, centred at -352, -176, 0, 176 and 352. The outer edges reach
    // 435, inside the block's 440, so a sixth tab would need narrower ones.
    float x = -352;
    for (int tab = 0; tab < 5; ++tab) {
        auto button = ui.TabButton(*tabs, pages[tab].text).At({x, TABS}, {166, 90});
        button.node().name = std::string(pages[tab].name) + "Tab";
        // The tab number is captured by value, as the loop variable is gone by the time the button
        // is pressed.
        button->onClick.Add([&k, tab] { k.Setup(tab); });
        // The page is 820 high and sits 60 below the middle, so it runs from -470 to 350 and stays
        // under the tab buttons, which begin at 365.
        auto page = ui.Page(*tabs, *button, pages[tab].name).At({0, -60}, {BLOCK.x, BLOCK.y - 120});
        if (pages[tab].build) {
            pages[tab].build(ui, page.node(), k);
        } else {
            BuildOverview(ui, page.node(), k, block);
        }
        x += 176;
    }
}

void BuildWordPanel(UiBuilder& ui, Node& parent, InfoBlockController& block) {
    const ShellLooks& looks = ShellLooks::Get();
    auto panel = ui.Box(parent, "WordInfoBlock").Stretch();
    WordInfoBlockController& w = panel.Add<WordInfoBlockController>();
    block.wordInfoBlockController = w;
    auto tabs = ui.Tabs(panel, "Tabs");
    tabs.Stretch();
    w.tabs = *tabs;
    auto tab = ui.TabButton(*tabs, {"word", "Word"}).At({-315, TABS}, {210, 90});
    auto page = ui.Page(*tabs, *tab, "Word").At({0, -60}, {BLOCK.x, BLOCK.y - 120});
    // Quiz, examples and report go on the panel and not on the page, because they share the tab
    // row. With the single tab they fill it from -420 to 360, with gaps of 10.
    QuizButton(ui, panel, block, {-100, TABS}, {200, 90});
    auto examples = ui.Button(panel, "Examples", {"examplesentences", "Examples"}, Small())
                        .At({120, TABS}, {220, 90});
    examples->onClick.Add([&w] { w.OpenExternalExampleSentenceSite(); });
    w.exampleSentenceButton = examples.node();
    auto report =
        ui.Button(panel, "Report", {"reportword", "✉"}, Small()).At({300, TABS}, {120, 90});
    report->onClick.Add([&w] { w.ReportProblem(); });
    w.reportButton = report.node();
    auto box = ui.Panel(page, "LiteralBox", looks.card).At({0, 300}, {560, 180});
    // The same pink as the word look of the component buttons, so a word is marked by one colour
    // in both places.
    box->color = InfoBlockComponentButton::PINK;
    w.literalBox = box.node();
    Line(ui, box, "Literal", {0, 0}, {540, 170}, looks.seal.Sized(120)).Into(w.literalText);
    Arrows(ui, page, w, block, 300);
    Paragraph(ui, page, "Reading", {0, 160}, {BLOCK.x - 40, 100}, looks.heading)
        .Into(w.readingText);
    Paragraph(ui, page, "Meaning", {0, 0}, {BLOCK.x - 60, 200}, looks.label).Into(w.meaningText);
    auto strip = ui.ScrollView(page, "KanjiScroll").At({0, -210}, {BLOCK.x - 40, 220});
    // The strip scrolls sideways only, for words with more kanji buttons than fit in its width.
    strip->vertical = false;
    w.kanjiComponentScrollRect = *strip;
    // The content starts at the size of the strip itself, and the row inside stretches with it, so
    // widening the content widens the row.
    Built<RectTransform>(*strip->content).Size({BLOCK.x - 40, 220});
    w.kanjiComponentButtonParent =
        ui.Row(strip->content->node(), "KanjiComponentButtonParent", 16).Stretch().node();
    Actions(ui, page, -360,
            {{"SpeakMeaning", {"speakmeaning", "🔊 Meaning"}, [&w] { w.SpeakMeaning(); }},
             {"SpeakReading", {"speakreading", "🔊 Reading"}, [&w] { w.SpeakReading(); }},
             {"Copy", {"copy", "Copy"}, [&w] { w.CopyToClipboard(); }}});
    FavoriteToggle(ui, page, {355, -360}).Into(w.favoriteToggle)->onValueChanged.Add([&w](bool) {
        w.ToggleFavorite();
    });
}

// A small tilted band in the corner for items the player has not seen before.
Node& NewSash(UiBuilder& ui, Node& parent) {
    // Centred 330 right and up, then turned 30 degrees clockwise so that it lies across the top
    // right corner. It starts hidden until SetNewSash shows it.
    auto sash = ui.Panel(parent, "NewSash", ShellLooks::Get().band).At({330, 330}, {220, 60});
    sash.node().localEulerAngles = {0, 0, -30};
    ui.Label(sash, {"new", "NEW"}, ShellLooks::Get().label.Centred()).Stretch();
    sash.node().SetActive(false);
    return sash.node();
}

}  // namespace

const Template<InfoBlockController> InfoBlockTemplate = [](Node& parent) -> InfoBlockController& {
    UiBuilder ui;
    auto root = ui.Box(parent, "InfoBlock").Size(BLOCK);
    InfoBlockController& block = root.Add<InfoBlockController>();
    BuildKanjiPanel(ui, root, block);
    BuildWordPanel(ui, root, block);
    // The sashes come after both panels because they are reached through the fields that the panel
    // builders fill. Each panel has its own, so a sash is hidden together with its panel.
    block.newSash_kanji = NewSash(ui, block.kanjiInfoBlockController->node());
    block.newSash_word = NewSash(ui, block.wordInfoBlockController->node());
    // Both panels cover the same area, so one has to start hidden; Switch later turns on the one
    // that the item needs.
    block.wordInfoBlockController->node().SetActive(false);
    return block;
};

namespace {
const bool templateRegistered = TemplateRegistry::Register("info block", InfoBlockTemplate);
}

}  // namespace zorvane
