/*
 * Answers the account requests of the game and the pages opened from mails. A POST goes through
 * Serve, which limits the rate, parses the form and calls one handler; the handler checks the
 * fields, the shared secure value where its form has one, bans and the login or session before it
 * changes the store, and returns a Reply for Send. Session tokens and mailed codes reach the store
 * only as digests, while the plain text goes to the device or into a mail. The limiter is shared
 * by all handlers, so its key prefixes keep the different counts apart.
 */
#include "tools/server/AccountService.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "src/language/WhiteSpace.h"
#include "tools/server/AccountPages.h"
#include "tools/server/AccountText.h"
#include "tools/server/DataServer.h"
#include "tools/server/SecretToken.h"
#include "tools/server/SnapshotCheck.h"

#include <httplib.h>

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <ctime>
#include <stdexcept>

namespace zorvane::server {
namespace {

// Times are in seconds throughout, like the values of std::time they are added to.
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kSessionLife = 180 * kDay;
constexpr int kSessionsKept = 20;
constexpr int64_t kActivationLife = 7 * kDay;
constexpr int64_t kResetLife = kHour;
// Longer codes and tokens are turned down before they are hashed or looked up.
constexpr size_t kMaxCodeBytes = 128;

// A limit is a count and a window in seconds: {5, kDay} lets five events through in 86400 seconds.
// Take records an event and returns a wait only when the limit refuses it, so a result that is set
// means "stop"; Allows only asks.
constexpr RateLimiter::Limit kActivationMailGap{1, kMinute};
constexpr RateLimiter::Limit kActivationMailsPerDay{5, kDay};
constexpr RateLimiter::Limit kResetMailGap{1, 5 * kMinute};
constexpr RateLimiter::Limit kResetMailsPerDay{5, kDay};
constexpr RateLimiter::Limit kResetMailsPerAddress{10, kHour};
constexpr RateLimiter::Limit kWrongResetCodes{10, kHour};
constexpr RateLimiter::Limit kActivationChecks{60, kHour};

// Texts the game shows as they come: no comma (a reply is split on commas), never a leading
// digit (that would read as a code).
constexpr const char* kBadRequest = "Error: bad request";
// ResetFormPost and Delete cut the first seven characters, "Error: ", before they show a text on a
// page. A new text must keep that start, and one shorter than seven characters would make substr
// throw.
constexpr const char* kNotAccepted = "Error: request not accepted";
constexpr const char* kTryLater = "Error: please try again later";
constexpr const char* kWrongLogin = "Error: wrong e-mail or password";
constexpr const char* kLogInAgain = "Error: please log in again";
constexpr const char* kDeviceBanned = "Error: this device is banned";
constexpr const char* kAccountBanned = "Error: this account is banned";
constexpr const char* kNoAccount = "Error: no account uses this e-mail";
constexpr const char* kInvalidEmail = "Error: please enter a valid e-mail address";
constexpr const char* kAccountExists = "Error: an account with this e-mail already exists";
constexpr const char* kTooManyAccounts = "Error: too many new accounts from this device today";
constexpr const char* kMailTooSoon = "Error: an activation e-mail was sent less than a minute ago";
constexpr const char* kUnreadableSave = "Error: the save could not be read";
constexpr const char* kSaveTooLarge = "Error: the save is too large";
constexpr const char* kInvalidCode = "Error: this reset code is not valid (it may have expired)";
constexpr const char* kCommas = "Error: names may not contain commas";
constexpr const char* kWrongAge = "Error: wrong age";
constexpr const char* kEmailFixed = "Error: the e-mail address cannot be changed here";

using Names = std::initializer_list<std::string_view>;

// The spans point into the initializer lists, which live until the caller's full expression ends,
// so they may be used during this call but not kept. An empty result means the form does not fit,
// and the handlers answer it with 400.
std::optional<FormBody::Fields> Take(const FormBody& form, Names required, Names optional = {}) {
    return form.Take(std::span(required.begin(), required.size()),
                     std::span(optional.begin(), optional.size()));
}

// Accepts a whole text of digits from 0 to max. "12x" fails because parsing stops before the end,
// "-0" because of its sign, and a number too large for 64 bits because from_chars reports an
// error; "007" gives 7.
std::optional<int64_t> Decimal(std::string_view text, int64_t max) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        text.front() == '-' || value > max) {
        return std::nullopt;
    }
    return value;
}

