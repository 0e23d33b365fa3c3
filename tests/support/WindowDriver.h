#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace zvtest {

// A bash script of xdotool steps run beside a window test. Start it once the main scene is up:
// a fork during the start-up would share its pipes and could hang it.
//
// The game tells the script what it shows through Report: shell assignments the script reads
// with `await CONDITION`, which waits (at most two minutes) until the condition holds on the
// latest report. Scripts wait on what the game does, never on the clock.
class WindowDriver {
  public:
    WindowDriver(const std::filesystem::path& file, const std::string& script)
        : file(file), status(file.string() + ".status") {
        std::ofstream(file) << Prelude() << script;
    }
    ~WindowDriver() { Finish(); }
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    void Start() {
        thread = std::thread([this] {
            // A script that outlives its window would hold the test forever.
            exitStatus = std::system(("timeout 300 bash " + file.string()).c_str());
            done = true;
        });
    }
    // Waits for the script; its exit status, -1 when it never started.
    int Finish() {
        if (thread.joinable()) {
            thread.join();
        }
        return exitStatus;
    }
    // Replaces what the script reads, whole: written aside and renamed into place.
    void Report(const std::string& assignments) {
        if (assignments == reported) {
            return;
        }
        const std::filesystem::path aside = status.string() + ".new";
        std::ofstream(aside) << assignments << '\n';
        std::filesystem::rename(aside, status);
        reported = assignments;
    }

    // Set when the script has ended; the scene stops on it.
    std::atomic<bool> done = false;

  private:
    std::string Prelude() const {
        return "await() { for _ in $(seq 2400); do if [ -f '" + status.string() + "' ]; then . '" +
               status.string() +
               "'; if eval \"$1\"; then return 0; fi; fi; sleep 0.05; done; "
               "echo \"the game never showed: $1\" >&2; cat '" +
               status.string() + "' >&2; exit 1; }\n";
    }

    std::filesystem::path file;
    std::filesystem::path status;
    std::string reported;
    std::thread thread;
    int exitStatus = -1;
};

}  // namespace zvtest
