/*
 * Two console commands move a game home's learning list between its preference and a database
 * table. Each action first builds a GameHome, which opens the preferences and prepares the kanji
 * tables, and keeps it until the action returns. Export turns the ranked list into database
 * entries and replaces the table with them; import joins the entries' save strings into one text
 * and stores that. The bool an action returns is handed to DormantCommandRun::Finish.
 */
#include "src/devtools/command/LearningListDbCommands.h"

#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/devtools/command/DormantCommandRun.h"
#include "src/dormant/databank/LearningListDB.h"
#include "src/grid/model/LearningList.h"
#include "src/language/KanjiControl.h"

#include <fmt/format.h>

#include <memory>

namespace zorvane {

namespace {

using namespace DataBank;

// The home's preferences and the kanji tables, as the game opens them.
class GameHome {
  public:
    // UseHome comes first because the path of prefs.sqlite is asked from Paths right after it. The
    // kanji pointer is set inside the Build callback, so Init has to follow Build.
    explicit GameHome(const std::string& home) {
        DormantCommandRun::UseHome(home);
        engine::Prefs::Open(engine::Paths::PersistentDir() / "prefs.sqlite");
        scene.Build([this](engine::Scene& s) {
            kanji = &s.CreateNode("language").AddComponent<KanjiControl>();
        });
        kanji->Init(true);
    }
    ~GameHome() { engine::Prefs::Close(); }

  private:
    engine::Scene scene;
    KanjiControl* kanji = nullptr;
};

bool Export(const std::string& home) {
    GameHome game(home);
    LearningList::LoadLearningList();
    std::vector<LearningListDBEntry> entries;
    for (const LearningListEntry& entry : LearningList::GetListOrderedByRank()) {
        entries.emplace_back(entry);
    }
    // The static flag is set before the database object is constructed; import leaves it
    // untouched.
    LearningListDB::isCreateMode = true;
    LearningListDB database;
    database.ReplaceAll(entries);
    fmt::print("{} entries into {}\n", entries.size(), database.ConnectionString());
    return true;
}

bool Import(const std::string& home) {
    GameHome game(home);
    LearningListDB database;
    std::string text;
    const std::vector<LearningListDBEntry> entries = database.ReadAll();
    for (const LearningListDBEntry& entry : entries) {
        // Line breaks go between entries and not after the last, so three non-empty entries give
        // two breaks.
        text += (text.empty() ? "" : "\n") + entry.ToSaveString();
    }
    // An empty table stops here, before SaveLearningList, so the stored list is not replaced by an
    // empty one.
    if (entries.empty()) {
        fmt::print(stderr, "zorvane-devtools learning-list-db: {} holds no entries\n",
                   database.ConnectionString());
        return false;
    }
    LearningList::SaveLearningList(text);
    fmt::print("{} entries into the preference \"learningList\"\n", entries.size());
    return engine::Prefs::Save();
}

}  // namespace

void RegisterLearningListDbCommands(CLI::App& app) {
    // The callbacks share ownership of the string because they run during parsing, after this
    // function has returned.
    auto home = std::make_shared<std::string>();
    CLI::App* group = app.add_subcommand("learning-list-db", "the learning list as a database");
    group->require_subcommand(1);
    CLI::App* exportList = group->add_subcommand("export", "the home's list into LearningList.db");
    exportList->add_option("--home", *home, "the game home")->required();
    exportList->callback([home] {
        DormantCommandRun::Finish("learning-list-db export", [&] { return Export(*home); });
    });
    CLI::App* importList = group->add_subcommand("import", "LearningList.db into the home's list");
    importList->add_option("--home", *home, "the game home")->required();
    importList->callback([home] {
        DormantCommandRun::Finish("learning-list-db import", [&] { return Import(*home); });
    });
}

}  // namespace zorvane
