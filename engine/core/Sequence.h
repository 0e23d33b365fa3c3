#pragma once

#include "engine/core/SequenceTimeline.h"
#include "engine/core/TimelineHandle.h"

#include <functional>
#include <memory>

namespace engine {

// A handle to a sequence of tweens, nested sequences, intervals and callbacks.
//   Sequence::Create().Append(grow).Append(shrink).AppendCallback(done);
// Built before it starts (the next TweenEngine::Update); a tween put in it is played by it and
// controlled through it. No easing of its own: its children carry theirs.
class Sequence : public TimelineHandle<Sequence> {
  public:
    // An empty handle: every call is a no-op.
    Sequence() = default;
    static Sequence Create();

    // At the end of everything placed so far.
    template <class H>
    Sequence& Append(const TimelineHandle<H>& tween) {
        return Place(tween.Core(), [](SequenceTimeline& s) { return s.End(); });
    }
    // At the start of the tween placed last.
    template <class H>
    Sequence& Join(const TimelineHandle<H>& tween) {
        return Place(tween.Core(), [](SequenceTimeline& s) { return s.LastStart(); });
    }
    template <class H>
    Sequence& Insert(float atTime, const TimelineHandle<H>& tween) {
        return Place(tween.Core(), [atTime](SequenceTimeline&) { return atTime; });
    }
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCore::Callback callback);
    Sequence& InsertCallback(float atTime, TweenCore::Callback callback);

  private:
    explicit Sequence(std::weak_ptr<TweenCore> core) : TimelineHandle(std::move(core)) {}
    Sequence& Place(const std::shared_ptr<TweenCore>& tween,
                    const std::function<double(SequenceTimeline&)>& at);
    SequenceTimeline* Timeline() const;
};

}  // namespace engine
