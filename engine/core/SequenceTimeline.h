#pragma once

#include "engine/core/TweenCore.h"

#include <memory>
#include <vector>

namespace engine {

// Tweens, nested sequences and callbacks placed at times on one timeline. Children start in
// time order (in the order added at equal times); a child reached by a long frame still plays
// its end and callbacks before a later one starts, so a later tween reads its start values
// from the earlier one's end.
class SequenceTimeline final : public TweenCore {
  public:
    ~SequenceTimeline() override;

    // Places a tween that has not started and is in no sequence; false (and a warning) otherwise.
    bool Insert(double atTime, const std::shared_ptr<TweenCore>& child);
    bool InsertCallback(double atTime, Callback callback);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

    // The end of the last child or interval: where Append places the next one.
    double End() const { return LoopDuration(); }
    // Where the last placed tween starts: where Join places the next one.
    double LastStart() const { return lastStart; }

    double LoopDuration() const override;
    void ForEachChild(const std::function<void(TweenCore&)>& visit) override;

  private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> core;
    };

    bool Accepts(const std::shared_ptr<TweenCore>& child);
    void Place(double atTime, std::shared_ptr<TweenCore> child);
    void Render(double loopTime, int64_t loop, bool silent) override;
    double LoopStartTime(int64_t loop) const;
    double LoopEndTime(int64_t loop) const;
    // Moves every child to the sequence time `time`, in time order (reverse order going back).
    void MoveChildren(double time, bool silent);

    std::vector<Item> items;
    double intervalEnd = 0;
    double lastStart = 0;
    double cursor = 0;
    int64_t lastLoop = 0;
};

}  // namespace engine
