/*
 * Keeps, for each subject, the times of its attempts, oldest first. Window trims that list, and
 * the public methods count, add or remove entries under the mutex.
 */
#include "tools/server/RateLimiter.h"

namespace zorvane::server {
namespace {

// Subjects idle this long are dropped, so the map does not grow with every address seen.
constexpr int64_t kLongestWindow = 24 * 3600;

}  // namespace

// The caller must hold the mutex, also while it uses the returned reference.
std::deque<int64_t>& RateLimiter::Window(const std::string& subject, Limit limit, int64_t now) {
    // Pruning comes before the lookup, or it could erase the new, still empty entry.
    if (now - lastPrune > 60) {
        lastPrune = now;
        std::erase_if(attempts, [now](const auto& entry) {
            return entry.second.empty() || now - entry.second.back() > kLongestWindow;
        });
    }
    std::deque<int64_t>& times = attempts[subject];
    while (!times.empty() && now - times.front() >= limit.windowSeconds) {
        times.pop_front();
    }
    return times;
}

std::optional<int64_t> RateLimiter::Take(const std::string& subject, Limit limit, int64_t now) {
    std::lock_guard lock(mutex);
    std::deque<int64_t>& times = Window(subject, limit, now);
    if (static_cast<int>(times.size()) >= limit.count) {
        // With 3 per 60 seconds, attempts at 100, 110 and 130 and now 140, this gives 100 + 60 -
        // 140 = 20. If more are stored, it picks the one whose expiry leaves count - 1.
        return times[times.size() - static_cast<size_t>(limit.count)] + limit.windowSeconds - now;
    }
    times.push_back(now);
    return std::nullopt;
}

bool RateLimiter::Allows(const std::string& subject, Limit limit, int64_t now) {
    std::lock_guard lock(mutex);
    return static_cast<int>(Window(subject, limit, now).size()) < limit.count;
}

void RateLimiter::ForgetLatest(const std::string& subject) {
    std::lock_guard lock(mutex);
    if (auto found = attempts.find(subject); found != attempts.end() && !found->second.empty()) {
        found->second.pop_back();
    }
}

}  // namespace zorvane::server
