// One frame of the tween engine with 1,000 tweens running (time per frame).
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenEngine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

void RunFrames(benchmark::State& state) {
    for (auto _ : state) {
        TweenEngine::Update(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(TweenEngine::ActiveCount());
    TweenEngine::Reset();
}

// Plain float tweens, endless so that every frame moves all of them.
void FloatTweens(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<float> values(count);
    for (size_t i = 0; i < count; ++i) {
        float& value = values[i];
        Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                  0.5f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state);
}

// Position tweens as the views make them: a target to watch and a property to claim.
void TransformTweens(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Vector3> positions(count);
    std::vector<std::shared_ptr<int>> targets(count);
    for (size_t i = 0; i < count; ++i) {
        targets[i] = std::make_shared<int>(0);
        Tween::ToField(positions[i], Vector3{1, 2, 0}, 0.5f, targets[i])
            .SetEase(Ease::InOutCubic)
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state);
}

// The same number of tweens inside sequences of ten, each tween following the previous one.
void SequencedTweens(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<float> values(count);
    for (size_t first = 0; first < count; first += 10) {
        Sequence sequence = Sequence::Create().SetLoops(-1);
        for (size_t i = first; i < first + 10 && i < count; ++i) {
            float& value = values[i];
            sequence.Append(Tween::To([&value] { return value; }, [&value](float v) { value = v; },
                                      1.0f, 0.05f));
        }
    }
    RunFrames(state);
}

BENCHMARK(FloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TransformTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SequencedTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
