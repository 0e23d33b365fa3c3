/*
 * Two model scripts run from the console and print their state step by step. The grid scenario
 * loads the model, fills a scenario from a probe, then runs frames that spawn blocks from a kanji
 * queue until they have settled. The card script steps an index right or left and prints the card
 * after each step. Parsing fills one shared Options, and each callback stores its action's result
 * as the exit code.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "src/devtools/BlockGridModelTest.h"
#include "src/devtools/DataModel.h"
#include "src/devtools/DataText.h"
#include "src/devtools/LanguageScriptTest.h"
#include "src/devtools/TestFlyin.h"
#include "src/devtools/command/CommandSupport.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "src/grid/model/ModelWiring.h"

#include <fmt/format.h>

namespace zorvane::devtools {

namespace {

struct Options {
    std::filesystem::path probe, tables;
    int spawns = 2;
    int seed = 0;
    int start = 1223;
    std::string keys;
};

// The queue's owner: its routines would run on it.
struct ScriptOwner : engine::Behaviour {};

// Turns "3,7,12" into 3, 7 and 12. The numbers go through atoi, so an item that does not begin
// with a number becomes 0 and is not reported.
std::vector<int> Indices(const std::string& list) {
    std::vector<int> indices;
    for (const std::string& item : DataText::Split(list, ",")) {
        indices.push_back(std::atoi(item.c_str()));
    }
    return indices;
}

int GridScenario(const Options& o) {
    // Without --probe the text is empty rather than absent, so the scenario can start with empty
    // lists. An unreadable probe leaves the model null as well, which is why the one check of
    // model also covers the later use of *probeText.
    const std::optional<std::string> probeText =
        o.probe.empty() ? std::optional<std::string>("") : ReadInput(o.probe);
    const auto model = probeText ? LoadModel(o.tables, true) : nullptr;
    if (!model) {
        return 1;
    }
    BlockGridModelTest::Scenario scenario;
    for (const auto& [key, value] : LanguageScriptTest::ReadProbe(*probeText)) {
        std::vector<int>* list = key == "falling" ? &scenario.falling
                                 : key == "word"  ? &scenario.word
                                 : key == "parts" ? &scenario.parts
                                                  : nullptr;
        // An unknown key ends the command before the random state is seeded or any block is dealt.
        if (!list) {
            return Fail("the grid scenario's probe keys are falling, word and parts, not " + key);
        }
        *list = Indices(value);
    }
    const ModelWiring wiring;
    // The seed is set before the queue and the script exist, so their draws start from it. A
    // negative seed wraps: -1 becomes 4294967295.
    engine::Random::InitState(static_cast<uint32_t>(o.seed));
    LearningList::LoadLearningList();
    ScriptOwner& owner =
        model->Scene().CreateNode("BlockGridModelTest").AddComponent<ScriptOwner>();
    // The queue is given a reference to the owner in the model's scene, and the script's callback
    // refers to the queue. Declaring them in this order destroys the script first, then the queue,
    // and the model last.
    KanjiQueue queue(owner);
    BlockGridModelTest script([&queue] { return queue.Dequeue(std::nullopt, 1.0f); });
    Print(script.RunScenario(scenario));
    // The first o.spawns frames each ask for a spawn; later frames run only while gravity is still
    // to be applied. With 2 spawns, frames 0 and 1 set startSpawn, and frame 2 runs only if
    // needToApplyGravity is still set. With 0 spawns, frames run only if the scenario itself left
    // gravity pending.
    for (int frame = 0; frame < o.spawns || script.needToApplyGravity; ++frame) {
        script.startSpawn = frame < o.spawns;
        Print(script.Frame());
    }
    return 0;
}

int Flyin(const Options& o) {
    const auto model = LoadModel(o.tables, false);
    if (!model) {
        return 1;
    }
    TestFlyin flyin(o.start);
    const auto show = [&flyin] {
        fmt::print("{}\t{}\t{}\t{}\t{}\n", flyin.i, flyin.card.index, flyin.card.literal,
                   flyin.card.meaning, flyin.card.emoji);
    };
    show();
    // Keys are checked as they are reached, so "RX" prints the first card and the card after R
    // before it fails. "RRL" prints four rows, and no keys print just the first card. Lower-case
    // letters are refused.
    for (const char key : o.keys) {
        if (key != 'R' && key != 'L') {
            return Fail("keys are R (right arrow) and L (left arrow)");
        }
        key == 'R' ? flyin.Right() : flyin.Left();
        show();
    }
    return 0;
}

}  // namespace

// The small developer scripts that run without a window.
void RegisterScriptCommands(CLI::App& app, CommandLine& line) {
    const auto o = std::make_shared<Options>();
    CLI::App* grid = app.add_subcommand(
        "grid-scenario", "the grid model's scenario and spawned blocks settling, grid by grid");
    AddInput(grid, "--probe", o->probe, "the scenario's kanji: falling, word, parts lines");
    grid->add_option("--spawns", o->spawns, "blocks spawned, one a frame")->capture_default_str();
    grid->add_option("--seed", o->seed, "seed of the deals")->capture_default_str();
    AddTables(grid, o->tables);
    grid->callback([o, &line] { line.exitCode = GridScenario(*o); });

    CLI::App* flyin = app.add_subcommand(
        "flyin", "a kanji card stepped with the arrow keys: index, card texts per step");
    flyin->add_option("--start", o->start, "the first index")->capture_default_str();
    flyin->add_option("--keys", o->keys, "R and L presses in order");
    AddTables(flyin, o->tables);
    flyin->callback([o, &line] { line.exitCode = Flyin(*o); });
}

}  // namespace zorvane::devtools
