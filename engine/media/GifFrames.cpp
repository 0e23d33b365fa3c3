#include "engine/media/GifFrames.h"

#include "engine/core/MainThread.h"
#include "engine/media/GifDecoder.h"

#include <atomic>
#include <iterator>

namespace engine {

struct GifFrames::Shared {
    std::atomic<bool> cancelled = false;  // the only field the worker reads
    LoadState state = LoadState::Idle;
    int frameCount = 0;
    std::vector<GifFrame> frames;
};

void GifFrames::Decode(const std::vector<std::uint8_t>& bytes, const Shared& target,
                       const std::function<void(Update)>& deliver) {
    std::optional<GifDecoder> decoder = GifDecoder::Open(bytes);
    if (!decoder) {
        deliver([](Shared& s) { s.state = LoadState::Failed; });
        return;
    }
    // The first frame comes with the count, so it can show while the rest decode; the rest come
    // together at the end: one hand-over each rather than one a frame keeps the main thread's
    // queue out of the worker's way.
    std::optional<GifFrame> first = decoder->Next();
    deliver([count = decoder->FrameCount(), first = std::move(first)](Shared& s) mutable {
        s.frameCount = count;
        s.frames.reserve(size_t(count));
        if (first) {
            s.frames.push_back(std::move(*first));
        }
    });
    std::vector<GifFrame> rest;
    rest.reserve(size_t(decoder->FrameCount()));
    while (!target.cancelled) {
        std::optional<GifFrame> frame = decoder->Next();
        if (!frame) {
            break;
        }
        rest.push_back(std::move(*frame));
    }
    deliver([rest = std::move(rest), failed = decoder->Failed()](Shared& s) mutable {
        std::move(rest.begin(), rest.end(), std::back_inserter(s.frames));
        s.state = failed ? LoadState::Failed : LoadState::Succeeded;
    });
}

GifFrames::GifFrames() : shared(std::make_shared<Shared>()) {}

GifFrames::~GifFrames() {
    Dispose();
}

void GifFrames::Load(std::vector<std::uint8_t> bytes) {
    Dispose();
    shared->state = LoadState::InProgress;
    Decode(bytes, *shared, [this](const Update& update) { update(*shared); });
}

void GifFrames::LoadAsync(std::vector<std::uint8_t> bytes) {
    Dispose();
    shared->state = LoadState::InProgress;
    worker = std::thread([target = shared, bytes = std::move(bytes)] {
        Decode(bytes, *target, [&target](Update update) {
            // Runs on the main thread; a disposed load ignores what was still in flight.
            MainThread::Post([target, update = std::move(update)] {
                if (!target->cancelled) {
                    update(*target);
                }
            });
        });
    });
}

GifFrames::LoadState GifFrames::State() const {
    return shared->state;
}
int GifFrames::FrameCount() const {
    return shared->frameCount;
}
int GifFrames::DecodedCount() const {
    return int(shared->frames.size());
}

const GifFrame* GifFrames::Frame(int index) const {
    return index >= 0 && index < DecodedCount() ? &shared->frames[size_t(index)] : nullptr;
}

void GifFrames::Dispose() {
    shared->cancelled = true;
    if (worker.joinable()) {
        worker.join();
    }
    shared = std::make_shared<Shared>();
}

}  // namespace engine
