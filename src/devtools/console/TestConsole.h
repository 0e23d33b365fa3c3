#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "src/devtools/console/StandardInputLines.h"
#include "src/devtools/console/TestFlags.h"
#include "src/dormant/databank/ChineseWordDb_Trad.h"
#include "src/quiz/BonusMinigameController.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace zorvane {

// The makers' test console in the main scene: flag names typed on standard input (one or more
// to a line, "-name" clears one) are ticked and run one-shot every frame, once the round's data
// is ready: the quiz starters, the bonus minigame, word timings, the decryption of a cloud-save
// text and the dictionary converters. Its input files are read from, and its output written to,
// the developer folder.
class TestConsole : public engine::Behaviour, public TestFlags::Actions {
  public:
    // The console under the scene's quiz parent, reading and writing "test" in the state folder.
    static void Build(engine::Scene& scene);

    void Awake() override;
    void Start() override;
    void Update() override;
    bool Run(TestFlags::Flag flag, std::string& error) override;

    void LaunchMinigame();
    // Timings of the Chinese word database's lookups, one log line each.
    void TestDatabase();
    void SetCalloutTextDisplay(const std::string& txt);
    // A filled disc of unit cells of radius r around (x, y), one child node each.
    void Circle(int x, int y, int r);

    TestFlags flags;
    engine::Ref<engine::Node> parent;
    engine::Template<> bonusMinigameTemplate;
    BonusMinigameController::PREBONUS_TYPE pbtype = BonusMinigameController::PREBONUS_TYPE::NONE;
    engine::Ref<engine::Text> calloutTextDisplay;
    std::filesystem::path developerFolder;
    std::filesystem::path serverDataFile, jmdict, xxjadic, edictxx;

  private:
    bool JustMade(TestFlags::Flag flag, std::string& error);
    bool Decrypt(std::string& error) const;
    bool ConvertJMDict(std::string& error) const;
    bool UpdatePortuguese(std::string& error) const;
    void TakeInput();

    StandardInputLines input;
    engine::Subscription localizationComplete;
    bool isReady = false;
    std::unique_ptr<DataBank::ChineseWordDb_Trad> cwd;
    double databaseOpenSeconds = 0;
};

}  // namespace zorvane
