#include "engine/store/PrefsWriter.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {

// A lock held by another instance or a full disk: each try already waits out the busy timeout.
constexpr std::chrono::seconds RETRY_PAUSE{1};

}  // namespace

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsFile> file)
    : file(std::move(file)), thread([this] { Run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void PrefsWriter::Hand(PrefsBatch&& changes) {
    {
        std::lock_guard lock(mutex);
        pending.Merge(std::move(changes));
    }
    wake.notify_all();
}

bool PrefsWriter::Flush() {
    std::unique_lock lock(mutex);
    const int wanted = ++flushesWanted;
    wake.notify_all();
    wake.wait(lock, [&] { return flushesDone >= wanted; });
    return pending.Empty();
}

std::string PrefsWriter::LastError() const {
    std::lock_guard lock(mutex);
    return lastError;
}

bool PrefsWriter::MayWrite() const {
    return stopping || flushesWanted > flushesDone || (!failing && !pending.Empty());
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        // While failing, the pending changes are tried again after a pause.
        if (failing) {
            wake.wait_for(lock, RETRY_PAUSE, [&] { return MayWrite(); });
        } else {
            wake.wait(lock, [&] { return MayWrite(); });
        }
        if (stopping) {
            return;
        }
        const int wanted = flushesWanted;
        WritePending(lock);
        flushesDone = wanted;
        wake.notify_all();
    }
}

// Writes what is pending with the lock released; on failure it goes back under what was handed
// over meanwhile, so a later value of a key is never overwritten by an older one.
void PrefsWriter::WritePending(std::unique_lock<std::mutex>& lock) {
    PrefsBatch batch = std::move(pending);
    pending = {};
    if (batch.Empty()) {
        return;
    }
    lock.unlock();
    const bool written = file->Commit(batch.values, batch.keys, batch.clearFirst);
    lock.lock();
    if (written) {
        failing = false;
        return;
    }
    lastError = file->LastError();
    if (!std::exchange(failing, true)) {
        ++failures;
    }
    batch.Merge(std::move(pending));
    pending = std::move(batch);
}

}  // namespace engine
