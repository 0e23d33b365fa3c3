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
class WindowDriver {
  public:
    WindowDriver(const std::filesystem::path& file, const std::string& script) : file(file) {
        std::ofstream(file) << script;
    }
    ~WindowDriver() { Finish(); }
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    void Start() {
        thread = std::thread([this] {
            status = std::system(("bash " + file.string()).c_str());
            done = true;
        });
    }
    // Waits for the script; its exit status, -1 when it never started.
    int Finish() {
        if (thread.joinable()) {
            thread.join();
        }
        return status;
    }

    // Set when the script has ended; the scene stops on it.
    std::atomic<bool> done = false;

  private:
    std::filesystem::path file;
    std::thread thread;
    int status = -1;
};

}  // namespace zvtest
