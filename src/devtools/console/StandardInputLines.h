#pragma once

#include <string>
#include <vector>

namespace zorvane {

// The whole lines that have arrived on a file descriptor (standard input by default), read
// without ever waiting, so a frame that asks goes on at once when nothing was typed.
class StandardInputLines {
  public:
    explicit StandardInputLines(int fd = 0) : fd(fd) {}

    std::vector<std::string> Take();

  private:
    int fd;
    bool ended = false;
    std::string pending;
};

}  // namespace zorvane
