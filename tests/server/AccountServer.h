#pragma once

#include "tests/server/DataServerProcess.h"
#include "tests/support/TestHome.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zvtest {

struct Answer {
    int status = 0;
    std::string text;
};

// zorvane-server with the account service on a fresh database in a fresh folder, and the
// requests the game sends to it.
class AccountServer {
  public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    explicit AccountServer(std::vector<std::string> options = {});

    // A URL-encoded form, as every account request but the upload is sent.
    Answer Post(const std::string& path, const Form& fields) const;
    // The upload as the game sends it: multipart under a URL-encoded content type.
    Answer Upload(const Form& fields) const;
    Answer Get(const std::string& pathAndQuery) const;
    // A POST that announces a body of this many bytes and sends none: the reply to the header.
    Answer AnnounceBody(const std::string& path, size_t bytes) const;
    std::string BaseUrl() const { return process->BaseUrl(); }
    // Starts the process again on the same database (after Kill).
    void Restart();
    void Kill() { process->Kill(); }
    // Points the game's data and account addresses here (environment overrides of the
    // settings) until UnsetGameAddresses.
    void PointGameHere() const;
    static void UnsetGameAddresses();

    // The game's requests with the secure value.
    Answer Register(const std::string& email, const std::string& password) const;
    Answer Login(const std::string& email, const std::string& password) const;
    Answer UploadSave(const std::string& email, const std::string& token,
                      const std::string& payload, int fieldScore = 0) const;
    // Registers, activates and logs in; the login reply's token.
    std::string ActiveAccount(const std::string& email, const std::string& password);
    // Follows the link of the newest activation mail.
    Answer Activate() const;
    // The session token at the end of a login or registration reply.
    static std::string TokenOf(const std::string& reply);

    // The mails written so far of a kind, oldest first, and a line of the newest.
    std::vector<std::filesystem::path> Mails(const std::string& kind) const;
    std::string MailLine(const std::string& kind, const std::string& field) const;

    const std::filesystem::path& Database() const { return database; }
    static std::string Secure();
    // A cloud payload as the game makes it, with this total score (and a marker text).
    static std::string Payload(int totalScore, const std::string& marker = "");

  private:
    TestHome home;
    std::filesystem::path database;
    std::vector<std::string> options;
    std::unique_ptr<DataServerProcess> process;
};

}  // namespace zvtest