// Compares without stopping at the first difference.
bool SameText(std::string_view given, std::string_view expected) {
    // The length has to count by itself: with "ab" expected, "abab" matches at each wrapped
    // position, and only this starting 1 makes it differ.
    unsigned char difference = given.size() == expected.size() ? 0 : 1;
    for (size_t i = 0; i < given.size() && !expected.empty(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ expected[i % expected.size()]);
    }
    // An empty expected value matches nothing, not even an empty given one. The loop's condition
    // also keeps the remainder from dividing by zero.
    return difference == 0 && !expected.empty();
}

// For fields the form may lack: a missing one reads as empty, where at() would throw.
std::string Field(const FormBody::Fields& fields, std::string_view name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

// `except` names the fields that may be longer. Upload checks the sizes of its two itself, and
// Register does not read the one it names.
bool AnyTooLong(const FormBody::Fields& fields, Names except = {}) {
    for (const auto& [name, value] : fields) {
        if (value.size() > AccountService::maxFieldBytes &&
            std::find(except.begin(), except.end(), name) == except.end()) {
            return true;
        }
    }
    return false;
}

// The game splits this on commas, so the number and order of the eight parts are fixed and an
// empty name still keeps its place. ProfileFrom refuses names that would add a comma. Login
// appends the session token as a ninth part.
std::string ProfileReply(const Account& account) {
    const AccountProfile& p = account.profile;
    return fmt::format("1,{},{},{},{},{},{},{}", account.id, p.firstname, p.lastname, p.country,
                       p.username, p.age, account.email);
}

}  // namespace

AccountService::AccountService(AccountSettings settings, std::unique_ptr<AccountStore> store,
                               std::filesystem::path outboxFolder)
    : settings(std::move(settings)), store(std::move(store)), outbox(std::move(outboxFolder)) {}

AccountService::~AccountService() = default;

// The routes keep `this`, so the service must live as long as the server can call them. Uploads
// get a larger body limit because they carry a save. The two GET pages read their code from the
// query and do not go through Serve, which expects a form body.
void AccountService::AddRoutes(DataServer& server) {
    AddPost(server, "/account/banned", &AccountService::BanCheck, maxFormBytes);
    AddPost(server, "/account/login", &AccountService::Login, maxFormBytes);
    AddPost(server, "/account/activation", &AccountService::Activation, maxFormBytes);
    AddPost(server, "/account/resend", &AccountService::Resend, maxFormBytes);
    AddPost(server, "/account/upload", &AccountService::Upload, maxUploadBytes);
    AddPost(server, "/account/register", &AccountService::Register, maxFormBytes);
    AddPost(server, "/account/forgot", &AccountService::Forgot, maxFormBytes);
    AddPost(server, "/account/reset", &AccountService::Reset, maxFormBytes);
    AddPost(server, "/account/update", &AccountService::Update, maxFormBytes);
    AddPost(server, "/account/refresh", &AccountService::Refresh, maxFormBytes);
    AddPost(server, "/account/logout", &AccountService::Logout, maxFormBytes);
    AddPost(server, "/account/delete", &AccountService::Delete, maxFormBytes);
    AddPost(server, "/account/reset-form", &AccountService::ResetFormPost, maxFormBytes);
    server.AddRoute("GET", "/account/activate", {},
                    [this](const httplib::Request& request, httplib::Response& response) {
                        Send(response,
                             ActivatePage(request.get_param_value("code"), std::time(nullptr)));
                    });
    server.AddRoute("GET", "/account/reset-form", {},
                    [this](const httplib::Request& request, httplib::Response& response) {
                        Send(response, ResetFormPage(request.get_param_value("code")));
                    });
}

void AccountService::AddPost(DataServer& server, const std::string& path, Handler handler,
                             size_t maxBytes) {
    server.AddRoute("POST", path, {maxBytes},
                    [this, handler](const httplib::Request& request, httplib::Response& response) {
                        Serve(request, response, handler);
                    });
}

// Reads the clock once, so that all limits and expiry times of a request agree. The rate limit
// comes before parsing, so a refused request costs little.
void AccountService::Serve(const httplib::Request& request, httplib::Response& response,
                           Handler handler) {
    const int64_t now = std::time(nullptr);
    // A setting of 0 turns this limit off.
    if (settings.requestsPerMinute > 0 &&
        limiter.Take("request:" + request.remote_addr, {settings.requestsPerMinute, kMinute},
                     now)) {
        return Send(response, {429, kTryLater});
    }
    const std::optional<FormBody> form = FormBody::Parse(request.body);
    if (!form) {
        return Send(response, {400, kBadRequest});
    }
    // A store that throws ends up here: the details go to the log, and the client sees only a
    // general text with status 500.
    try {
        Send(response, (this->*handler)({*form, request.remote_addr, now}));
    } catch (const std::exception& error) {
        engine::Log::Write(engine::Log::Level::Error, "zorvane-server",
                           fmt::format("account store: {}", error.what()));
        Send(response, {500, kTryLater});
    }
}

