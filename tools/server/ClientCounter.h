#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zorvane::server {

// Counts the open connections of each client address and admits at most `cap` at a time.
class ClientCounter {
  public:
    // Held while the connection is open; gives its place back when it goes.
    class Ticket {
      public:
        Ticket(ClientCounter& counter, std::string address);
        ~Ticket();
        Ticket(Ticket&& other) noexcept;
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        Ticket& operator=(Ticket&&) = delete;

      private:
        ClientCounter* counter;
        std::string address;
    };

    explicit ClientCounter(size_t cap) : cap(cap) {}

    // None when the address already holds `cap` connections.
    std::optional<Ticket> Admit(const std::string& address);

  private:
    void Release(const std::string& address);

    size_t cap;
    std::mutex mutex;
    std::map<std::string, size_t> open;
};

}  // namespace zorvane::server
