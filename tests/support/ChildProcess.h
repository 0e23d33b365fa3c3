#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace zvtest {

// A program run with its standard output read line by line (standard error discarded, kept on
// the test's own, or read with the output) and, when asked, its standard input written; it is
// killed with SIGKILL when the object goes, unless it ended before.
class ChildProcess {
  public:
    enum class Errors { Discard, Keep, IntoOutput };
    enum class Input { Inherit, Pipe };

    explicit ChildProcess(std::vector<std::string> words, Errors errors = Errors::Discard,
                          Input input = Input::Inherit) {
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) {
            throw std::runtime_error("no pipe");
        }
        int in[2] = {-1, -1};
        if (input == Input::Pipe && pipe(in) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (input == Input::Pipe) {
            posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
            posix_spawn_file_actions_addclose(&actions, in[1]);
        }
        if (errors == Errors::Discard) {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        } else if (errors == Errors::IntoOutput) {
            posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        }
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        output = out[0];
        if (input == Input::Pipe) {
            close(in[0]);
            this->input = in[1];
        }
        if (spawned != 0) {
            pid = 0;
            throw std::runtime_error("cannot start " + words.front());
        }
    }
    ~ChildProcess() {
        Kill();
        close(output);
        CloseInput();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next whole line, or none when the program ended or `within` passed first.
    std::optional<std::string> NextLine(std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        for (;;) {
            if (const size_t newline = pending.find('\n'); newline != std::string::npos) {
                std::string line = pending.substr(0, newline);
                pending.erase(0, newline + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            pollfd wait{output, POLLIN, 0};
            if (poll(&wait, 1, static_cast<int>(std::max<int64_t>(0, left.count()))) <= 0) {
                return std::nullopt;
            }
            char buffer[4096];
            const ssize_t got = read(output, buffer, sizeof buffer);
            if (got <= 0) {
                return std::nullopt;
            }
            pending.append(buffer, static_cast<size_t>(got));
        }
    }
    // Every line until the program ends or `within` passes.
    std::vector<std::string> Lines(std::chrono::milliseconds within) {
        std::vector<std::string> lines;
        const auto end = std::chrono::steady_clock::now() + within;
        while (const std::optional<std::string> line =
                   NextLine(std::chrono::duration_cast<std::chrono::milliseconds>(
                       end - std::chrono::steady_clock::now()))) {
            lines.push_back(*line);
        }
        return lines;
    }
    // Written whole to its standard input (with Input::Pipe).
    void Write(std::string_view text) {
        while (!text.empty()) {
            const ssize_t put = write(input, text.data(), text.size());
            if (put <= 0) {
                throw std::runtime_error("cannot write to the program");
            }
            text.remove_prefix(static_cast<size_t>(put));
        }
    }
    void CloseInput() {
        if (input >= 0) {
            close(input);
            input = -1;
        }
    }
    // SIGKILL, then the lines it had written; none once it was reaped.
    std::vector<std::string> Kill() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            Reap();
        }
        return Lines(std::chrono::milliseconds(0));
    }
    // SIGTERM, then waits for the end.
    void Terminate() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            Reap();
        }
    }
    // Waits for the end; the exit code, or -1 for a signal.
    int Wait() { return pid > 0 ? Reap() : -1; }
    // While it runs; 0 after.
    pid_t Pid() const { return pid; }

  private:
    int Reap() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid = 0;
    int output = -1;
    int input = -1;
    std::string pending;
};

}  // namespace zvtest
