/*
 * Assembles the start scene and the main scene in code, creating nodes, adding components and
 * handing each component the references it needs. The main scene grows in layers: the world with
 * camera, grid and round comes first, then the managers, which build the interface canvas, then
 * the tutorial over both. Each builder returns references to what it made, and the next one uses
 * them to connect the parts. Some links go through static members instead, such as the quiz parent
 * and the random quiz button, so the order of the builders matters.
 */
#include "src/shell/MainScene.h"
#include "src/shell/OfflineAdvertisementManager.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiBuilder.h"
#include "src/account/AccountStartUp.h"
#include "src/dormant/tumblor/GridKanjiController.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/PlayerInputManager.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/controller/SpecialAttackController.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/model/LearningList.h"
#include "src/grid/view/ArrowCounterView.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/BombView.h"
#include "src/grid/view/ComboView.h"
#include "src/grid/view/GridInputManager.h"
#include "src/grid/view/GridView.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/grid/view/NewKanjiPopupController.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/grid/view/NextLevelUpView.h"
#include "src/grid/view/PickInstructionPanel.h"
#include "src/grid/view/PowerupExplanationView.h"
#include "src/grid/view/RoundPresenter.h"
#include "src/language/KanjiControl.h"
#include "src/language/WordBreakHandler.h"
#include "src/quiz/RandomQuizButton.h"
#include "src/shell/AdvertisementManager.h"
#include "src/shell/AnalyticsManager.h"
#include "src/shell/AudioManager.h"
#include "src/shell/BackgroundFit.h"
#include "src/shell/BackgroundPicture.h"
#include "src/shell/CameraManager.h"
#include "src/shell/CoinSprite.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/ColorManager.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/EffectsVolume.h"
#include "src/shell/GameManager.h"
#include "src/shell/GameOverState.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/GlossaryController.h"
#include "src/shell/InGameUI.h"
#include "src/shell/LanguageStartUp.h"
#include "src/shell/LinkOpener.h"
#include "src/shell/MainMenu.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuScreens.h"
#include "src/shell/MenuState.h"
#include "src/shell/MessageDisplay.h"
#include "src/shell/PopUp.h"
#include "src/shell/PopUps.h"
#include "src/shell/SceneLoader.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/ShellRoundServices.h"
#include "src/shell/SpawnManager.h"
#include "src/shell/SpeedChooserController.h"
#include "src/shell/StandInCharacters.h"
#include "src/shell/StoreController.h"
#include "src/shell/StorePowerupView.h"
#include "src/shell/TablesNotice.h"
#include "src/shell/ThemeManager.h"
#include "src/shell/TitleFrameRate.h"
#include "src/shell/TutorialController.h"
#include "src/shell/UIManager.h"
#include "src/study/RoundDetailTaps.h"
#include "src/study/TextbookController.h"

