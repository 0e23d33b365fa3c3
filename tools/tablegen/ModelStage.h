#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zorvane {

class DataModel;

// The second generation stage: the tables of the first stage loaded through the game's own
// kanji and word model, and the data tools run over them to write the final reading and
// kanji-data tables. Writes nothing when a check fails.
class ModelStage {
  public:
    struct Options {
        std::filesystem::path tables;       // the data folder's tables: read, and written here
        std::filesystem::path modelInputs;  // first-stage readings and kanji data
        std::filesystem::path npmData;      // folder holding the kanji package (JLPT lists)
        std::filesystem::path home;         // scratch home for the model's preferences
    };

    explicit ModelStage(Options options);
    ~ModelStage();
    ModelStage(const ModelStage&) = delete;
    ModelStage& operator=(const ModelStage&) = delete;

    bool Run();
    const std::vector<std::string>& Failures() const { return failures; }
    const std::string& Report() const { return report; }

  private:
    bool LoadModel();
    std::string KanjiData();
    std::string Readings();
    void Check(bool ok, const std::string& what);
    void Note(const std::string& line);

    Options options;
    std::vector<std::string> failures;
    std::string report;
    std::unique_ptr<DataModel> model;  // loaded while the stage runs
};

}  // namespace zorvane
