/*
 * Checks how FontSizeFixer turns the size found by automatic sizing into a fixed one.
 * CheckFontSize runs as a routine on a source behaviour, Label records each setter call in steps,
 * and Step moves the scene on, so the tests see at which frame end each call falls.
 */
#include "src/language/FontSizeFixer.h"

#include "tests/engine/core/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvane {
namespace {

// A behaviour to start routines on.
class Starter : public engine::Behaviour {};

// A label whose automatic sizing picks 24 once turned on.
class Label : public FontSizeFixer::AutoSizingLabel {
  public:
    void SetAutoSizing(bool on) override {
        autoSizing = on;
        steps.push_back(on ? "auto on" : "auto off");
    }
    // Gives 24 only while automatic sizing is on, and the stored 36 before that. A fixer that read
    // the size after turning it off would therefore record "size 36".
    float FontSize() const override { return autoSizing ? 24 : size; }
    void SetFontSize(float value) override {
        size = value;
        steps.push_back("size " + std::to_string(static_cast<int>(value)));
    }
    bool autoSizing = false;
    float size = 36;
    std::vector<std::string> steps;
};

struct FontSizeFixerTest : testing::Test, zvtest::SceneFixture {
    engine::Behaviour& Source() {
        engine::Behaviour* source = nullptr;
        scene.Build(
            [&](engine::Scene& s) { source = &s.CreateNode("source").AddComponent<Starter>(); });
        return *source;
    }
};

TEST_F(FontSizeFixerTest, KeepsTheAutomaticSizeOverTwoFrameEnds) {
    auto label = std::make_shared<Label>();
    FontSizeFixer::CheckFontSize(label, Source());
    EXPECT_EQ(label->steps, (std::vector<std::string>{"auto on"}));
    // The first frame end turns automatic sizing off, and the second writes the 24 read before
    // that.
    Step();
    EXPECT_EQ(label->steps, (std::vector<std::string>{"auto on", "auto off"}));
    Step();
    EXPECT_EQ(label->steps, (std::vector<std::string>{"auto on", "auto off", "size 24"}));
    EXPECT_FALSE(label->autoSizing);
}

TEST_F(FontSizeFixerTest, InactiveSourceChangesNothing) {
    auto label = std::make_shared<Label>();
    engine::Behaviour& source = Source();
    // A routine does not run on an inactive node, so even the first step, turning automatic sizing
    // on, must not happen.
    source.node().SetActive(false);
    FontSizeFixer::CheckFontSize(label, source);
    Step(2);
    EXPECT_TRUE(label->steps.empty());
}

}  // namespace
}  // namespace zorvane
