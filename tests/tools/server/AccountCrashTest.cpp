/*
 * Runs 100 rounds in which one thread per account uploads ever higher scores until the server is
 * killed, then reads the saves straight from the database. The device records carry over between
 * rounds, so they describe the whole run. The uploaders are joined before the restart and the
 * checks, which lets the main thread read their records without a lock.
 */
#include "tests/server/AccountServer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace zvtest {
namespace {

struct Device {
    std::string email;
    std::string token;
    std::map<std::string, int> sent;  // payload -> its score
    int acknowledged = -1;            // the score of the last "1"
    int next = 0;
};

// Kills the server at random moments while two devices upload rising saves; after each kill
// the database opens and each account holds its last acknowledged save or a later one it was
// sent, whole: the stored score is that payload's own.
TEST(AccountCrash, EveryAccountKeepsAWholeAcknowledgedSaveThroughKills) {
    // The upload limit is set high so that it does not turn away the tight upload loops.
    AccountServer server({"--uploads-per-minute", "100000", "--requests-per-minute", "0"});
    std::vector<Device> devices(2);
    for (size_t i = 0; i < devices.size(); ++i) {
        devices[i].email = "device" + std::to_string(i) + "@example.com";
        devices[i].token = server.ActiveAccount(devices[i].email, "password" + std::to_string(i));
    }
    std::mt19937 random(29);
    for (int kill = 0; kill < 100; ++kill) {
        std::atomic<bool> stop = false;
        std::vector<std::thread> uploaders;
        for (Device& device : devices) {
            uploaders.emplace_back([&server, &device, &stop] {
                while (!stop) {
                    // The score rises even when an upload fails, so no score is sent twice.
                    const int score = ++device.next;
                    const std::string payload =
                        AccountServer::Payload(score, device.email + std::to_string(score));
                    // Noted before the upload, since the kill can strike after the server stored
                    // the save but before it answered.
                    device.sent[payload] = score;
                    if (server.UploadSave(device.email, device.token, payload, score).text == "1") {
                        device.acknowledged = score;
                    }
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 150));
        // The kill comes before stop is set, so that uploads are still going on when the server
        // dies.
        server.Kill();
        stop = true;
        for (std::thread& uploader : uploaders) {
            uploader.join();
        }
        server.Restart();
        for (size_t i = 0; i < devices.size(); ++i) {
            sqlite3* db = nullptr;
            ASSERT_EQ(
                sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                SQLITE_OK);
            sqlite3_stmt* query = nullptr;
            sqlite3_prepare_v2(db, "SELECT total_score, payload FROM saves WHERE account_id = ?",
                               -1, &query, nullptr);
            // Counts on account ids being given from 1 in the order the devices were registered.
            sqlite3_bind_int64(query, 1, static_cast<int64_t>(i + 1));
            const bool found = sqlite3_step(query) == SQLITE_ROW;
            const int score = found ? sqlite3_column_int(query, 0) : -1;
            const std::string payload =
                found ? reinterpret_cast<const char*>(sqlite3_column_text(query, 1)) : "";
            sqlite3_finalize(query);
            sqlite3_close(db);
            const Device& device = devices[i];
            if (device.acknowledged < 0) {
                continue;
            }
            ASSERT_TRUE(device.sent.contains(payload)) << "kill " << kill;
            EXPECT_EQ(device.sent.at(payload), score) << "kill " << kill;
            // If 41 was acknowledged and 42 was under way at the kill, a stored 41 or 42 passes
            // and 40 fails.
            EXPECT_GE(score, device.acknowledged) << "kill " << kill;
        }
    }
    // Guards against a run that proves nothing: with no upload ever acknowledged, the rounds would
    // skip their checks and the sum would be -2.
    EXPECT_GT(devices[0].acknowledged + devices[1].acknowledged, 100);
}

}  // namespace
}  // namespace zvtest