void AccountService::Send(httplib::Response& response, const Reply& reply) const {
    response.status = reply.status;
    response.set_content(reply.text,
                         reply.html ? "text/html; charset=utf-8" : "text/plain; charset=utf-8");
}

// The Refused functions share one convention: a reply means stop and send it, and no value means
// go on. Here a missing field reads as empty and is refused like a wrong one.
std::optional<AccountService::Reply> AccountService::RefusedSecure(const FormBody::Fields& fields,
                                                                   const char* name) const {
    if (!SameText(Field(fields, name), settings.secureValue)) {
        return Reply{403, kNotAccepted};
    }
    return std::nullopt;
}

// The address is checked before the account, so a banned device gets the device text even when its
// account is banned too. Pass null as long as no account is known.
std::optional<AccountService::Reply> AccountService::RefusedBan(const std::string& address,
                                                                const Account* account) {
    if (store->StateOf(address) == DeviceState::Banned) {
        return Reply{200, kDeviceBanned};
    }
    if (account && account->banned) {
        return Reply{200, kAccountBanned};
    }
    return std::nullopt;
}

// Counts code points and not bytes: with a minimum of 8, eight letters "é" pass and four do not,
// though those four take eight bytes in UTF-8. Callers check this before they spend time on
// hashing.
std::optional<AccountService::Reply> AccountService::RefusedPassword(
    const std::string& password) const {
    if (engine::Utf::CodePoints(password).size() < static_cast<size_t>(settings.minPassword)) {
        return Reply{200, fmt::format("Error: the password must have at least {} characters",
                                      settings.minPassword)};
    }
    return std::nullopt;
}

// Finds the account behind the form's token. isNamed must confirm that it is the account the
// request speaks of, so a valid token cannot be used with another account's id or e-mail. A
// missing, unknown or mismatched token gets the same text, and bans are looked at only after that.
std::variant<Account, AccountService::Reply> AccountService::SignedIn(
    const FormBody::Fields& fields, const Request& request,
    const std::function<bool(const Account&)>& isNamed) {
    const std::string token = Field(fields, "token");
    // The lookup also passes the end the session would have if its life were counted from now, 180
    // days ahead.
    const auto accountId = token.empty() || token.size() > kMaxCodeBytes
                               ? std::nullopt
                               : store->SessionAccount(SecretToken::Digest(token), request.now,
                                                       request.now + kSessionLife);
    const auto account = accountId ? store->FindById(*accountId) : std::nullopt;
    if (!account || !isNamed(*account)) {
        return Reply{200, kLogInAgain};
    }
    if (auto refused = RefusedBan(request.address, &*account)) {
        return *refused;
    }
    return *account;
}

// The returned token is the only plain copy, as the store gets its digest. It has to reach the
// device, because it cannot be read back later.
std::string AccountService::NewSession(int64_t accountId, int64_t now) {
    std::string token = SecretToken::New();
    store->AddSession(accountId, {SecretToken::Digest(token), now + kSessionLife}, now,
                      kSessionsKept);
    return token;
}

// Returns false when a limit held the mail back. The day's count is only asked about in the
// condition and is recorded after both limits have passed, so impatient repeats within the minute
// do not use up the five mails of the day.
bool AccountService::MailActivation(const Account& account, int64_t now, bool throttled) {
    const std::string subject = fmt::format("mail-activation:{}", account.id);
    if (throttled && (!limiter.Allows(subject, kActivationMailsPerDay, now) ||
                      limiter.Take(subject + ":gap", kActivationMailGap, now))) {
        return false;
    }
    limiter.Take(subject, kActivationMailsPerDay, now);
    const std::string code = SecretToken::New();
    // The code is stored before the mail goes out, so the link works as soon as it can be read.
    // The link is joined without a slash, so publicUrl must end in one.
    store->AddCode(account.id, CodeKind::Activate,
                   {SecretToken::Digest(code), now + kActivationLife}, now);
    outbox.Send({"activation", account.email, "Activate your Zorvane account",
                 settings.publicUrl + "account/activate?code=" + code, "",
                 "Open the link above to activate your account. Then you can log in on other "
                 "devices and find your progress there.\nIf you did not register, ignore this "
                 "mail."});
    return true;
}

