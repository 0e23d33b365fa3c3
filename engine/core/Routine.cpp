/*
 * Builds the awaitables of the wait functions; nothing is parked until a routine awaits the
 * result. Time limits count from the call that made the awaitable, not from the co_await.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

RoutineAwaiter MakeWait(RoutineWait::Kind kind, double until = 0) {
    RoutineWait wait;
    wait.kind = kind;
    wait.until = until;
    wait.notBeforeFrame = Time::frameCount + 1;
    return RoutineAwaiter{std::move(wait)};
}

}  // namespace

RoutineAwaiter Wait(double seconds) {
    return MakeWait(RoutineWait::Kind::GameTime, Time::time + seconds);
}

RoutineAwaiter WaitRealtime(double seconds) {
    return MakeWait(RoutineWait::Kind::RealTime, Time::realtimeSinceStartup + seconds);
}

RoutineAwaiter NextFrame() {
    return MakeWait(RoutineWait::Kind::NextFrame);
}

RoutineAwaiter EndOfFrame() {
    RoutineAwaiter awaiter = MakeWait(RoutineWait::Kind::EndOfFrame);
    // Inside the end-of-frame pass the next-frame limit from MakeWait stays, so a routine looping
    // on EndOfFrame runs once per frame instead of being due again at once.
    if (!RoutineScheduler::InEndOfFramePass()) {
        awaiter.wait.notBeforeFrame = Time::frameCount;
    }
    return awaiter;
}

RoutineAwaiter Until(std::function<bool()> predicate) {
    RoutineAwaiter awaiter = MakeWait(RoutineWait::Kind::Until);
    awaiter.wait.ready = std::move(predicate);
    return awaiter;
}

}  // namespace engine
