#pragma once

#include "engine/store/PrefsBatch.h"
#include "engine/store/PrefsFile.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Writes the store's changes on a thread of its own, so a frame that hands them over never
// waits for the disk or for another process's lock. Changes that cannot be written stay
// pending, under any handed over since, and are tried again after a pause.
class PrefsWriter {
  public:
    explicit PrefsWriter(std::unique_ptr<PrefsFile> file);
    // Stops after the write under way; changes still pending are dropped (Flush first).
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    void Hand(PrefsBatch&& changes);
    // Waits until everything handed over so far has been tried once more; true when nothing is
    // left pending.
    bool Flush();
    // How many times writing started to fail; the error of the last failure.
    int Failures() const { return failures.load(); }
    std::string LastError() const;

  private:
    void Run();
    bool MayWrite() const;
    void WritePending(std::unique_lock<std::mutex>& lock);

    std::unique_ptr<PrefsFile> file;
    mutable std::mutex mutex;
    std::condition_variable wake;
    PrefsBatch pending;
    bool failing = false;
    std::string lastError;
    std::atomic<int> failures{0};
    int flushesWanted = 0;
    int flushesDone = 0;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
