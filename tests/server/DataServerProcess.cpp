#include "tests/server/DataServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace zvtest {
namespace {

// The first line the server prints ("listening on HOST:PORT"), waiting at most 10 s.
std::string FirstLine(int fd) {
    std::string line;
    pollfd ready{fd, POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&ready, 1, 10000) > 0) {
        char buffer[128];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        line.append(buffer, static_cast<size_t>(got));
    }
    return line.substr(0, line.find('\n'));
}

}  // namespace

DataServerProcess::DataServerProcess(std::vector<std::string> arguments) {
    std::vector<std::string> words = {ZV_SERVER_PROGRAM, "--port", "0"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("no pipe for the data server");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (!std::getenv("ZV_TEST_LOG")) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    const std::string line = spawned == 0 ? FirstLine(out[0]) : std::string();
    close(out[0]);
    const size_t colon = line.rfind(':');
    if (spawned != 0 || !line.starts_with("listening on") || colon == std::string::npos) {
        throw std::runtime_error("the data server did not start: " + line);
    }
    port = std::atoi(line.c_str() + colon + 1);
}

DataServerProcess::~DataServerProcess() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

std::string DataServerProcess::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void DataServerProcess::PointGameHere() const {
    setenv("ZORVANE_SERVER_DATABASEURL", BaseUrl().c_str(), 1);
    setenv("ZORVANE_SERVER_TEXTBOOKBASEURL", (BaseUrl() + "app/textbook/").c_str(), 1);
}

void DataServerProcess::UnsetGameAddresses() {
    unsetenv("ZORVANE_SERVER_DATABASEURL");
    unsetenv("ZORVANE_SERVER_TEXTBOOKBASEURL");
}

void DataServerProcess::PointGameOffline() {
    // Port 1 on the loopback address: refused at once.
    setenv("ZORVANE_SERVER_DATABASEURL", "http://127.0.0.1:1/", 1);
    setenv("ZORVANE_SERVER_TEXTBOOKBASEURL", "http://127.0.0.1:1/app/textbook/", 1);
}

}  // namespace zvtest
