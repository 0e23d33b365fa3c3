/*
 * Runs floods and ordinary downloads against one server at the same time and measures both: how
 * many downloads finish and how slowly, how many flood bytes are taken, and the peak memory. The
 * hostile connections share one loopback address, while each download has its own. Threads report
 * through atomics, and the totals are read only after the downloads and then the hostile threads
 * are joined.
 */
#include "engine/store/Settings.h"
#include "engine/sys/Base64.h"
#include "tests/server/DataServerProcess.h"
#include "tests/tools/server/RawConnection.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {

using zvtest::RawConnection;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr size_t MiB = 1024 * 1024;

// Returns a whole header line with its line end, ready to be put into a request head.
std::string Authorization() {
    const std::string pair = engine::Settings::Get("credentials.user") + ":" +
                             engine::Settings::Get("credentials.password");
    return "Authorization: Basic " +
           engine::Base64::Encode(
               std::span(reinterpret_cast<const uint8_t*>(pair.data()), pair.size())) +
           "\r\n";
}

// Sends `first`, then `more` over and over until the server stops taking it or `limit` bytes
// went; the bytes sent.
size_t Flood(int port, const std::string& first, const std::string& more, size_t limit) {
    RawConnection flood(port, "127.0.0.66");
    // A failed first send counts as the full limit, so a flood that never got going breaks the
    // bound on flood bytes instead of passing as zero.
    size_t sent = flood.Send(first) ? first.size() : limit;
    while (sent < limit && flood.Send(more)) {
        sent += more.size();
    }
    return sent;
}

// Every hostile client of one address at once: a 512 MiB head, a 2 GiB body, an endless
// chunked body and fifty connections dripping their heads. Meanwhile two hundred clients of
// their own addresses download the German word file, each within the time the game allows.
TEST(ServerFloodTest, OrdinaryDownloadsAreServedThroughEveryFlood) {
    zvtest::DataServerProcess server;
    const int port = server.Port();
    std::atomic<bool> done = false;
    std::vector<std::thread> hostile;
    std::atomic<size_t> floodBytes = 0;
    const std::string header = "X-Flood: " + std::string(1000, 'a') + "\r\n";
    hostile.emplace_back(
        [&] { floodBytes += Flood(port, "GET / HTTP/1.1\r\n", header, 512 * MiB); });
    hostile.emplace_back([&] {
        floodBytes += Flood(port, "GET / HTTP/1.1\r\nContent-Length: 2147483648\r\n\r\n",
                            std::string(64 * 1024, 'b'), 2048 * MiB);
    });
    // 400 is hexadecimal for the 1024 bytes of each chunk. The zero-size chunk that would end the
    // body is never sent.
    hostile.emplace_back([&] {
        floodBytes += Flood(port, "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
                            "400\r\n" + std::string(1024, 'c') + "\r\n", 2048 * MiB);
    });
    // The flag is looked at once a round, so this thread ends about a second after it is set.
    hostile.emplace_back([&] {
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < 50; ++i) {
            slow.push_back(std::make_unique<RawConnection>(port, "127.0.0.66"));
            slow.back()->Send("GET / HTTP/1.1\r\n");
        }
        while (!done) {
            for (const auto& connection : slow) {
                connection->Send("X");
            }
            std::this_thread::sleep_for(1s);
        }
    });

    const std::string request =
        "GET /app/zorvane/data/localization/edict2WordDic_de.txt HTTP/1.1\r\nHost: x\r\n" +
        Authorization() + "Connection: close\r\n\r\n";
    std::atomic<int> served = 0;
    std::atomic<long> slowestMs = 0;
    std::vector<std::thread> ordinary;
    for (int i = 0; i < 200; ++i) {
        ordinary.emplace_back([&, i] {
            // Taken before connecting, so time spent waiting for the connection counts too.
            const auto start = Clock::now();
            RawConnection client(port, fmt::format("127.0.1.{}", i + 1));
            // Download gives nothing for another status or an incomplete body, which value_or
            // turns into 0. The size bound keeps a small reply with status 200 from counting as
            // the word file.
            if (client.Send(request) && client.Download(30s).value_or(0) > 10 * MiB) {
                ++served;
            }
            const long ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
            // Keeps the maximum without a lock. The exchange stores ms only if slowestMs still
            // equals seen; otherwise it reloads seen and the comparison runs again. With seen 900
            // and ms 1200, if another thread stores 1500 first, the exchange fails, seen becomes
            // 1500 and the loop ends with 1500 kept.
            for (long seen = slowestMs; ms > seen && !slowestMs.compare_exchange_weak(seen, ms);) {
            }
        });
    }
    for (std::thread& client : ordinary) {
        client.join();
    }
    // Set only after the downloads are joined, so the dripping lasts through all of them, and
    // before the hostile threads are joined, as the dripping one would otherwise never end.
    done = true;
    for (std::thread& client : hostile) {
        client.join();
    }
    const long peakKiB = server.PeakMemoryKiB();
    RecordProperty("slowestMs", std::to_string(slowestMs));
    RecordProperty("peakKiB", std::to_string(peakKiB));
    fmt::print("200 downloads: {} served, slowest {} ms; floods sent {} MiB; server peak {} MiB\n",
               served.load(), slowestMs.load(), floodBytes / MiB, peakKiB / 1024);
    EXPECT_EQ(served, 200);
    EXPECT_LT(slowestMs, 30'000);
    // The bound holds for the three floods together; the dripped bytes are not counted.
    EXPECT_LT(floodBytes, 64 * MiB);
    EXPECT_LT(peakKiB, 200 * 1024);
}

}  // namespace