// Reports nothing to the caller, which lets Forgot give one answer in all cases. The gap is the
// only limit taken inside the condition, and it stands last, so it is not used up when a daily or
// address limit refuses the mail.
void AccountService::MailReset(const Account& account, const std::string& address, int64_t now) {
    const std::string subject = fmt::format("mail-reset:{}", account.id);
    if (!limiter.Allows(subject, kResetMailsPerDay, now) ||
        !limiter.Allows("mail-reset-from:" + address, kResetMailsPerAddress, now) ||
        limiter.Take(subject + ":gap", kResetMailGap, now)) {
        return;
    }
    limiter.Take(subject, kResetMailsPerDay, now);
    limiter.Take("mail-reset-from:" + address, kResetMailsPerAddress, now);
    const std::string code = SecretToken::New();
    store->AddCode(account.id, CodeKind::Reset, {SecretToken::Digest(code), now + kResetLife}, now);
    // Carries the code twice: in the link for the web form, and by itself. The "within an hour" in
    // the text has to be changed together with kResetLife.
    outbox.Send({"reset", account.email, "Reset your Zorvane password",
                 settings.publicUrl + "account/reset-form?code=" + code, code,
                 "Open the link above within an hour to choose a new password. Your other "
                 "devices will then ask you to log in again.\nIf you did not ask for this, "
                 "ignore this mail: your password stays as it is."});
}

// Returns the account for a right password, or the reply to send. Each attempt is counted before
// the password is checked and taken back on success, so that only failures remain. It does not
// look at bans or activation; Login does that afterwards.
std::variant<Account, AccountService::Reply> AccountService::CheckLogin(
    const std::string& emailField, const std::string& passwordField, const std::string& address,
    int64_t now) {
    const std::string email = AccountText::Email(emailField);
    const std::string password = AccountText::Password(passwordField);
    // Overlong input is answered like a wrong login and is neither counted nor hashed.
    if (email.size() > AccountText::maxEmailBytes ||
        password.size() > AccountText::maxPasswordBytes) {
        return Reply{200, kWrongLogin};
    }
    const std::string key = AccountText::EmailKey(email);
    const RateLimiter::Limit window{5, settings.loginWindowSeconds};
    const RateLimiter::Limit addressWindow{20, settings.loginWindowSeconds};
    // Five attempts per e-mail and twenty per address are let through in a window. When the
    // e-mail's limit refuses, the attempt is not counted for the address.
    const auto accountWait = limiter.Take("login:" + key, window, now);
    const auto addressWait =
        accountWait ? std::nullopt : limiter.Take("login-from:" + address, addressWindow, now);
    if (accountWait || addressWait) {
        // Rounds the seconds up to minutes: 60 gives (60 + 59) / 60 = 1, 61 gives 2, and 0 is
        // lifted to 1.
        const int64_t wait = std::max(accountWait.value_or(0), addressWait.value_or(0));
        return Reply{200, fmt::format("Error: too many attempts. Please try again in {} minutes.",
                                      std::max<int64_t>(1, (wait + kMinute - 1) / kMinute))};
    }
    const std::optional<Account> account = store->FindByEmail(key);
    // Verify runs for an unknown e-mail as well, with an empty hash, and the reply is the same as
    // for a wrong password. The lines below use `account` without a check, so Verify must return
    // false for an empty hash.
    if (!hasher.Verify(account ? account->passwordHash : std::string(), password)) {
        return Reply{200, kWrongLogin};
    }
    limiter.ForgetLatest("login:" + key);
    limiter.ForgetLatest("login-from:" + address);
    // The plain password is at hand only during a login, so this is the moment to renew an old
    // hash. If hashing fails, the old hash stays and the login still succeeds.
    if (PasswordHash::NeedsRehash(account->passwordHash)) {
        if (const auto rehashed = hasher.Hash(password)) {
            store->SetPasswordHash(account->id, *rehashed);
        }
    }
    return *account;
}

// Answers "2" for a banned address, "1" for one that has an account and "3" for neither. The form
// may carry "ip", but the address used is that of the connection.
AccountService::Reply AccountService::BanCheck(const Request& request) {
    const auto fields = Take(request.form, {"secureid"}, {"ip"});
    if (!fields) {
        return {400, kBadRequest};
    }
    if (auto refused = RefusedSecure(*fields, "secureid")) {
        return *refused;
    }
    switch (store->StateOf(request.address)) {
        case DeviceState::Banned:
            return {200, "2"};
        case DeviceState::HasAccount:
            return {200, "1"};
        case DeviceState::None:
            break;
    }
    return {200, "3"};
}

