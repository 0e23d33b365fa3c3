/*
 * Puts a test account server under three loads: one account uploading back to back, bursts of
 * simultaneous logins, and many clients uploading on a fixed rhythm. Each benchmark starts its own
 * server and prepares accounts and payloads before the timed loop, then collects one time per
 * request and hands them to a shared report of percentiles. Where several threads send requests,
 * they append to one list under a mutex and are joined before that list is read.
 */
#include "engine/store/Settings.h"
#include "src/language/AES.h"
#include "src/language/JSONNode.h"
#include "tests/server/AccountServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace zvtest {
namespace {

using Clock = std::chrono::steady_clock;

// A payload of about `bytes` characters with this total score, made as the game makes one.
std::string PayloadOfSize(size_t bytes, int score) {
    const auto root = zorvane::JSONNode::NewObject();
    root["data"]["int"]["totalScore"].SetInt(score);
    // The filler is smaller than the target because encoding makes the text grow. For 75,480 it is
    // 42,268 characters, which two expansions by four thirds would bring to about 75,143.
    root["data"]["string"]["learningList"].SetValue(std::string(bytes * 56 / 100, 'L'));
    root["data"]["float"]["volume"].SetFloat(1);
    return zorvane::AES::Encrypt(*root.SaveToBase64(), engine::Settings::Get("store.password"))
        .text;
}

// Takes its own copy because it sorts, and needs at least one time. A percentile is the sample at
// the rounded-down rank: with 200 times, p99 is index 197 (0.99 × 199 = 197.01) and p50 is index
// 99.
void Report(benchmark::State& state, std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    auto at = [&](double q) {
        return milliseconds[static_cast<size_t>(q * (milliseconds.size() - 1))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = milliseconds.back();
    state.counters["requests"] = static_cast<double>(milliseconds.size());
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One account uploading rising saves: parse, walk, decipher and a FULL-synchronous commit each.
void UploadOfOneSave(benchmark::State& state) {
    // The upload limit sits far above the 200 saves sent back to back, so that the server's work
    // is measured and not its throttling.
    AccountServer server({"--uploads-per-minute", "1000000", "--requests-per-minute", "0"});
    const std::string token = server.ActiveAccount("bench@example.com", "benchpass1");
    std::vector<std::string> payloads;
    // Encrypting the payloads happens up front, which keeps it out of the upload times.
    for (int score = 1; score <= 200; ++score) {
        payloads.push_back(PayloadOfSize(static_cast<size_t>(state.range(0)), score));
    }
    std::vector<double> times;
    for (auto _ : state) {
        for (const std::string& payload : payloads) {
            const auto start = Clock::now();
            // Any reply but "1" ends the benchmark before Report, so a partial run gives no
            // percentiles.
            if (server.UploadSave("bench@example.com", token, payload).text != "1") {
                state.SkipWithError("an upload was refused");
                return;
            }
            times.push_back(Since(start));
        }
    }
    state.counters["payload_bytes"] = static_cast<double>(payloads.front().size());
    Report(state, times);
}
// One iteration only: a second would send score 1 again after the server had taken score 200.
BENCHMARK(UploadOfOneSave)->Arg(75'480)->Arg(198'252)->Iterations(1)->Unit(benchmark::kSecond);

// Eight players logging in at once: each login verifies an Argon2id hash, two at a time.
void EightSimultaneousLogins(benchmark::State& state) {
    AccountServer server({"--requests-per-minute", "0", "--registrations-per-day", "100"});
    for (int i = 0; i < 8; ++i) {
        server.ActiveAccount("p" + std::to_string(i) + "@example.com", "benchpass1");
    }
    std::vector<double> times;
    std::mutex mutex;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            std::vector<std::thread> players;
            for (int i = 0; i < 8; ++i) {
                players.emplace_back([&, i] {
                    const auto start = Clock::now();
                    server.Login("p" + std::to_string(i) + "@example.com", "benchpass1");
                    std::lock_guard lock(mutex);
                    times.push_back(Since(start));
                });
            }
            // Joining here keeps the rounds apart, so no more than eight logins overlap; five
            // rounds give 40 times.
            for (std::thread& player : players) {
                player.join();
            }
        }
    }
    Report(state, times);
}
BENCHMARK(EightSimultaneousLogins)->Iterations(1)->Unit(benchmark::kSecond);

// 200 logged-in clients, each uploading every 15 s (spread over the period) for
// ZV_SOAK_SECONDS (600 unless set); every upload must be stored.
void TwoHundredClientsEveryFifteenSeconds(benchmark::State& state) {
    constexpr int kClients = 200;
    const char* soak = std::getenv("ZV_SOAK_SECONDS");
    const auto duration = std::chrono::seconds(soak ? std::atoi(soak) : 600);
    AccountServer server({"--requests-per-minute", "0", "--registrations-per-day", "1000"});
    std::vector<std::string> tokens;
    for (int i = 0; i < kClients; ++i) {
        const std::string email = "c" + std::to_string(i) + "@example.com";
        const std::string reply = server.Register(email, "benchpass1").text;
        // The token is what follows the reply's last comma; a reply without a comma would be taken
        // whole, since npos + 1 is 0.
        tokens.push_back(reply.substr(reply.rfind(',') + 1));
    }
    const std::string payload = PayloadOfSize(75'480, 1);
    std::vector<double> times;
    std::map<std::string, int> refusals;  // reply (or HTTP status) -> count
    std::mutex mutex;
    for (auto _ : state) {
        const auto end = Clock::now() + duration;
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, i] {
                // Starts are 75 ms apart: client 0 begins at once and client 199 after 14,925 ms,
                // just before client 0's second upload.
                auto next = Clock::now() + std::chrono::milliseconds(15'000 * i / kClients);
                while (next < end) {
                    std::this_thread::sleep_until(next);
                    // The next start is counted from the planned time and not from the reply, so a
                    // slow answer doesn't shift the rhythm. A client that has fallen behind sends
                    // again immediately, as sleep_until returns at once for a past time.
                    next += std::chrono::seconds(15);
                    const auto start = Clock::now();
                    const Answer reply = server.UploadSave("c" + std::to_string(i) + "@example.com",
                                                           tokens[i], payload);
                    // Read before taking the lock, so waiting for other clients to record their
                    // times isn't counted.
                    const double took = Since(start);
                    std::lock_guard lock(mutex);
                    times.push_back(took);
                    if (reply.text != "1") {
                        ++refusals[std::to_string(reply.status) + " " + reply.text];
                    }
                }
            });
        }
        for (std::thread& client : clients) {
            client.join();
        }
    }
    // Refusals don't stop the run: they are printed grouped by status and reply, and their sum
    // becomes a counter.
    int notStored = 0;
    for (const auto& [reply, count] : refusals) {
        std::fprintf(stderr, "not stored: %d x %s\n", count, reply.c_str());
        notStored += count;
    }
    state.counters["not_stored"] = notStored;
    Report(state, times);
}
BENCHMARK(TwoHundredClientsEveryFifteenSeconds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zvtest
