/*
 * Puts limits around the HTTP library's server at two levels. For a connection, a pool thread
 * takes a place for the client's address, then serves requests in turn through a GuardedStream,
 * which watches time and head size. For a request, Refusal checks method, path and announced
 * length against the routes before the body is read, and CappedBody counts the bytes that really
 * arrive. The logger runs deep inside the library, so it learns of a stream's refusal through the
 * thread-local `serving`.
 */
#include "tools/server/GuardedServer.h"

#include "engine/core/Log.h"

#include <sys/socket.h>
#include <unistd.h>

#include <charconv>

namespace zorvane::server {
namespace {

// The connection this pool thread serves, for the logger.
thread_local const GuardedStream* serving = nullptr;

// A missing length reads as "0", which lets the callers treat a request without a body like any
// other.
std::string LengthText(const httplib::Request& request) {
    return request.has_header("Content-Length") ? request.get_header_value("Content-Length") : "0";
}

bool HasBody(const httplib::Request& request) {
    return request.has_header("Transfer-Encoding") || LengthText(request) != "0";
}

// The announced length, or none when it does not read as one.
std::optional<size_t> ContentLength(const httplib::Request& request) {
    const std::string text = LengthText(request);
    size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // The whole text must be digits: "12a" stops early, "+5" and an empty value do not parse, and
    // a number too big for size_t gives a range error.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return length;
}

// Reads the body through the library's reader, up to the route's cap: into `body`, or for a
// multipart form into `files`, as the library's own handlers see them.
httplib::Server::HandlerWithContentReader CappedBody(size_t cap, httplib::Server::Handler handler) {
    return [cap, handler = std::move(handler)](const httplib::Request& request,
                                               httplib::Response& response,
                                               const httplib::ContentReader& reader) {
        // The request arrives const, so the body is gathered in a copy, and that copy is what the
        // handler sees.
        httplib::Request whole = request;
        size_t bytes = 0;
        bool tooLarge = false;
        httplib::MultipartFormDataItems parts;
        const auto take = [&](std::string& into, const char* data, size_t size) {
            // The count runs over all parts together: with a cap of 10, two parts of 6 bytes reach
            // 12 and stop the reading. Returning false is what tells the reader to stop.
            bytes += size;
            tooLarge = bytes > cap;
            if (!tooLarge) {
                into.append(data, size);
            }
            return !tooLarge;
        };
        // A multipart form is read only with a reader of parts; the plain reader gets none.
        const bool read = request.is_multipart_form_data()
                              ? reader(
                                    [&](const httplib::MultipartFormData& part) {
                                        parts.push_back(part);
                                        return true;
                                    },
                                    [&](const char* data, size_t size) {
                                        // The library announces a part before it delivers that
                                        // part's content, so `parts` is not empty here.
                                        return take(parts.back().content, data, size);
                                    })
                              : reader([&](const char* data, size_t size) {
                                    return take(whole.body, data, size);
                                });
        if (!read) {
            // Reading also fails on a broken or cut-off body, and `tooLarge` tells the two cases
            // apart.
            response.status = tooLarge ? 413 : 400;
            return;
        }
        for (httplib::MultipartFormData& part : parts) {
            // The pair builds its key first, so the name is copied before the part is moved away.
            whole.files.emplace(part.name, std::move(part));
        }
        handler(whole, response);
    };
}

}  // namespace

GuardedServer::GuardedServer(ServerLimits limits)
    : limits(limits), clients(limits.connectionsPerAddress) {
    new_task_queue = [threads = limits.threads] { return new httplib::ThreadPool(threads); };
    // Runs before the library looks for a handler. The body of a refused request stays unread on
    // the socket, and closing keeps those bytes from being taken for the next request.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::optional<int> refusal = Refusal(request);
        if (!refusal) {
            return HandlerResponse::Unhandled;
        }
        response.status = *refusal;
        response.set_header("Connection", "close");
        return HandlerResponse::Handled;
    });
    // A client that waits for "100 Continue" before its body hears the refusal instead.
    set_expect_100_continue_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            // 100 tells the library to go on and let the client send its body.
            response.status = Refusal(request).value_or(100);
            return response.status;
        });
}

int GuardedServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    // The library listens with a backlog of 5, so a burst of clients would wait for SYN
    // retries; listening again sets a longer one.
    if (bound > 0) {
        ::listen(svr_sock_, static_cast<int>(limits.listenBacklog));
    }
    return bound;
}

void GuardedServer::SetLogger(httplib::Logger logger) {
    set_logger([logger = std::move(logger)](const httplib::Request& request,
                                            const httplib::Response& response) {
        // Outside a connection thread `serving` is null and the request is logged as usual.
        if (!serving || serving->Refusal() == 0) {
            logger(request, response);
        }
    });
}

void GuardedServer::AddRoute(const std::string& method, const std::string& pattern,
                             RouteLimits routeLimits, Handler handler) {
    // The library's own route tables are not consulted by Refusal, so each route is also kept here
    // with its limit. Routes must be added before serving starts, as the list is read without a
    // lock.
    routes.push_back({method, std::regex(pattern), routeLimits});
    if (method == "GET") {
        Get(pattern, std::move(handler));
    } else if (method == "POST") {
        Post(pattern, CappedBody(routeLimits.maxBodyBytes, handler));
        Post(pattern, std::move(handler));
    }
}

std::optional<int> GuardedServer::Refusal(const httplib::Request& request) const {
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    const Route* route = nullptr;
    bool pathKnown = false;
    for (const Route& candidate : routes) {
        // The pattern must match the whole path. A POST to a path that just a GET route matches
        // gives 405, and one that no pattern matches gives 404.
        if (std::regex_match(request.path, candidate.pattern)) {
            pathKnown = true;
            if (candidate.method == method) {
                route = &candidate;
                break;
            }
        }
    }
    if (!route) {
        return pathKnown ? 405 : 404;
    }
    const std::optional<size_t> length = ContentLength(request);
    if (!length) {
        return 400;
    }
    const bool chunked = request.has_header("Transfer-Encoding");
    // A chunked body announces no length and reads as 0, so it passes here if the route takes a
    // body at all; CappedBody then stops it at the cap.
    if (*length > route->limits.maxBodyBytes || (chunked && route->limits.maxBodyBytes == 0)) {
        return 413;
    }
    return std::nullopt;
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    {
        GuardedStream stream(sock, limits);
        // Set for as long as the stream lives and cleared before it goes, since the pool thread
        // moves on to other connections and must not keep a dangling pointer.
        serving = &stream;
        Serve(stream);
        serving = nullptr;
    }
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return true;
}

// Up to the library's keep-alive count of requests, each under its own deadline.
void GuardedServer::Serve(GuardedStream& stream) {
    std::string address;
    int port = 0;
    stream.get_remote_ip_and_port(address, port);
    // The place is held until this function returns, by whichever path.
    const std::optional<ClientCounter::Ticket> ticket = clients.Admit(address);
    if (!ticket) {
        LOG_WARNING(zorvane - server, "{}: over {} connections; refused", address,
                    limits.connectionsPerAddress);
        stream.SendClosingReply(429);
        return;
    }
    const auto idle = std::chrono::seconds(keep_alive_timeout_sec_);
    for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        // The idle wait comes before BeginRequest, so a quiet keep-alive connection does not use
        // up the next request's time.
        if (!stream.WaitForRequest(idle)) {
            return;
        }
        stream.BeginRequest();
        bool closed = false;
        bool closeAfter = false;
        const bool served =
            process_request(stream, left == 1, closed, [&](httplib::Request& request) {
                // Called once the head is parsed. A request with a body ends the connection even
                // when it was served, so leftover body bytes cannot be read as a new request.
                closeAfter = HasBody(request) || Refusal(request).has_value();
            });
        // Checked before `served`: a refusal makes the library's reads and writes fail, and the
        // client would otherwise get no reply.
        if (stream.Refusal() != 0) {
            LOG_WARNING(zorvane - server, "{}: {}; refused with {}", address,
                        stream.Refusal() == 408 ? "request too slow" : "request head too large",
                        stream.Refusal());
            stream.SendClosingReply(stream.Refusal());
            return;
        }
        if (!served || closed || closeAfter) {
            return;
        }
    }
}

}  // namespace zorvane::server
