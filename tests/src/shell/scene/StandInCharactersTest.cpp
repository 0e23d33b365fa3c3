#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Utf.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/KanjiControl.h"
#include "src/quiz/QuizController.h"
#include "src/quiz/QuizletButtonView.h"
#include "src/quiz/QuizletController.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using zorvane::BlockGridController;

// The main scene built with the window's fonts installed first, as the program does.
class StandInCharactersTest : public zvtest::MainSceneFixture {
  protected:
    void SetUp() override {
        engine::TtfFontBackend::InstallShared();
        MainSceneFixture::SetUp();
    }
};

// Every option of a random quiz's component card draws its character, a component that stands
// in the tables as a private-use character (左's 𠂇) as well. Each quiz draws its options anew
// from every unlocked kanji.
TEST_F(StandInCharactersTest, EveryOptionOfARandomQuizShowsItsCharacter) {
    ASSERT_TRUE(zvtest::RunUntil(runner, [] {
        return BlockGridController::current && BlockGridController::current->HasInitRun();
    }));
    RecordDrawing();
    int standIns = 0;
    for (const char* literal : {"明", "左", "品", "林", "好", "有", "布"}) {
        BlockGridController::StartRandomQuiz(BlockGridController::current.Get(),
                                             *zorvane::KanjiControl::CreateKanji(literal),
                                             std::nullopt);
        engine::Node& quiz = BlockGridController::quizParent->GetChild(0);
        runner.Wait(2);
        for (const auto& toggle :
             quiz.GetComponent<zorvane::QuizController>()->componentCard->togs) {
            engine::Text& label = *toggle->label;
            const std::string option = toggle->lexigram.ToLiteralString();
            standIns += (engine::Utf::FirstUnit(option) & 0xFF00) == 0xEE00 ? 1 : 0;
            EXPECT_FALSE(label.Layout().PlainText().empty())
                << literal << ": the option " << option << " shows nothing";
        }
        engine::Destroy(quiz);
        quiz.SetParent(nullptr);
        BlockGridController::activeQuizObjects.clear();
    }
    EXPECT_GT(standIns, 0) << "no stand-in among the options";
}

}  // namespace
