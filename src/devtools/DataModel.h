#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace zorvane {

// The kanji and word model loaded the way the game loads it, over the tables of a data folder
// and a scratch preferences store, for the data tools that query the model. One per process:
// the model's tables are class-wide.
class DataModel {
  public:
    struct Options {
        // A folder named "tables"; empty: found where the game finds its tables.
        std::filesystem::path tables;
        // Scratch folder of the preferences; empty: a temporary folder removed afterwards.
        std::filesystem::path home;
        bool words = true;  // also the standard word dictionary
        // In place of tables/readings and tables/kanjiData when not empty.
        std::string readings;
        std::string kanjiData;
    };

    explicit DataModel(Options options);
    ~DataModel();
    DataModel(const DataModel&) = delete;
    DataModel& operator=(const DataModel&) = delete;

    // Empty when the model loaded; else the reason, in one line.
    const std::string& Problem() const { return problem; }
    // The scene holding the model, for the scripts that add their own nodes.
    engine::Scene& Scene() { return *scene; }

  private:
    void Load(const Options& options);

    std::filesystem::path temporaryHome;
    std::unique_ptr<engine::Scene> scene;
    std::string problem;
};

}  // namespace zorvane