// A device ban is reported before the password is looked at, an account ban only after it proved
// right. An account that is not yet activated gets "2" and no session.
AccountService::Reply AccountService::Login(const Request& request) {
    const auto fields = Take(request.form, {"email", "password", "secureid"});
    if (!fields) {
        return {400, kBadRequest};
    }
    if (auto refused = RefusedSecure(*fields, "secureid")) {
        return *refused;
    }
    if (auto refused = RefusedBan(request.address, nullptr)) {
        return *refused;
    }
    auto checked =
        CheckLogin(fields->at("email"), fields->at("password"), request.address, request.now);
    if (auto* refusal = std::get_if<Reply>(&checked)) {
        return *refusal;
    }
    const Account& account = std::get<Account>(checked);
    if (account.banned) {
        return {200, kAccountBanned};
    }
    if (!account.activated) {
        // The result is ignored: the reply stays "2" when the limits hold back another mail.
        MailActivation(account, request.now, true);
        return {200, "2"};
    }
    return {200, ProfileReply(account) + "," + NewSession(account.id, request.now)};
}

// Lets the game ask whether an account is activated: "1" for yes, "2" for not yet. No password is
// needed, so the checks are limited to sixty an hour from one address, counted before the lookup.
AccountService::Reply AccountService::Activation(const Request& request) {
    const auto fields = Take(request.form, {"email", "secureid"});
    if (!fields) {
        return {400, kBadRequest};
    }
    if (auto refused = RefusedSecure(*fields, "secureid")) {
        return *refused;
    }
    if (limiter.Take("activation-check:" + request.address, kActivationChecks, request.now)) {
        return {200, kTryLater};
    }
    const auto account =
        store->FindByEmail(AccountText::EmailKey(AccountText::Email(fields->at("email"))));
    if (auto refused = RefusedBan(request.address, account ? &*account : nullptr)) {
        return *refused;
    }
    if (!account) {
        return {200, kNoAccount};
    }
    return {200, account->activated ? "1" : "2"};
}

// Answers "1" when there is nothing left to activate and "2" when a new mail was sent.
AccountService::Reply AccountService::Resend(const Request& request) {
    const auto fields = Take(request.form, {"email", "secureid"});
    if (!fields) {
        return {400, kBadRequest};
    }
    if (auto refused = RefusedSecure(*fields, "secureid")) {
        return *refused;
    }
    const auto account =
        store->FindByEmail(AccountText::EmailKey(AccountText::Email(fields->at("email"))));
    if (auto refused = RefusedBan(request.address, account ? &*account : nullptr)) {
        return *refused;
    }
    if (!account) {
        return {200, kNoAccount};
    }
    if (account->activated) {
        return {200, "1"};
    }
    return {200, MailActivation(*account, request.now, true) ? "2" : kMailTooSoon};
}

// Takes a save from a signed-in device and answers "1", or "2" with the save the store kept. The
// checks run from the form to the session, the upload rate, the sizes and the save's readability,
// so the store sees only a payload whose score could be read.
AccountService::Reply AccountService::Upload(const Request& request) {
    const auto fields = Take(
        request.form, {"ip", "secureid", "email", "totalscore", "checkdata", "payload"}, {"token"});
    // The field "totalscore" only has to be a number; the score that counts is read from the
    // payload below.
    if (!fields || AnyTooLong(*fields, {"checkdata", "payload"}) ||
        !Decimal(fields->at("totalscore"), INT32_MAX)) {
        return {400, kBadRequest};
    }
    if (auto refused = RefusedSecure(*fields, "secureid")) {
        return *refused;
    }
    const std::string emailKey = AccountText::EmailKey(AccountText::Email(fields->at("email")));
    const auto signedIn = SignedIn(*fields, request, [&](const Account& account) {
        return AccountText::EmailKey(account.email) == emailKey;
    });
    if (const auto* refusal = std::get_if<Reply>(&signedIn)) {
        return *refusal;
    }
    // Points into `signedIn`, which must therefore stay unchanged until the end.
    const Account* account = &std::get<Account>(signedIn);
    // Counts by account, so several devices on one account share the limit and changing the
    // address does not reset it.
    if (limiter.Take(fmt::format("upload:{}", account->id), {settings.uploadsPerMinute, kMinute},
                     request.now)) {
        return {429, kTryLater};
    }
    const std::string& payload = fields->at("payload");
    if (payload.size() > maxPayloadBytes || fields->at("checkdata").size() > maxCheckdataBytes) {
        return {200, kSaveTooLarge};
    }
    const auto score = SnapshotCheck::TotalScore(payload, settings.storePassword);
    if (!score) {
        return {200, kUnreadableSave};
    }
    // A total below zero counts as zero, so such a device never reloads an older save.
    const auto kept = store->Upload(
        account->id, {std::max<int64_t>(0, *score), payload, fields->at("checkdata")}, request.now);
    // No result means there is no other save to hand back. Otherwise the reply carries the kept
    // score and payload, and the payload stands last.
    if (!kept) {
        return {200, "1"};
    }
    return {200, fmt::format("2,{},{},{}", account->id, kept->score, kept->payload)};
}

