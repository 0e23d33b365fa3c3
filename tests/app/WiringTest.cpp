#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/ui/TemplateRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(Wiring, EveryRegisteredTemplateSetsItsReferences) {
    EXPECT_THAT(
        engine::TemplateRegistry::Names(),
        testing::IsSupersetOf({"demo row", "demo screen", "demo world", "main menu",
                               "in-game display", "game-over pop-up", "stats pop-up", "pop-up card",
                               "background streaks", "loading message box", "language pop-up",
                               "points label", "combo text", "arrow counter", "free explosion"}))
        << "the screens' registrations are linked in";
    engine::HeadlessRunner runner;
    EXPECT_THAT(engine::TemplateRegistry::CheckAll(runner.scene()), testing::IsEmpty());
    runner.Run(1);
}

}  // namespace