namespace zorvane {

using namespace engine;

namespace {

// The offsets of the rows, the blocks and the limit meter's height are computed from these two.
// The sideways offsets of the meter and the bonus words are fixed numbers and need adjusting by
// hand if the column count changes.
constexpr int GRID_COLUMNS = 5;
constexpr int GRID_ROWS = 8;
constexpr Vector3 GRID_CENTRE{0, -1, 0};

// Used by both scenes, so the start scene and the main scene open with the same view size and
// background colour.
Camera& BuildCamera(Scene& scene) {
    Node& node = scene.CreateNode("Main Camera");
    node.tag = "MainCamera";
    Camera& camera = node.AddComponent<Camera>();
    camera.orthographicSize = CameraManager::MAIN_MENU_SIZE;
    camera.backgroundColor = Color::White();
    return camera;
}

// References to components that the scene's nodes own. They carry the world to the later builders
// and are not meant to be kept after the scene has gone.
struct World {
    Camera& camera;
    Sprite& background;
    GridView& grid;
    GridInputManager& picker;
};

World BuildWorld(Scene& scene) {
    Camera& camera = BuildCamera(scene);
    Node& backgroundNode = scene.CreateNode("Background");
    Sprite& background = backgroundNode.AddComponent<Sprite>();
    background.texture = BackgroundPicture::Create(180, 320);
    // The negative order draws the picture behind sprites of order 0 and above.
    background.sortingOrder = -10;
    BackgroundFit& fit = backgroundNode.AddComponent<BackgroundFit>();
    fit.view = camera;
    fit.picture = background;
    Node& gridNode = scene.CreateNode("Grid");
    // All the round's pieces are children of this node, so their positions count from one unit
    // below the origin. The bonus words' local (5.6, 9.3) is therefore (5.6, 8.3) in the world.
    gridNode.localPosition = GRID_CENTRE;
    GridView& grid = gridNode.AddComponent<GridView>();
    grid.rowParent = gridNode.CreateChild("Rows");
    grid.CreateGrid(GRID_COLUMNS, GRID_ROWS);
    // The cells are centred on the grid node; a block stands half a unit right of its cell.
    const float m = GridView::GetMultiplier();
    // Moves the parent back by half the grid's extent: with 5 columns and 8 rows that is 2 steps
    // left and 3.5 steps down, where a step is the multiplier.
    grid.rowParent->localPosition = {-m * (GRID_COLUMNS - 1) / 2.0f, -m * (GRID_ROWS - 1) / 2.0f,
                                     0};
    Node& blocks = gridNode.CreateChild("Blocks");
    blocks.localPosition = grid.rowParent->localPosition + Vector3{-0.5f, 0, 0};
    // Points labels and combo texts stand where the blocks stand, drawn over them.
    Node& feedback = gridNode.CreateChild("Feedback");
    feedback.localPosition = blocks.localPosition;
    feedback.AddComponent<BlockPointsView>();
    feedback.AddComponent<ComboView>();
    BlockGridController& round = gridNode.AddComponent<BlockGridController>();
    ShellRoundServices::Install(round);
    // Held locally while its references are filled in, because SetEvents takes it over below and
    // the pointer is empty from then on.
    auto presenter = std::make_unique<RoundPresenter>();
    presenter->blockParent = blocks;
    InputManager& input = gridNode.AddComponent<InputManager>();
    input.blockGridController = round;
    input.view = camera;
    input.blockParent = blocks;
    // The link runs both ways: the input acts on the round, and the round reaches its input
    // through this reference.
    round.inputManager = input;
    // The picker sits on the rows' parent, not on the grid node with the round and the input, so
    // looking for it on the grid node itself will not find it.
    GridInputManager& picker = grid.rowParent->AddComponent<GridInputManager>();
    picker.blockGridController = round;
    presenter->gridInputManager = picker;
    SpecialAttackController& powerups = gridNode.AddComponent<SpecialAttackController>();
    powerups.blockGridController = round;
    // The callback captures nothing and looks the round up when it is called, so it does not hold
    // on to this scene's round. With no current round, a launch does nothing.
    StorePowerupView::launchStorePowerup = [](STORE_POWERUP kind) {
        if (BlockGridController::current) {
            SpecialAttackController::For(*BlockGridController::current).LaunchStorePowerup(kind);
        }
    };
    // The preview stands left of the grid's top rows, in the cells' frame.
    Node& preview = gridNode.CreateChild("NextDisplayHolder");
    // The preview is a child of the grid node and not of the rows, so the rows' offset has to be
    // added to put it in their frame.
    preview.localPosition = grid.rowParent->localPosition + Vector3{-1.55f, 0.5f, 0};
    presenter->nextDisplayController = Instantiate(NextDisplayTemplate, preview);
    // Beside the grid's left edge (the next-level column stands at the right), level with it.
    LimitMeterView& meter = Instantiate(LimitMeterTemplate, gridNode);
    // The height is the same expression as the rows' offset, 3.5 steps below the centre for 8
    // rows, which lines the meter up with the rows' origin.
    meter.node().localPosition = {-5.55f, -GridView::GetMultiplier() * (GRID_ROWS - 1) / 2.0f, 0};
    presenter->limitMeterView = meter;
    // The presenter's block parent, picker, preview and meter must be set before this line, since
    // ownership moves to the round here.
    round.SetEvents(std::move(presenter));
    Node& bonusWords = gridNode.CreateChild("BonusWords");
    // Small, above the next-level column right of the grid's top row.
    bonusWords.localPosition = {5.6f, 9.3f, 0};
    bonusWords.localScale = {0.6f, 0.6f, 0.6f};
    WordBonusController::Build(bonusWords);
    // Shares the round, input, picker and camera made above instead of finding its own, so it
    // works on the same state as they do.
    RoundDetailTaps& detailTaps = gridNode.AddComponent<RoundDetailTaps>();
    detailTaps.round = round;
    detailTaps.input = input;
    detailTaps.picker = picker;
    detailTaps.view = camera;
    return {camera, background, grid, picker};
}

struct Frame {
    UIManager& ui;
    PopUp& popUps;
    OfflineAdvertisementManager& offlineAd;
};

// The pop-ups, in drawing order. A pop-up is its registered template (PopUps) and a name here.
const std::vector<std::string> POP_UPS = {
    "gameOverPopUp", "playerStatsPopUp",  "localizationPopUp", "settingsPopUp",    "helpPopUp",
    "ratePopUp",     "speedChooserPopUp", "speedCheckinPopUp", "deckTooltipPopUp", "glossaryPopUp",
    "storePopUp",    "loginSavePopUp",    "kanaPopUp",         "infoBlockPopUp",
#ifndef NDEBUG
    "debugPopUp",
#endif
};

// Builds the cards from the names in POP_UPS, in that order, under one holder that fills the
// canvas. A new card needs its name in the list as well as a registered template.
PopUp& BuildPopUps(Node& canvasNode, Canvas& canvas) {
    Node& holder = canvasNode.CreateChild("PopUps");
    RectTransform::Of(holder).Stretch();
    PopUp& popUps = holder.AddComponent<PopUp>();
    popUps.canvas = canvas;
    popUps.Build(POP_UPS);
#ifndef NDEBUG
    // Debug builds only: "global_debug" opens the debug card at start.
    Node& opener = holder.CreateChild("DebugActivateButton");
    opener.SetActive(false);
    popUps.debugActivateButton = opener.AddComponent<Button>();
    // The card's name is in POP_UPS under the same NDEBUG condition, so the button and the card
    // exist in the same builds.
    popUps.debugActivateButton->onClick.Add([] { PopUps::Open("debugPopUp"); });
#endif
    return popUps;
}

// Children are created from back to front: quizzes, menu, in-game display, dimming panel, pop-ups,
// then the cards that stand over them. Moving a line here changes what covers what.
Frame BuildCanvas(Scene& scene, UIManager& ui) {
    UiBuilder builder;
    Node& canvasNode = scene.CreateNode("Canvas");
    Canvas& canvas = canvasNode.AddComponent<Canvas>();
    canvas.sortingOrder = UIManager::origSortingOrder;
    canvasNode.AddComponent<CanvasScaler>();
    // Quizzes stand on the interface canvas, so the camera's zoom leaves their size alone,
    // beneath the opaque menu and the in-game display's buttons.
    Node& quizzes = canvasNode.CreateChild("QuizParent");
    RectTransform::Of(quizzes).Stretch();
    // Static, so quizzes find their parent without a reference to the canvas. It has to be set
    // again whenever the scene is built.
    BlockGridController::quizParent = quizzes;
    MainMenu& menu = Instantiate(MainMenuTemplate, canvasNode);
    InGameUI& inGame = Instantiate(InGameUITemplate, canvasNode);
    Instantiate(NextLevelUpTemplate, inGame.node());
    Instantiate(PowerupExplanationTemplate, inGame.node());
    Instantiate(ArrowCounterTemplate, inGame.node());
    // Switched off together with the views just placed under it, so only the menu shows at first.
    inGame.node().SetActive(false);
    // Created after the menu and the in-game display but before the pop-ups, so when shown it dims
    // the first two and leaves an open card bright.
    auto panel = builder.Panel(canvasNode, "Panel", ShellLooks::Get().dim).Stretch();
    panel.node().SetActive(false);
    PopUp& popUps = BuildPopUps(canvasNode, canvas);
    // Over the pop-ups: a level-up names its kanji above the learning list it opens.
    Instantiate(NewKanjiPopupTemplate, canvasNode);
    Instantiate(CoinsEarnedPopupTemplate, canvasNode);
    OfflineAdvertisementManager& offlineAd = Instantiate(OfflineAdTemplate, canvasNode);
    Instantiate(LinkOpenerTemplate, canvasNode);
    Node& blocker = canvasNode.CreateChild("OutsideClickBlocker");
    blocker.SetActive(false);

    // BuildManagers reads the in-game display through these references as soon as this function
    // returns, so they must be filled in here.
    ui.mainMenu = menu;
    ui.inGameUI = inGame;
    ui.popUps = popUps;
    ui.panel = panel.node();
    ui.canvas = canvas;
    ui.outsideClickBlocker = blocker;
    ui.middleMenuButtons = *menu.middleMenuButtons;
    // Found by name among the lower row's children, so renaming the button in the menu's template
    // means changing the string here too.
    ui.continueButton = menu.menuButtons->Find("ContinueButton")->GetComponent<ContinueButton>();
    inGame.gameOverPopUp = *popUps.Find("gameOverPopUp");
    return {ui, popUps, offlineAd};
}

UIManager& BuildManagers(Scene& scene, const World& world) {
    Node& node = scene.CreateNode("Managers");
    // Managers::Awake looks up its companions with GetComponent on its own node. The managers it
    // refers to must therefore be added to this node and not to a child.
    node.AddComponent<Managers>();
    GameManager& game = node.AddComponent<GameManager>();
    UIManager& ui = node.AddComponent<UIManager>();
    node.AddComponent<AudioManager>();
    node.AddComponent<EffectsVolume>();
    node.AddComponent<ScoreManager>();
    node.AddComponent<PlayerInputManager>();
    AdvertisementManager& ads = node.AddComponent<AdvertisementManager>();
    node.AddComponent<AnalyticsManager>();
    node.AddComponent<CameraManager>().main = world.camera;
    node.AddComponent<GridManager>();
    node.AddComponent<SpawnManager>();
    node.AddComponent<TitleFrameRate>();
    node.AddComponent<ColorManager>();
    node.AddComponent<GridKanjiController>();
    ThemeManager& theme = node.AddComponent<ThemeManager>();
    node.AddComponent<SpeedChooserController>();
    ui.glossaryController = node.AddComponent<GlossaryController>();
    ui.storeController = node.AddComponent<StoreController>();
    // The three game states live on a child node, apart from the managers.
    Node& states = node.CreateChild("States");
    states.AddComponent<MenuState>();
    states.AddComponent<GamePlayState>();
    states.AddComponent<GameOverState>();
    game.blockHolder = node.CreateChild("BlockHolder");

    // The manager components exist before the canvas because BuildCanvas writes its results into
    // the UI manager. Everything below depends on those results.
    const Frame frame = BuildCanvas(scene, ui);
    ads.offlineAdManager = frame.offlineAd.node();
    theme.gridView = world.grid;
    // The picker was made with the world, before there was a canvas, so its two instruction panels
    // can only be attached now.
    world.picker.swapInstructions = Instantiate(SwapInstructionsTemplate, ui.inGameUI->node());
    world.picker.destroyInstructions =
        Instantiate(DestroyInstructionsTemplate, ui.inGameUI->node());
    theme.backgroundImage = world.background;
    InGameUI& inGame = *ui.inGameUI;
    // The in-game display is already switched off at this point, hence the true, which lets the
    // search take in inactive nodes.
    inGame.node().GetComponentInChildren<NextLevelUpView>(true)->gridView = world.grid;
    BlockGridController& round = *world.grid.node().GetComponent<BlockGridController>();
    MessageDisplay& messageCard = Instantiate(MessageCardTemplate, inGame.node());
    messageCard.blockGridController = round;
    Instantiate(BombViewTemplate, inGame.node()).blockGridController = round;
    Instantiate(StorePowerupTemplate, inGame.node());
    Node& randomQuiz = Instantiate(RandomQuizButtonTemplate, inGame.node()).node();
    // BuildTutorial dereferences this static to hide the button during its pages, so it must be
    // set before that call.
    BlockGridController::randomButtonBlock = randomQuiz;
    // Beneath the rest of the interface, so an open quiz stands over them.
    for (Node* under : {&messageCard.node(), &randomQuiz}) {
        // Sibling order alone would not do: both are children of the in-game display, which is
        // created after the quizzes and so draws over them. A canvas of their own, one order
        // lower, puts them beneath.
        under->AddComponent<Canvas>().sortingOrder = UIManager::origSortingOrder - 1;
    }
    return ui;
}

// The tutorial's canvas over the game, steering the round and hiding the back button while a
// page is up (the back key still leaves).
void BuildTutorial(Scene& scene, const World& world, UIManager& ui) {
    TutorialController& tutorial = Instantiate(TutorialTemplate, scene.CreateNode("Tutorial"));
    tutorial.gridView = world.grid;
    // The names must match the nodes under the in-game display. The bomb view and the store
    // powerups are added there by BuildManagers, so this has to run after it.
    tutorial.toDisableDuringTutorial.emplace_back(*ui.inGameUI->node().Find("BackButton"));
    tutorial.toDisableDuringTutorial.emplace_back(*ui.inGameUI->node().Find("BombView"));
    tutorial.toDisableDuringTutorial.emplace_back(*ui.inGameUI->node().Find("StorePowerups"));
    tutorial.toDisableDuringTutorial.emplace_back(*BlockGridController::randomButtonBlock);
    // A plain pointer that owns nothing: the tutorial's node keeps the component, and it has to
    // stay alive for as long as the round may use it.
    world.grid.node().GetComponent<BlockGridController>()->services.tutorial = &tutorial;
}

// Long English meanings wrap at their syllables in the blocks' callouts and the quiz cards.
void BuildWordBreaks(Scene& scene) {
    Node& node = scene.CreateNode("WordBreakHandler");
    node.tag = "WordBreakHandler";
    // A static shared by the block views, pointing at a component that belongs to this scene's
    // node.
    KanjiBlockView::wordBreaks = node.AddComponent<WordBreakHandler>();
}

}  // namespace

void BuildStartScene(Scene& scene) {
    BuildCamera(scene);
    // The main scene's builder is handed over before the loader component is created, so the
    // loader has it from its first moment.
    SceneLoader::mainGame = BuildMainScene;
    scene.CreateNode("SceneLoader").AddComponent<SceneLoader>();
}

void BuildMainScene(Scene& scene) {
    // Built in the stored theme; the theme manager applies it to the world at its first frame.
    engine::Theme::Use(ShellLooks::ThemeOf(ThemeManager::GetTheme() == ThemeManager::DARK));
    CoinSprite::Register();
    StandInCharacters::Install();
    // The world comes first because the managers take its camera, grid, picker and background. The
    // tutorial follows both, since it connects the round to nodes of the interface.
    const World world = BuildWorld(scene);
    UIManager& ui = BuildManagers(scene, world);
    BuildTutorial(scene, world, ui);
    BuildWordBreaks(scene);
    Node& game = scene.CreateNode("Game");
    game.AddComponent<KanjiControl>();
    game.AddComponent<TablesNotice>();
    game.AddComponent<LearningList>();
    game.AddComponent<TextbookController>();
    // Comes after the components above, so the node it receives already carries KanjiControl and
    // the learning list.
    BuildLanguageStartUp(game, ui);
    scene.CreateNode("EventSystem").AddComponent<EventSystem>();
    BuildAccounts(scene);
}

}  // namespace zorvane
