/*
 * Drives a data server from outside, over raw sockets where a request must be malformed, slow or
 * unfinished, and over httplib where an ordinary client will do. Every test creates a server of
 * its own, so the peak memory and log lines it reads come from that test's requests. Limits are
 * judged by the status that comes back, by how many bytes can be sent before the connection
 * closes, and by the server's peak memory.
 */
#include "tests/server/DataServerProcess.h"
#include "tests/support/TestHome.h"
#include "tests/tools/server/RawConnection.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

namespace fs = std::filesystem;
using zvtest::DataServerProcess;
using zvtest::RawConnection;
using namespace std::chrono_literals;

constexpr size_t MiB = 1024 * 1024;

// A flood of header lines is cut off after the head's cap, not held in memory.
TEST(DataServerTest, AFloodOfHeaderLinesIsCutOffAtTheHeadsCap) {
    DataServerProcess server;
    RawConnection flood(server.Port());
    ASSERT_TRUE(flood.Send("GET / HTTP/1.1\r\nHost: x\r\n"));
    const std::string line = "X-Flood: " + std::string(1000, 'a') + "\r\n";
    size_t sent = 0;
    // Send turns false once the connection is closed, which ends the loop; the 64 MiB bound only
    // keeps the test finite if that never happens.
    while (sent < 64 * MiB && flood.Send(line)) {
        sent += line.size();
    }
    // Bytes count as sent once the local socket takes them, so the total includes what sits in
    // socket buffers and the bound has to leave room for that.
    EXPECT_LT(sent, 8 * MiB);
    EXPECT_LT(server.PeakMemoryKiB(), 64 * 1024);

    RawConnection many(server.Port());
    std::string head = "GET / HTTP/1.1\r\n";
    // 200 lines of 6 bytes make only 1200 bytes, so here the number of lines brings the 431, not
    // the size of the head.
    for (int i = 0; i < 200; ++i) {
        head += "A: b\r\n";
    }
    ASSERT_TRUE(many.Send(head + "\r\n"));
    EXPECT_EQ(many.Status(2s), 431);
}

// Refused from the head alone: no route takes the method, or the route takes no body.
TEST(DataServerTest, BodiesAreRefusedBeforeAnyOfItIsRead) {
    DataServerProcess server;
    // No body byte is ever sent, so a server that waited for the body would give no status within
    // the two seconds. The length 2147483648 is 2 GiB, one more than a signed 32-bit integer
    // holds.
    const std::pair<std::string, int> cases[] = {
        {"GET /x HTTP/1.1\r\nContent-Length: 2147483648\r\n", 413},
        {"GET /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n", 413},
        {"POST /x HTTP/1.1\r\nContent-Length: 2147483648\r\n", 405},
        {"PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n", 405},
        {"GET /x HTTP/1.1\r\nContent-Length: 12a\r\n", 400},
    };
    for (const auto& [head, status] : cases) {
        SCOPED_TRACE(head);
        RawConnection client(server.Port());
        ASSERT_TRUE(client.Send(head + "Host: x\r\n\r\n"));
        EXPECT_EQ(client.Status(2s), status);
    }
    EXPECT_LT(server.PeakMemoryKiB(), 64 * 1024);
}

// Fifty connections of one address dripping their heads hold a few threads; a client of
// another address is served at once.
TEST(DataServerTest, SlowClientsOfOneAddressLeaveThePoolToOthers) {
    DataServerProcess server;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 50; ++i) {
        // Held by pointer because a RawConnection can be neither copied nor moved. No blank line
        // is ever sent, so these heads stay unfinished.
        slow.push_back(std::make_unique<RawConnection>(server.Port(), "127.0.0.2"));
        slow.back()->Send("GET / HTTP/1.1\r\n");
    }
    std::atomic<bool> done = false;
    std::thread drip([&] {
        while (!done) {
            for (const auto& connection : slow) {
                connection->Send("X");
            }
            std::this_thread::sleep_for(200ms);
        }
    });
    RawConnection other(server.Port(), "127.0.0.3");
    ASSERT_TRUE(other.Send("GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(other.Status(3s), 404);
    // The flag must be set before the join, since the drip loop has no other way to end.
    done = true;
    drip.join();
}

TEST(DataServerTest, LinksLeadingOutOfAMountAreNotFollowed) {
    zvtest::TestHome home;
    const fs::path site = home.Path() / "site";
    const fs::path words = home.Path() / "words";
    fs::create_directories(site);
    fs::create_directories(words);
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // server starts.
    std::ofstream(site / "inside.txt") << "inside";
    std::ofstream(words / "versions2.txt") << "guarded";
    std::ofstream(home.Path() / "outside.txt") << "outside";
    fs::create_symlink(home.Path() / "outside.txt", site / "out.txt");
    fs::create_symlink(words / "versions2.txt", site / "words.txt");
    fs::create_symlink(words, site / "folder");
    // This link stays inside the mount and must still be served, which shows that the 404s below
    // depend on where a link leads and not on its being a link.
    fs::create_symlink(site / "inside.txt", site / "alias.txt");

    DataServerProcess server({"--site", site.string(), "--localization", words.string()});
    httplib::Client client("127.0.0.1", server.Port());
    for (const char* path : {"/out.txt", "/words.txt", "/folder/versions2.txt"}) {
        const httplib::Result reply = client.Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
    }
    const httplib::Result alias = client.Get("/alias.txt");
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->status, 200);
    EXPECT_EQ(alias->body, "inside");
}

// In the path, %0a decodes to a line feed and %1b to the escape character. Both must be logged as
// visible escapes, so that one request stays one log line and cannot forge another.
TEST(DataServerTest, RequestPathsReachTheLogEscaped) {
    DataServerProcess server({}, true);
    RawConnection client(server.Port());
    ASSERT_TRUE(client.Send("GET /a%0aforged%1b[31m HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(client.Status(2s), 404);
    EXPECT_EQ(server.NextLogLine(2s), "[zorvane-server] GET /a\\nforged\\x1b[31m -> 404 (0 bytes)");
}

// Four downloads of a 256 MiB file at once: the server holds a few pieces of it, not copies.
TEST(DataServerTest, FilesAreStreamedNotReadWhole) {
    zvtest::TestHome home;
    fs::create_directories(home.Path() / "site");
    std::ofstream(home.Path() / "site" / "big.bin").close();
    fs::resize_file(home.Path() / "site" / "big.bin", 256 * MiB);  // sparse: cheap to make
    DataServerProcess server({"--site", (home.Path() / "site").string()});
    std::vector<std::thread> downloads;
    std::atomic<size_t> received = 0;
    for (int i = 0; i < 4; ++i) {
        downloads.emplace_back([&] {
            httplib::Client client("127.0.0.1", server.Port());
            // The callback counts each piece and drops it, so no download is gathered in the
            // test's own memory; returning true lets the transfer go on.
            client.Get("/big.bin", [&](const char*, size_t size) {
                received += size;
                return true;
            });
        });
    }
    for (std::thread& download : downloads) {
        download.join();
    }
    EXPECT_EQ(received, 4 * 256 * MiB);
    EXPECT_LT(server.PeakMemoryKiB(), 64 * 1024);
}

}  // namespace
