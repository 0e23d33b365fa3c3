#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace engine {

HeadlessRunner::HeadlessRunner(double step) : frameStep(step) {
    MainThread::Adopt();
}

void HeadlessRunner::RunFrame() {
    OnBeforeFrame(Time::frameCount + 1);
    theClock.Advance(frameStep);
    theLoop.Frame();
    OnAfterFrame(Time::frameCount);
}

void HeadlessRunner::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        RunFrame();
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        RunFrame();
        if (done()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