// Creates an account together with its first session, so the device is signed in before the mail
// is answered. The cheap checks of form, bans, e-mail and password come first; hashing waits until
// the daily limit and the e-mail have been checked too.
AccountService::Reply AccountService::Register(const Request& request) {
    const auto fields = Take(
        request.form, {"email", "password", "secure"},
        {"firstname", "lastname", "country", "age", "username", "mac", "activate", "registerids"});
    if (!fields || AnyTooLong(*fields, {"registerids"})) {
        return {400, kBadRequest};
    }
    if (auto refused = RefusedSecure(*fields, "secure")) {
        return *refused;
    }
    if (auto refused = RefusedBan(request.address, nullptr)) {
        return *refused;
    }
    const std::string email = AccountText::Email(fields->at("email"));
    if (!AccountText::IsValidEmail(email)) {
        return {200, kInvalidEmail};
    }
    const std::string password = AccountText::Password(fields->at("password"));
    if (auto refused = RefusedPassword(password)) {
        return *refused;
    }
    Reply refusal;
    if (!ProfileFrom(*fields, {}, refusal)) {
        return refusal;
    }
    const std::string subject = "register-from:" + request.address;
    // Only asks. The count is taken after Create succeeds, so a refused e-mail or a failed hash
    // does not use up one of the day's registrations.
    if (!limiter.Allows(subject, RateLimiter::Limit{settings.registrationsPerDay, kDay},
                        request.now)) {
        return {200, kTooManyAccounts};
    }
    const std::string key = AccountText::EmailKey(email);
    // Saves the hashing when the e-mail is already taken. Another request may still register it
    // before Create runs, so an empty id below gets the same answer.
    if (store->FindByEmail(key)) {
        return {200, kAccountExists};
    }
    const auto hash = hasher.Hash(password);
    if (!hash) {
        return {503, kTryLater};
    }
    // Two separate secrets: the activation code goes only into the mail, the session token only
    // into the reply. The store gets the digests of both.
    const std::string activation = SecretToken::New();
    const std::string token = SecretToken::New();
    const auto id =
        store->Create({email, key, *hash, request.address},
                      {SecretToken::Digest(activation), request.now + kActivationLife},
                      {SecretToken::Digest(token), request.now + kSessionLife}, request.now);
    if (!id) {
        return {200, kAccountExists};
    }
    limiter.Take(subject, RateLimiter::Limit{settings.registrationsPerDay, kDay}, request.now);
    // Counts the welcome mail under the keys MailActivation uses, so a resend within the first
    // minute is refused and four more mails fit into the day.
    limiter.Take(fmt::format("mail-activation:{}:gap", *id), kActivationMailGap, request.now);
    limiter.Take(fmt::format("mail-activation:{}", *id), kActivationMailsPerDay, request.now);
    outbox.Send({"activation", email, "Activate your Zorvane account",
                 settings.publicUrl + "account/activate?code=" + activation, "",
                 "Welcome to Zorvane! Open the link above to activate your account. Then you can "
                 "log in on other devices and find your progress there.\nIf you did not "
                 "register, ignore this mail."});
    return {200, fmt::format("1,{},{}", *id, token)};
}

// Answers "1" for each valid e-mail, whether or not it has an account, is banned or has reached a
// mail limit. The reply therefore does not tell which e-mails are registered.
AccountService::Reply AccountService::Forgot(const Request& request) {
    const auto fields = Take(request.form, {"email", "secure"});
    if (!fields || AnyTooLong(*fields)) {
        return {400, kBadRequest};
    }
    if (auto refused = RefusedSecure(*fields, "secure")) {
        return *refused;
    }
    const std::string email = AccountText::Email(fields->at("email"));
    if (!AccountText::IsValidEmail(email)) {
        return {200, kInvalidEmail};
    }
    const auto account = store->FindByEmail(AccountText::EmailKey(email));
    if (account && !account->banned && store->StateOf(request.address) != DeviceState::Banned) {
        MailReset(*account, request.address, request.now);
    }
    return {200, "1"};
}

// The game's way in: it requires the secure value and then shares the rest with the web form. The
// field stays in the form, so ResetFormPost answers in plain text.
AccountService::Reply AccountService::Reset(const Request& request) {
    const auto fields = Take(request.form, {"code", "password", "secure"});
    if (!fields) {
        return {400, kBadRequest};
    }
    if (auto refused = RefusedSecure(*fields, "secure")) {
        return *refused;
    }
    return ResetFormPost(request);
}

