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
// turn does not run. A handler that throws is logged and the others still run. The handler list
// is shared with running dispatches and subscriptions, so a handler may destroy the event and a
// subscription may outlive it.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Event() = default;
    // A copy has the same handlers but a list of its own.
    Event(const Event& other) : list(other.list ? std::make_shared<List>(*other.list) : nullptr) {
        if (list) {
            list->depth = 0;
        }
    }
    Event& operator=(const Event& other) {
        if (this != &other) {
            *this = Event(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Token Add(Handler handler) {
        if (!list) {
            list = std::make_shared<List>();
        }
        const Token token = ++list->lastToken;
        list->entries.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    void Remove(Token token) {
        if (list) {
            list->Remove(token);
        }
    }

    void Clear() {
        if (!list) {
            return;
        }
        for (Entry& entry : list->entries) {
            entry.handler.reset();
        }
        list->Compact();
    }

    size_t Count() const {
        size_t count = 0;
        if (list) {
            for (const Entry& entry : list->entries) {
                count += entry.handler != nullptr;
            }
        }
        return count;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        if (!list) {
            return;
        }
        const std::shared_ptr<List> running = list;  // survives the event's destruction
        ++running->depth;
        const size_t end = running->entries.size();
        for (size_t i = 0; i < end; ++i) {
            std::shared_ptr<Handler> handler = running->entries[i].handler;  // and its removal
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
        --running->depth;
        running->Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

  private:
    friend class Subscription;

    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    struct List {
        std::vector<Entry> entries;
        Token lastToken = 0;
        int depth = 0;

        void Remove(Token token) {
            for (Entry& entry : entries) {
                if (entry.token == token) {
                    entry.handler.reset();
                }
            }
            Compact();
        }
        void Compact() {
            if (depth == 0) {
                std::erase_if(entries, [](const Entry& entry) { return !entry.handler; });
            }
        }
    };

    std::shared_ptr<List> list;  // made by the first Add
};

// Removes its subscription when it goes out of scope or is reset; nothing when the event is gone.
class Subscription {
  public:
    Subscription() = default;
    template <class... Args>
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        const auto token = event.Add(std::move(handler));
        remove = [list = std::weak_ptr(event.list), token] {
            if (const auto alive = list.lock()) {
                alive->Remove(token);
            }
        };
    }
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
