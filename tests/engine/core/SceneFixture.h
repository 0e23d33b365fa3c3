#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace zvtest {

// A scene on the headless runner: Step(n) steps n frames of `step` seconds. The log and counter
// come first so that they outlive the scene, whose teardown still writes to them.
struct SceneFixture {
    std::vector<std::string> log;
    int alive = 0;
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    engine::ManualClock& clock = runner.clock();
    engine::FrameLoop& loop = runner.loop();

    void Step(int frames = 1, double step = 0.1) {
        for (int i = 0; i < frames; ++i) {
            runner.RunFrame(step);
        }
    }
};

// Counts live routine frames through a local whose destructor runs when the frame goes.
struct FrameGuard {
    explicit FrameGuard(int& alive) : alive(alive) { ++alive; }
    ~FrameGuard() { --alive; }
    int& alive;
};

// Writes "<node>.<callback>" into a shared list for every lifecycle callback.
class Recorder : public engine::Behaviour {
  public:
    explicit Recorder(std::vector<std::string>& log) : log(log) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    void Note(const std::string& what) { log.push_back(node().name + "." + what); }

    std::vector<std::string>& log;
};

}  // namespace zvtest