// Sets a new password with a mailed code, for the game and for the web form. A form without
// "secure" comes from the page and gets a page back. Neither way needs a session, as the code
// itself stands for the account.
AccountService::Reply AccountService::ResetFormPost(const Request& request) {
    const auto fields = Take(request.form, {"code", "password"}, {"secure"});
    if (!fields || fields->at("code").size() > kMaxCodeBytes || AnyTooLong(*fields)) {
        return {400, kBadRequest};
    }
    const bool page = !fields->contains("secure");
    // Turns a plain reply into a page when one is wanted. "1" becomes the success message; other
    // texts lose their "Error: " and appear above the form, which keeps the code so that the user
    // can try again.
    auto answer = [&](Reply reply) {
        if (page) {
            reply = reply.text == "1"
                        ? Reply{200,
                                AccountPages::Message("Password changed",
                                                      "Your new password is set. Log in "
                                                      "with it in the game."),
                                true}
                        : Reply{reply.status,
                                AccountPages::ResetForm(fields->at("code"), reply.text.substr(7),
                                                        settings.minPassword),
                                true};
        }
        return reply;
    };
    const std::string subject = "reset-code-from:" + request.address;
    // Asks without counting. Only a code the store refuses is counted below, so a password that is
    // too short does not bring the address nearer to its ten wrong codes an hour.
    if (!limiter.Allows(subject, kWrongResetCodes, request.now)) {
        return answer({200, kInvalidCode});
    }
    const std::string password = AccountText::Password(fields->at("password"));
    if (auto refused = RefusedPassword(password)) {
        return answer(*refused);
    }
    const auto hash = hasher.Hash(password);
    if (!hash) {
        return {503, kTryLater};
    }
    // The password was checked and hashed before this call, so a mistake there does not use up the
    // code.
    if (!store->Reset(SecretToken::Digest(fields->at("code")), *hash, request.now)) {
        limiter.Take(subject, kWrongResetCodes, request.now);
        return answer({200, kInvalidCode});
    }
    return answer({200, "1"});
}

// Works on a copy of `current`: a field that is missing from the form keeps its value, while one
// sent empty is still checked and taken. At the first bad field it fills `refusal` and returns
// nothing, so no half-changed profile gets out.
std::optional<AccountProfile> AccountService::ProfileFrom(const FormBody::Fields& fields,
                                                          const AccountProfile& current,
                                                          Reply& refusal) const {
    AccountProfile profile = current;
    for (auto [name, target] :
         std::array<std::pair<const char*, std::string*>, 4>{{{"firstname", &profile.firstname},
                                                              {"lastname", &profile.lastname},
                                                              {"country", &profile.country},
                                                              {"username", &profile.username}}}) {
        if (const auto found = fields.find(name); found != fields.end()) {
            if (!AccountText::IsProfileText(found->second)) {
                refusal = {200, kCommas};
                return std::nullopt;
            }
            *target = found->second;
        }
    }
    // Spaces around the number are dropped before it is read.
    if (const auto found = fields.find("age"); found != fields.end()) {
        const auto age = AccountText::Age(WhiteSpace::Trim(found->second));
        if (!age) {
            refusal = {200, kWrongAge};
            return std::nullopt;
        }
        profile.age = *age;
    }
    return profile;
}

// The common start of Update and Refresh. `required` must name "id" and "secure", since at("id")
// throws without it. "token" may be listed as optional, but a request without one is told to log
// in again and not that the form is bad.
std::variant<AccountService::SignedRequest, AccountService::Reply> AccountService::ProfileRequest(
    const Request& request, std::initializer_list<std::string_view> required,
    std::initializer_list<std::string_view> optional) {
    auto fields = Take(request.form, required, optional);
    if (!fields || AnyTooLong(*fields)) {
        return Reply{400, kBadRequest};
    }
    if (auto refused = RefusedSecure(*fields, "secure")) {
        return *refused;
    }
    auto signedIn = SignedIn(*fields, request, [&](const Account& account) {
        // An id that is no number gives an empty optional, which equals no account id, so it too
        // ends in "please log in again".
        return Decimal(fields->at("id"), INT64_MAX) == account.id;
    });
    if (auto* refusal = std::get_if<Reply>(&signedIn)) {
        return *refusal;
    }
    // The fields travel with the account because the caller still reads them; both are moved, so
    // the local ones must not be used after this.
    return SignedRequest{std::move(*fields), std::move(std::get<Account>(signedIn))};
}

