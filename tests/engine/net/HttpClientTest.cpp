#include "engine/net/HttpClient.h"

#include "engine/core/MainThread.h"
#include "tests/engine/net/TestServer.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Drains the main thread's queue until done() holds or the limit passes.
template <class Done>
bool DrainUntil(Done done, std::chrono::milliseconds limit = 10s) {
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end) {
            return false;
        }
        MainThread::Drain();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void DrainFor(std::chrono::milliseconds span) {
    DrainUntil([] { return false; }, span);
}

std::string Compress(const std::string& text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

class HttpClientTest : public testing::Test {
  protected:
    // Sends and waits for the completion, expecting exactly one.
    HttpResponse Fetch(HttpRequest request) {
        auto completions = std::make_shared<std::vector<HttpResponse>>();
        client.Send(std::move(request),
                    [completions](const HttpResponse& r) { completions->push_back(r); });
        EXPECT_TRUE(DrainUntil([&] { return !completions->empty(); })) << "no completion";
        DrainFor(30ms);  // a second completion would arrive here
        EXPECT_EQ(completions->size(), 1u);
        return completions->empty() ? HttpResponse{} : completions->front();
    }

    // The server's view of the last request, for checks on the test's thread.
    httplib::Request Last() {
        std::lock_guard lock(mutex);
        return last;
    }
    void Record(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        last = request;
    }

    zvtest::TestServer server;
    HttpClient client;
    std::mutex mutex;
    httplib::Request last;
};

TEST_F(HttpClientTest, GetSendsHeadersAndBasicAuthAndReturnsTheReply) {
    server.Http().Get("/hello", [this](const httplib::Request& request, httplib::Response& reply) {
        Record(request);
        reply.set_header("X-Reply", "yes");
        reply.set_content("hello there", "text/plain");
    });
    server.Start();
    HttpRequest request = HttpRequest::Get(server.Url("/hello?q=1"));
    request.headers = {{"Accept", "*/*"}, {"User-Agent", "runscope/0.1"}};
    request.auth = BasicAuth{"user", "pa:ss"};

    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.outcome, HttpOutcome::Success) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.Text(), "hello there");
    EXPECT_EQ(response.headers.Find("x-reply"), "yes");
    EXPECT_TRUE(response.error.empty());

    const httplib::Request seen = Last();
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.get_param_value("q"), "1");
    EXPECT_EQ(seen.get_header_value("Accept"), "*/*");
    EXPECT_EQ(seen.get_header_value("User-Agent"), "runscope/0.1");
    EXPECT_EQ(seen.get_header_value("Authorization"), "Basic dXNlcjpwYTpzcw==");
}

TEST_F(HttpClientTest, ConnectionRefusedHttpErrorAndTimeoutAreToldApart) {
    server.Http().Get("/broken", [](const httplib::Request&, httplib::Response& reply) {
        reply.status = 500;
        reply.set_content("server says no", "text/plain");
    });
    server.Http().Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
        std::this_thread::sleep_for(1s);
        reply.set_content("late", "text/plain");
    });
    server.Start();

    // Nothing listening, and a name that never resolves.
    for (const std::string& url :
         {"http://127.0.0.1:" + std::to_string(zvtest::TestServer::ClosedPort()) + "/",
          std::string("http://no-such-host.invalid/")}) {
        HttpRequest request = HttpRequest::Get(url);
        request.connectTimeout = 5s;
        const HttpResponse unreachable = Fetch(request);
        EXPECT_EQ(unreachable.outcome, HttpOutcome::ConnectionError) << url;
        EXPECT_EQ(unreachable.status, 0);
        EXPECT_FALSE(unreachable.error.empty());
    }

    const HttpResponse broken = Fetch(HttpRequest::Get(server.Url("/broken")));
    EXPECT_EQ(broken.outcome, HttpOutcome::HttpError);
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.Text(), "server says no");
    EXPECT_NE(broken.error.find("500"), std::string::npos) << broken.error;

    HttpRequest slow = HttpRequest::Get(server.Url("/slow"));
    slow.timeout = 150ms;
    const auto start = Clock::now();
    const HttpResponse timedOut = Fetch(slow);
    EXPECT_EQ(timedOut.outcome, HttpOutcome::Timeout);
    EXPECT_FALSE(timedOut.error.empty());
    EXPECT_LT(Clock::now() - start, 900ms);
}

