#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Calls due after a delay of game time, optionally repeating (Behaviour::Invoke).
class DelayedCalls {
  public:
    using Id = uint64_t;

    // A period of 0 calls once.
    Id Add(const void* owner, std::function<void()> fn, double delay, double period);
    void Cancel(Id id);
    void CancelAll(const void* owner);
    bool Has(const void* owner) const;
    // Runs every call that is due, earliest first; a call is never due in the frame it was added.
    void Run();

  private:
    struct Call {
        Id id;
        const void* owner;
        std::shared_ptr<std::function<void()>> fn;
        double due;
        double period;
        int notBeforeFrame;
        bool cancelled = false;
    };
    void Compact();

    std::vector<Call> calls;
    Id lastId = 0;
    int runDepth = 0;
};

}  // namespace engine
