#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zorvane::server {

// Sliding-window counts of attempts per subject ("login:alice@example.com"), counted and taken
// under one lock, so parallel requests cannot all pass one check. Kept in memory: a restart
// forgets them, which an outsider cannot cause.
class RateLimiter {
  public:
    struct Limit {
        int count;
        int64_t windowSeconds;
    };

    // Counts an attempt now when the limit allows it; otherwise the seconds until it will.
    std::optional<int64_t> Take(const std::string& subject, Limit limit, int64_t now);
    // Whether an attempt would pass, without counting one.
    bool Allows(const std::string& subject, Limit limit, int64_t now);
    // Forgets the subject's latest attempt (a login that turned out right).
    void ForgetLatest(const std::string& subject);

  private:
    std::deque<int64_t>& Window(const std::string& subject, Limit limit, int64_t now);

    std::mutex mutex;
    std::map<std::string, std::deque<int64_t>> attempts;
    int64_t lastPrune = 0;
};

}  // namespace zorvane::server