TEST_F(HttpClientTest, UrlEncodedFormIsEscapedAndParsedBackByTheServer) {
    server.Http().Post("/form", [this](const httplib::Request& request, httplib::Response& reply) {
        Record(request);
        reply.set_content("1", "text/plain");
    });
    server.Start();
    UrlEncodedForm form;
    form.Add("email", "a+b@example.com")
        .Add("password", "p&ss=w rd%")
        .Add("name", "漢字")
        .Add("empty", "");

    const HttpResponse response = Fetch(HttpRequest::Post(server.Url("/form"), form));
    EXPECT_EQ(response.outcome, HttpOutcome::Success) << response.error;

    const httplib::Request seen = Last();
    EXPECT_EQ(seen.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.body,
              "email=a%2Bb%40example.com&password=p%26ss%3Dw+rd%25&name=%E6%BC%A2%E5%AD%97&empty=");
    for (const auto& [name, value] : form.Fields()) {
        EXPECT_EQ(seen.get_param_value(name.c_str()), value) << name;
        EXPECT_TRUE(seen.has_param(name.c_str())) << name;
    }
}

TEST_F(HttpClientTest, MultipartPartsReachTheServerInOrderWithFileNamesAndTypes) {
    std::vector<httplib::MultipartFormData> parts;
    server.Http().Post("/upload", [&](const httplib::Request& request, httplib::Response& reply,
                                      const httplib::ContentReader& read) {
        Record(request);
        read(
            [&](const httplib::MultipartFormData& part) {
                parts.push_back(part);
                return true;
            },
            [&](const char* data, size_t size) {
                parts.back().content.append(data, size);
                return true;
            });
        reply.set_content("ok", "text/plain");
    });
    server.Start();
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0, 0xFF, '\r', '\n', '-', '-'};
    MultipartForm form;
    form.AddText("file", "file")
        .AddFile("file", png, "shot.png", "application/octet-stream")
        .AddText("email", "a b@c", "text/plain; charset=utf-8")
        .AddText("ip", "1");

    const HttpResponse response = Fetch(HttpRequest::Post(server.Url("/upload"), form));
    EXPECT_EQ(response.outcome, HttpOutcome::Success) << response.error;

    EXPECT_TRUE(
        Last().get_header_value("Content-Type").starts_with("multipart/form-data; boundary="));
    ASSERT_EQ(parts.size(), 4u);
    const std::string pngText(png.begin(), png.end());
    const std::tuple<std::string, std::string, std::string, std::string> expected[] = {
        {"file", "file", "", ""},
        {"file", pngText, "shot.png", "application/octet-stream"},
        {"email", "a b@c", "", "text/plain; charset=utf-8"},
        {"ip", "1", "", ""},
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(
            std::tie(parts[i].name, parts[i].content, parts[i].filename, parts[i].content_type),
            expected[i])
            << "part " << i;
    }
}

TEST_F(HttpClientTest, CallerContentTypeReplacesTheMultipartOneAsGiven) {
    server.Http().Post("/upload",
                       [this](const httplib::Request& request, httplib::Response& reply) {
                           Record(request);
                           reply.set_content("1", "text/plain");
                       });
    server.Start();
    MultipartForm form;
    form.AddText("ip", "1").AddText("payload", "abc=");
    HttpRequest request = HttpRequest::Post(server.Url("/upload"), form);
    request.headers.Add("Content-Type", "application/x-www-form-urlencoded");

    EXPECT_EQ(Fetch(request).outcome, HttpOutcome::Success);

    const httplib::Request seen = Last();
    EXPECT_EQ(seen.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.get_header_value_count("Content-Type"), 1u);
    const size_t ip = seen.body.find("Content-Disposition: form-data; name=\"ip\"\r\n\r\n1\r\n");
    const size_t payload =
        seen.body.find("Content-Disposition: form-data; name=\"payload\"\r\n\r\nabc=\r\n");
    EXPECT_TRUE(seen.body.starts_with("--"));
    EXPECT_NE(ip, std::string::npos);
    EXPECT_NE(payload, std::string::npos);
    EXPECT_LT(ip, payload);
}

