/*
 * Builds a sequence through a handle that holds only a weak reference to its timeline. Create
 * gives the timeline to TweenEngine; each later call looks it up again through Timeline, changes
 * it if it is still alive and returns the handle for chaining.
 */
#include "engine/core/Sequence.h"

#include <utility>

namespace engine {

Sequence Sequence::Create() {
    auto timeline = std::make_shared<SequenceTimeline>();
    timeline->ease = Ease::Linear;
    // Made before the move below, which leaves `timeline` empty.
    Sequence handle(timeline);
    TweenEngine::Add(std::move(timeline));
    return handle;
}

// Null once the timeline is gone or killed. The cast holds because Create alone gives a handle its
// core, always a SequenceTimeline.
SequenceTimeline* Sequence::Timeline() const {
    return static_cast<SequenceTimeline*>(Alive().get());
}

Sequence& Sequence::Place(const std::shared_ptr<TweenCore>& tween,
                          const std::function<double(SequenceTimeline&)>& at) {
    if (SequenceTimeline* timeline = Timeline()) {
        // `at` runs before Insert changes the end and last start it may read.
        timeline->Insert(at(*timeline), tween);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceTimeline* timeline = Timeline()) {
        timeline->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceTimeline* timeline = Timeline()) {
        timeline->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCore::Callback callback) {
    if (SequenceTimeline* timeline = Timeline()) {
        timeline->InsertCallback(timeline->End(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, TweenCore::Callback callback) {
    if (SequenceTimeline* timeline = Timeline()) {
        timeline->InsertCallback(atTime, std::move(callback));
    }
    return *this;
}

}  // namespace engine
