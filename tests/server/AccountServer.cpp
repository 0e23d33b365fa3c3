/*
 * Runs the server process with its account service on a database and outbox in a temporary folder,
 * and sends it the requests a game client would. Requests end in an Answer, whose status stays 0
 * when no reply came, so a refused connection shows up as a value and not as an exception.
 * Register, Login and UploadSave build on the plain senders and add the secure value from the
 * settings. Mail written by the server is read straight from the outbox folder, which is how an
 * account is activated: register first, then follow the mailed link, then log in. Database and
 * outbox outlive the process, so a restart keeps the accounts.
 */
#include "tests/server/AccountServer.h"

#include "engine/net/MultipartForm.h"
#include "engine/store/Settings.h"
#include "src/language/AES.h"
#include "src/language/JSONNode.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zvtest {

// Relies on home being declared before database, since members are built in declaration order and
// the path needs the folder.
AccountServer::AccountServer(std::vector<std::string> extra)
    : database(home.Path() / "accounts.sqlite"), options(std::move(extra)) {
    // A server that refuses a large body closes while the client still writes it.
    std::signal(SIGPIPE, SIG_IGN);
    Restart();
}

// Passes the same database and outbox again, followed by the extra options from the constructor.
// The new process picks its own free port, so addresses handed out before a restart no longer lead
// to it; call PointGameHere again afterwards.
void AccountServer::Restart() {
    std::vector<std::string> arguments = {"--accounts-db", database.string(), "--outbox",
                                          (home.Path() / "outbox").string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // Ends the old process first. Assignment alone would start the new one while the old one still
    // had the database open.
    process.reset();
    process = std::make_unique<DataServerProcess>(arguments);
}

// Changes the environment of the whole test process, so the addresses stay set for later tests
// until UnsetGameAddresses.
void AccountServer::PointGameHere() const {
    process->PointGameHere();
    setenv("ZORVANE_SERVER_ACCOUNTBASEURL", (BaseUrl() + "account/").c_str(), 1);
}

void AccountServer::UnsetGameAddresses() {
    DataServerProcess::UnsetGameAddresses();
    unsetenv("ZORVANE_SERVER_ACCOUNTBASEURL");
}

std::string AccountServer::Secure() {
    return engine::Settings::Get("accounts.secureValue");
}

// Joins the encoded pairs in the order given, so {"email", "a@b"} and {"mac", "1"} become
// "email=a%40b&mac=1". Names and values are both encoded, which keeps an & or = inside a password
// from splitting the field.
Answer AccountServer::Post(const std::string& path, const Form& fields) const {
    httplib::Client client("127.0.0.1", process->Port());
    client.set_read_timeout(30);
    httplib::Params params;
    std::string body;
    for (const auto& [name, value] : fields) {
        body += (body.empty() ? "" : "&") + httplib::detail::encode_query_param(name) + "=" +
                httplib::detail::encode_query_param(value);
    }
    const auto result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    // A failed or timed-out request has no result to read; it becomes status 0 with empty text.
    return result ? Answer{result->status, result->body} : Answer{};
}

Answer AccountServer::Upload(const Form& fields) const {
    engine::MultipartForm form;
    for (const auto& [name, value] : fields) {
        form.AddText(name, value);
    }
    // The boundary is chosen once the fields are in the form, so add any new field before this
    // line.
    const std::vector<uint8_t> bytes = form.Encode(form.ChooseBoundary());
    httplib::Client client("127.0.0.1", process->Port());
    client.set_read_timeout(30);
    const auto result = client.Post("/account/upload", std::string(bytes.begin(), bytes.end()),
                                    "application/x-www-form-urlencoded");
    return result ? Answer{result->status, result->body} : Answer{};
}

Answer AccountServer::Get(const std::string& pathAndQuery) const {
    httplib::Client client("127.0.0.1", process->Port());
    const auto result = client.Get(pathAndQuery.c_str());
    return result ? Answer{result->status, result->body} : Answer{};
}

// Uses a raw socket because an HTTP client would send a body to match its length header. The read
// has no time limit, so this suits requests the server answers from the header alone. Status stays
// 0 if connecting fails or the reply is too short.
Answer AccountServer::AnnounceBody(const std::string& path, size_t bytes) const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(process->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Answer answer;
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string head = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                 "Content-Type: application/x-www-form-urlencoded\r\n" +
                                 "Content-Length: " + std::to_string(bytes) + "\r\n\r\n";
        send(socket, head.data(), head.size(), MSG_NOSIGNAL);
        char reply[512] = {};
        // "HTTP/1.1 " takes 9 characters and the code 3 more, so over 12 bytes means the whole
        // code has arrived. Reading one byte less than the buffer holds keeps a final zero for
        // atoi.
        if (recv(socket, reply, sizeof reply - 1, 0) > 12) {
            answer.status = std::atoi(reply + 9);  // "HTTP/1.1 413 ..."
        }
    }
    close(socket);
    return answer;
}

