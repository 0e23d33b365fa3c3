/*
 * Keeps pending calls in a list and runs the due ones by game time. Cancelling only marks an
 * entry; Compact erases marked entries once no Run is in progress, so callbacks may add or cancel
 * calls while Run holds indices into the list.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// Lets a call run on time when rounding leaves the summed clock a hair short of its due time.
constexpr double TIME_SLACK = 1e-6;

}  // namespace

DelayedCalls::Id DelayedCalls::Add(const void* owner, std::function<void()> fn, double delay,
                                   double period) {
    calls.push_back({++lastId, owner, std::make_shared<std::function<void()>>(std::move(fn)),
                     Time::time + delay, period, Time::frameCount + 1});
    return lastId;
}

void DelayedCalls::Cancel(Id id) {
    for (Call& call : calls) {
        if (call.id == id) {
            call.cancelled = true;
        }
    }
    Compact();
}

void DelayedCalls::CancelAll(const void* owner) {
    for (Call& call : calls) {
        if (call.owner == owner) {
            call.cancelled = true;
        }
    }
    Compact();
}

bool DelayedCalls::Has(const void* owner) const {
    return std::any_of(calls.begin(), calls.end(), [owner](const Call& call) {
        return call.owner == owner && !call.cancelled;
    });
}

void DelayedCalls::Run() {
    std::vector<size_t> due;
    for (size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        if (!call.cancelled && Time::frameCount >= call.notBeforeFrame &&
            Time::time + TIME_SLACK >= call.due) {
            due.push_back(i);
        }
    }
    // Equal due times keep the order in which the calls were added.
    std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        return calls[a].due != calls[b].due ? calls[a].due < calls[b].due : a < b;
    });
    ++runDepth;
    for (size_t index : due) {
        Call& call = calls[index];  // calls added meanwhile only append; indices hold
        if (call.cancelled) {
            continue;
        }
        // A callback that adds calls may reallocate the vector and invalidate `call`; this shared
        // copy keeps the function alive while it runs.
        const std::shared_ptr<std::function<void()>> fn = call.fn;
        if (call.period > 0) {
            // Counts from the due time, not the current time, so lateness does not build up: due
            // at 5.0 with period 1 and run at 5.2, it is next due at 6.0. After a long frame it
            // still runs once per Run.
            call.due += call.period;
        } else {
            // Marked before the function runs, so Has no longer counts this call from inside it.
            call.cancelled = true;
        }
        try {
            (*fn)();
        } catch (const std::exception& e) {
            LOG_ERROR(Invoke, "delayed call threw: {}", e.what());
        } catch (...) {
            LOG_ERROR(Invoke, "delayed call threw");
        }
    }
    --runDepth;
    Compact();
}

void DelayedCalls::Compact() {
    if (runDepth == 0) {
        std::erase_if(calls, [](const Call& call) { return call.cancelled; });
    }
}

}  // namespace engine