TEST_F(HttpClientTest, CompressedBodiesAreNegotiatedAndDecoded) {
    const std::string text(5000, 'k');
    server.Http().Get("/packed", [&](const httplib::Request& request, httplib::Response& reply) {
        Record(request);
        const std::string coding = request.get_param_value("coding");
        reply.set_header("Content-Encoding", coding);
        // octet-stream: the server would not compress this on its own
        reply.set_content(Compress(text, coding == "gzip" ? 31 : 15), "application/octet-stream");
    });
    server.Start();
    for (const std::string coding : {"gzip", "deflate"}) {
        SCOPED_TRACE(coding);
        const HttpResponse response =
            Fetch(HttpRequest::Get(server.Url("/packed?coding=" + coding)));
        EXPECT_EQ(response.outcome, HttpOutcome::Success) << response.error;
        EXPECT_EQ(response.Text(), text);
        EXPECT_NE(Last().get_header_value("Accept-Encoding").find(coding), std::string::npos);
    }
}

TEST_F(HttpClientTest, BodiesAreLimitedAlsoAfterDecompression) {
    // 80 MiB of zeros packs into about 80 KB: over the default limit only once decoded.
    const std::string packed = Compress(std::string(80u << 20, '\0'), 31);
    server.Http().Get("/bomb", [&](const httplib::Request&, httplib::Response& reply) {
        reply.set_header("Content-Encoding", "gzip");
        reply.set_content(packed, "application/octet-stream");
    });
    server.Http().Get("/plain", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(std::string(3000, 'p'), "application/octet-stream");
    });
    server.Start();
    const HttpResponse bomb = Fetch(HttpRequest::Get(server.Url("/bomb")));
    EXPECT_EQ(bomb.outcome, HttpOutcome::ConnectionError);
    EXPECT_TRUE(bomb.body.empty());
    EXPECT_NE(bomb.error.find("larger than"), std::string::npos) << bomb.error;

    HttpRequest plain = HttpRequest::Get(server.Url("/plain"));
    plain.maxBodyBytes = 3000;
    EXPECT_EQ(Fetch(plain).Text(), std::string(3000, 'p'));
    plain.maxBodyBytes = 2999;  // refused on its announced length
    const HttpResponse refused = Fetch(plain);
    EXPECT_EQ(refused.outcome, HttpOutcome::ConnectionError);
    EXPECT_NE(refused.error.find("larger than 2999"), std::string::npos) << refused.error;
}

TEST_F(HttpClientTest, AServerThatNeverAnswersEndsAsATimeOut) {
    const HttpRequest defaults;
    EXPECT_GT(defaults.connectTimeout.count(), 0);
    EXPECT_GT(defaults.lowSpeedBytes, 0u);
    EXPECT_GT(defaults.lowSpeedTime.count(), 0);

    server.Http().Get("/silent", [](const httplib::Request&, httplib::Response& reply) {
        std::this_thread::sleep_for(3s);
        reply.set_content("too late", "text/plain");
    });
    server.Start();
    HttpRequest request = HttpRequest::Get(server.Url("/silent"));
    request.lowSpeedTime = 1s;
    const auto start = Clock::now();
    const HttpResponse silent = Fetch(request);
    EXPECT_EQ(silent.outcome, HttpOutcome::Timeout) << silent.error;
    EXPECT_LT(Clock::now() - start, 2800ms);
}

TEST(HttpClientLogTest, LoggedAddressesLeaveOutQueriesAndCredentials) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.test/app/list.txt?token=secret&x=1", "https://example.test/app/list.txt"},
        {"http://user:pass@127.0.0.1:8080/a/b#frag", "http://127.0.0.1:8080/a/b"},
        {"https://example.test", "https://example.test/"},
        {"not a url ?key=secret", "(an address that does not parse)"},
    };
    for (const auto& [url, logged] : cases) {
        EXPECT_EQ(HttpClient::LoggedUrl(url), logged) << url;
    }
}

TEST_F(HttpClientTest, DownloadProgressRunsOnTheMainThreadBeforeTheCompletion) {
    constexpr size_t kChunk = 32 * 1024;
    constexpr size_t kSize = 8 * kChunk;
    server.Http().Get("/big", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content_provider(kSize, "application/octet-stream",
                                   [](size_t offset, size_t, httplib::DataSink& sink) {
                                       const std::string chunk(kChunk, static_cast<char>(offset));
                                       std::this_thread::sleep_for(5ms);
                                       return sink.write(chunk.data(), chunk.size());
                                   });
    });
    server.Start();
    std::vector<HttpProgress> seen;
    bool completed = false;
    bool progressOnMain = true;
    HttpRequest request = HttpRequest::Get(server.Url("/big"));
    request.onProgress = [&](const HttpProgress& progress) {
        progressOnMain = progressOnMain && MainThread::IsMainThread() && !completed;
        seen.push_back(progress);
    };
    MainThread::Adopt();

    client.Send(request, [&](const HttpResponse& response) {
        EXPECT_EQ(response.body.size(), kSize);
        completed = true;
    });
    ASSERT_TRUE(DrainUntil([&] { return completed; }));

    EXPECT_TRUE(progressOnMain);
    ASSERT_GE(seen.size(), 2u);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].received, seen[i - 1].received);
    }
    EXPECT_EQ(seen.back().received, kSize);
    EXPECT_EQ(seen.back().total, kSize);
    EXPECT_FLOAT_EQ(seen.back().Fraction(), 1.0f);
}