// The secure value travels as "secure" here, but as "secureid" in Login and UploadSave.
Answer AccountServer::Register(const std::string& email, const std::string& password) const {
    return Post("/account/register", {{"firstname", ""},
                                      {"lastname", ""},
                                      {"country", ""},
                                      {"age", ""},
                                      {"username", ""},
                                      {"email", email},
                                      {"password", password},
                                      {"mac", "1"},
                                      {"secure", Secure()},
                                      {"registerids", ""}});
}

Answer AccountServer::Login(const std::string& email, const std::string& password) const {
    return Post("/account/login",
                {{"email", email}, {"password", password}, {"secureid", Secure()}});
}

// The score field is independent of the score inside the payload, so a test can make the two
// disagree.
Answer AccountServer::UploadSave(const std::string& email, const std::string& token,
                                 const std::string& payload, int fieldScore) const {
    Form fields = {{"ip", "1"},
                   {"secureid", Secure()},
                   {"email", email},
                   {"totalscore", std::to_string(fieldScore)},
                   {"checkdata", "{\"Currency\":{\"coins\":5}},{\"periodStart\":\"0\"}"},
                   {"payload", payload}};
    // With an empty token the field is left out altogether, not sent empty.
    if (!token.empty()) {
        fields.emplace_back("token", token);
    }
    return Upload(fields);
}

// The replies to the first two steps are dropped, so a failure there surfaces as a wrong token
// from the login reply.
std::string AccountServer::ActiveAccount(const std::string& email, const std::string& password) {
    Register(email, password);
    Activate();
    return TokenOf(Login(email, password).text);
}

// Keeps the link from "/account/" on and sends it to the current port, whatever host the mail
// names. With no activation mail the search finds nothing and substr throws std::out_of_range.
Answer AccountServer::Activate() const {
    const std::string link = MailLine("activation", "Link");
    return Get(link.substr(link.find("/account/")));
}

// "1,42,abc" gives "abc". Without a comma, rfind returns npos, adding 1 wraps to 0, and the whole
// reply comes back.
std::string AccountServer::TokenOf(const std::string& reply) {
    return reply.substr(reply.rfind(',') + 1);
}

// The error code turns a missing outbox into an empty list instead of an exception. Directory
// order is unspecified, so the sort by file name is what puts the newest mail last for MailLine.
std::vector<std::filesystem::path> AccountServer::Mails(const std::string& kind) const {
    std::vector<std::filesystem::path> mails;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(home.Path() / "outbox", error)) {
        if (entry.path().filename().string().ends_with("-" + kind + ".txt")) {
            mails.push_back(entry.path());
        }
    }
    std::sort(mails.begin(), mails.end());
    return mails;
}

// Returns the rest of the first line that starts with the field name, a colon and a space, hence
// the + 2. Empty when there is no such mail or line.
std::string AccountServer::MailLine(const std::string& kind, const std::string& field) const {
    const auto mails = Mails(kind);
    if (mails.empty()) {
        return {};
    }
    std::ifstream in(mails.back());
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(field + ": ")) {
            return line.substr(field.size() + 2);
        }
    }
    return {};
}

// Fills in four values and leaves out the other keys of a full save. The JSON is turned into
// Base64 and then encrypted with the store password from the settings.
std::string AccountServer::Payload(int totalScore, const std::string& marker) {
    const auto root = zorvane::JSONNode::NewObject();
    root["data"]["int"]["totalScore"].SetInt(totalScore);
    root["data"]["int"]["level"].SetInt(3);
    root["data"]["string"]["favorites"].SetValue(marker);
    root["data"]["float"]["volume"].SetFloat(0.5f);
    return zorvane::AES::Encrypt(*root.SaveToBase64(), engine::Settings::Get("store.password"))
        .text;
}

}  // namespace zvtest
