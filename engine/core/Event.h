#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast notification. Handlers run in subscription order. Adding or removing during a
// dispatch is safe: a handler added then first runs on the next dispatch, one removed before its
// turn does not run. A handler that throws is logged and the others still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Add(Handler handler) {
        const Token token = ++lastToken;
        entries.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    void Remove(Token token) {
        for (Entry& entry : entries) {
            if (entry.token == token) {
                entry.handler.reset();
            }
        }
        Compact();
    }

    void Clear() {
        for (Entry& entry : entries) {
            entry.handler.reset();
        }
        Compact();
    }

    size_t Count() const {
        size_t count = 0;
        for (const Entry& entry : entries) {
            count += entry.handler != nullptr;
        }
        return count;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        ++depth;
        const size_t end = entries.size();
        for (size_t i = 0; i < end; ++i) {
            std::shared_ptr<Handler> handler = entries[i].handler;  // survives its own removal
            if (!handler) {
                continue;
            }
            try {
                (*handler)(args...);
            } catch (const std::exception& e) {
                LOG_ERROR(Event, "handler threw: {}", e.what());
            } catch (...) {
                LOG_ERROR(Event, "handler threw a non-standard exception");
            }
        }
        --depth;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };

    void Compact() {
        if (depth == 0) {
            std::erase_if(entries, [](const Entry& entry) { return !entry.handler; });
        }
    }

    std::vector<Entry> entries;
    Token lastToken = 0;
    int depth = 0;
};

// Removes its subscription when it goes out of scope or is reset.
class Subscription {
public:
    Subscription() = default;
    template <class... Args>
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : remove([&event, token = event.Add(std::move(handler))] { event.Remove(token); }) {}
    Subscription(Subscription&& other) noexcept : remove(std::exchange(other.remove, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove = std::exchange(other.remove, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (remove) {
            std::exchange(remove, {})();
        }
    }

private:
    std::function<void()> remove;
};

}  // namespace engine
