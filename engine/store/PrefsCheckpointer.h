#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

// Copies a store's write-ahead log back into its file on a thread of its own, at most once a
// second after commits. The copy is what waits for the disk, so a commit on the main thread
// only appends to the log.
class PrefsCheckpointer {
  public:
    // Null when the file cannot be opened a second time: the store then checkpoints itself.
    static std::unique_ptr<PrefsCheckpointer> Start(const std::filesystem::path& file);
    // Stops after the copy under way.
    ~PrefsCheckpointer();
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // The log has grown.
    void Nudge();
    // Waits until every commit nudged so far is copied into the file (tests).
    void WaitForCopies();

  private:
    explicit PrefsCheckpointer(sqlite3* db);
    void Run();

    sqlite3* db;
    std::mutex mutex;
    std::condition_variable wake;
    int nudged = 0;  // nudges so far
    int copied = 0;  // nudges the last copy covered
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