// Changes the profile and, if one is given, the password of a signed-in account. All checks come
// before the single store call, so a refused request changes nothing.
AccountService::Reply AccountService::Update(const Request& request) {
    auto signedIn = ProfileRequest(request, {"id", "secure", "newpassword", "changePassword"},
                                   {"firstname", "lastname", "country", "age", "email", "token"});
    if (auto* refusal = std::get_if<Reply>(&signedIn)) {
        return *refusal;
    }
    const auto& [fields, account] = std::get<SignedRequest>(signedIn);
    const std::string email = AccountText::Email(Field(fields, "email"));
    // The game may send the e-mail along as long as its key equals that of the account; an empty
    // one is passed over.
    if (!email.empty() && AccountText::EmailKey(email) != AccountText::EmailKey(account.email)) {
        return {200, kEmailFixed};
    }
    Reply refusal;
    const auto profile = ProfileFrom(fields, account.profile, refusal);
    if (!profile) {
        return refusal;
    }
    // An empty field keeps the password: the information change always sends it.
    const std::string password = AccountText::Password(fields.at("newpassword"));
    // Stays empty when no new password was sent, and UpdateProfile gets it in that state. The new
    // password is what decides here; "changePassword" must be present but is not read.
    std::optional<std::string> hash;
    if (!password.empty()) {
        if (auto refused = RefusedPassword(password)) {
            return *refused;
        }
        hash = hasher.Hash(password);
        if (!hash) {
            return {503, kTryLater};
        }
    }
    // The digest tells the store which session made the change. at("token") cannot throw here,
    // because SignedIn has already refused a request without a token.
    store->UpdateProfile(account.id, *profile, hash, SecretToken::Digest(fields.at("token")));
    return {200, "1"};
}

// Sends the stored profile in the form Login uses, but without a token, since the device goes on
// using its own.
AccountService::Reply AccountService::Refresh(const Request& request) {
    auto signedIn = ProfileRequest(request, {"id", "secure"}, {"token"});
    if (auto* refusal = std::get_if<Reply>(&signedIn)) {
        return *refusal;
    }
    return {200, ProfileReply(std::get<SignedRequest>(signedIn).account)};
}

// Needs only the token. The answer is "1" for an unknown token as well, so logging out twice does
// no harm.
AccountService::Reply AccountService::Logout(const Request& request) {
    const auto fields = Take(request.form, {"token"});
    if (!fields || AnyTooLong(*fields)) {
        return {400, kBadRequest};
    }
    store->EndSession(SecretToken::Digest(fields->at("token")));
    return {200, "1"};
}

// Asks for the e-mail and password instead of a session, and its attempts count towards the same
// login limits. After the form check it answers with pages and not with texts for the game.
AccountService::Reply AccountService::Delete(const Request& request) {
    const auto fields = Take(request.form, {"email", "password"});
    if (!fields || AnyTooLong(*fields)) {
        return {400, kBadRequest};
    }
    auto checked =
        CheckLogin(fields->at("email"), fields->at("password"), request.address, request.now);
    if (auto* refusal = std::get_if<Reply>(&checked)) {
        // Drops the "Error: " that each refusal of CheckLogin starts with, as the title already
        // says that it failed.
        return {refusal->status,
                AccountPages::Message("Account not deleted", refusal->text.substr(7)), true};
    }
    store->Delete(std::get<Account>(checked).id);
    return {200,
            AccountPages::Message("Account deleted",
                                  "Your account, its saved progress and its sessions are gone. "
                                  "The progress on your devices stays there."),
            true};
}

// An overlong code counts as invalid without being looked up. A link opened a second time gets its
// own friendly page, so a repeated click does not look like a failure.
AccountService::Reply AccountService::ActivatePage(const std::string& code, int64_t now) {
    switch (code.size() > kMaxCodeBytes ? CodeUse::Invalid
                                        : store->Activate(SecretToken::Digest(code), now)) {
        case CodeUse::Done:
            return {200,
                    AccountPages::Message("Account activated",
                                          "Your account is activated. Now you can log in on "
                                          "your other devices."),
                    true};
        case CodeUse::AlreadyDone:
            return {
                200,
                AccountPages::Message("Account activated", "Your account was already activated."),
                true};
        case CodeUse::Invalid:
            break;
    }
    return {400,
            AccountPages::Message("Link not valid",
                                  "This activation link is not valid. It may have expired: log "
                                  "in from the game to have a new one sent."),
            true};
}

// Shows the form without asking the store about the code; that happens when the form is posted, so
// opening the link does not use the code up. Cutting it to 128 bytes keeps the hidden field within
// what ResetFormPost accepts.
AccountService::Reply AccountService::ResetFormPage(const std::string& code) const {
    return {200, AccountPages::ResetForm(code.substr(0, kMaxCodeBytes), "", settings.minPassword),
            true};
}

}  // namespace zorvane::server