TEST_F(HttpClientTest, CancelGivesOneCancelledCompletionAndStopsProgress) {
    constexpr size_t kChunk = 16 * 1024;
    server.Http().Get("/stream", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content_provider(20 * kChunk, "application/octet-stream",
                                   [](size_t, size_t, httplib::DataSink& sink) {
                                       std::this_thread::sleep_for(20ms);
                                       const std::string chunk(kChunk, 'x');
                                       return sink.write(chunk.data(), chunk.size());
                                   });
    });
    server.Http().Get("/quick", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("quick", "text/plain");
    });
    server.Start();
    std::vector<HttpOutcome> outcomes;
    auto record = [&](const HttpResponse& response) { outcomes.push_back(response.outcome); };

    // Cancelled from its own progress report, as a player leaving a download would.
    int reports = 0;
    HttpHandle stream;
    HttpRequest request = HttpRequest::Get(server.Url("/stream"));
    request.onProgress = [&](const HttpProgress& progress) {
        reports += progress.received > 0;
        if (progress.received > 0) {
            stream.Cancel();
        }
    };
    stream = client.Send(request, record);
    // Cancelled before the transfer thread even saw it.
    client.Send(HttpRequest::Get(server.Url("/stream")), record).Cancel();
    std::this_thread::sleep_for(150ms);  // several reports now wait in the queue together
    ASSERT_TRUE(DrainUntil([&] { return outcomes.size() == 2; }, 500ms));
    EXPECT_TRUE(stream.Done());

    HttpHandle quick = client.Send(HttpRequest::Get(server.Url("/quick")), record);
    ASSERT_TRUE(DrainUntil([&] { return quick.Done(); }));
    quick.Cancel();  // too late: changes nothing
    HttpHandle queued = client.Send(HttpRequest::Get(server.Url("/quick")), record);
    std::this_thread::sleep_for(100ms);  // its reply now waits in the queue
    queued.Cancel();
    DrainFor(300ms);

    EXPECT_EQ(reports, 1);
    EXPECT_EQ(outcomes, (std::vector<HttpOutcome>{HttpOutcome::Cancelled, HttpOutcome::Cancelled,
                                                  HttpOutcome::Success, HttpOutcome::Cancelled}));
}

TEST_F(HttpClientTest, ShutdownEndsTransfersWithoutCallingBack) {
    server.Http().Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
        std::this_thread::sleep_for(500ms);
        reply.set_content("late", "text/plain");
    });
    server.Http().Get("/quick", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("quick", "text/plain");
    });
    server.Start();
    int calls = 0;
    auto count = [&](const HttpResponse&) { ++calls; };
    client.Send(HttpRequest::Get(server.Url("/slow")), count);
    client.Send(HttpRequest::Get(server.Url("/quick")), count);
    std::this_thread::sleep_for(100ms);  // the quick reply now waits in the main queue

    const auto start = Clock::now();
    client.Shutdown();
    EXPECT_LT(Clock::now() - start, 400ms);
    EXPECT_FALSE(client.Send(HttpRequest::Get(server.Url("/quick")), count));
    DrainFor(700ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, TlsCertificatesAreVerified) {
    zvtest::TestHome home;
    const std::string cert = (home.Path() / "cert.pem").string();
    const std::string key = (home.Path() / "key.pem").string();
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=127.0.0.1 -keyout '" +
        key + "' -out '" + cert + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    zvtest::TestServer tls(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    tls.Http().Get("/", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("trusted?", "text/plain");
    });
    tls.Start();

    const HttpResponse response = Fetch(HttpRequest::Get(tls.Url("/", "https")));
    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError);
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.error.empty());
}

}  // namespace
}  // namespace engine
