/*
 * Keeps a count per address under one mutex: Admit raises it and hands out a Ticket, whose
 * destructor lowers it through Release.
 */
#include "tools/server/ClientCounter.h"

#include <utility>

namespace zorvane::server {

ClientCounter::Ticket::Ticket(ClientCounter& counter, std::string address)
    : counter(&counter), address(std::move(address)) {}

// The source loses its counter, so its destructor releases nothing. Admit relies on this: its
// temporary Ticket dies while the mutex is still held, and Release would lock that again.
ClientCounter::Ticket::Ticket(Ticket&& other) noexcept
    : counter(std::exchange(other.counter, nullptr)), address(std::move(other.address)) {}

ClientCounter::Ticket::~Ticket() {
    if (counter) {
        counter->Release(address);
    }
}

std::optional<ClientCounter::Ticket> ClientCounter::Admit(const std::string& address) {
    std::lock_guard lock(mutex);
    size_t& count = open[address];
    if (count >= cap) {
        return std::nullopt;
    }
    ++count;
    return Ticket(*this, address);
}

void ClientCounter::Release(const std::string& address) {
    std::lock_guard lock(mutex);
    const auto found = open.find(address);
    if (found != open.end() && --found->second == 0) {
        open.erase(found);
    }
}

}  // namespace zorvane::server
