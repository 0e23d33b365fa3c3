/*
 * Uploads encrypted snapshots of the stored preferences while an account is logged in, and
 * restores the server's state when its score is higher. A cycle runs from JSONToString_Async
 * through CheckServerData and CheckGameData to HandleUploadReply, which may go on to
 * ReloadGameState. The isCheckingJSON flag holds back new cycles while one is under way, and
 * cycleGeneration lets a login or log-out disown a cycle already started. Login, activation check
 * and resend are separate coroutine chains that begin with the ban check. The upload reads email
 * and token from the preferences, so a login must store both before it starts one.
 */
#include "src/account/LoginSystem.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/media/AudioListener.h"
#include "engine/net/MultipartForm.h"
#include "engine/net/UrlEncodedForm.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/WorkerHop.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/AccountForm.h"
#include "src/account/DataSaveUtility.h"
#include "src/account/LoginSaveController.h"
#include "src/account/RegisterSystem.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/LearningList.h"
#include "src/language/AsciiCase.h"
#include "src/language/DBManager.h"
#include "src/language/Format.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LoadingMessageBox.h"
#include "src/language/LocalizationController.h"
#include "src/language/LocalizationText.h"
#include "src/language/TimeUtility.h"
#include "src/shell/ChoiceView.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUp.h"
#include "src/shell/ThemeManager.h"
#include "src/shell/TutorialController.h"
#include "src/shell/UIManager.h"

namespace zorvane {
namespace {

using Outcome = AccountRequest::Outcome;
using LOGIN_MODE = LoginSaveController::LOGIN_MODE;

constexpr size_t kMaxPayloadBytes = 2 * 1024 * 1024;  // the server takes no more
// Compared with the whole trimmed upload reply in LogOutIfRefused, so it has to match the server's
// wording to the letter.
constexpr const char* kLogInAgain = "Error: please log in again";
constexpr const char* kCheckingDatabase = "Checking Database... ";
constexpr const char* kPleaseWait = "Please Wait ... ";
constexpr const char* kConnectionError =
    "There was an error. Please check your connection!\nInfo for nerds: ";

// Whether the login's loading box is up, waiting for its upload's reply: other modules' boxes
// are theirs to close.
bool isHoldingBox = false;
// The constant exists for its initialiser, which registers the reset during static initialisation,
// before any instance is needed.
const bool resetRegistered =
    engine::ClassState::Register("LoginSystem", &LoginSystem::ResetClassState);

std::string OrSetting(const std::string& value, std::string_view path) {
    return value.empty() ? AccountRequest::Url(path) : value;
}

}  // namespace

// Covers the static state alone; the timers, flags and counters of an instance are not touched
// here.
void LoginSystem::ResetClassState() {
    IS_DEBUG = false;
    isHoldingBox = false;
}

// Values set by the scene win; the empty ones are filled in here, before any request is built from
// them.
void LoginSystem::Awake() {
    gameDataUrl = OrSetting(gameDataUrl, "upload");
    checkBannedUrl = OrSetting(checkBannedUrl, "banned");
    LoginUrl = OrSetting(LoginUrl, "login");
    CheckActivationUrl = OrSetting(CheckActivationUrl, "activation");
    ResendActivationUrl = OrSetting(ResendActivationUrl, "resend");
    if (SecureKey.empty()) {
        SecureKey = engine::Settings::Get("accounts.secureValue");
    }
}

// The stored email is the whole login state: no token is looked at, and an email of nothing but
// blanks counts as logged out.
bool LoginSystem::IsLoggedIn() {
    return !AccountRequest::Trim(engine::Prefs::GetString("email")).empty();
}

void LoginSystem::SetServerLight(bool isConnected) {
    if (LoginSaveController* panel = loginSaveController.Get()) {
        panel->SetServerConnectionStatus(isConnected);
    }
}

void LoginSystem::Update() {
    // The lock's countdown runs even when logged out, so a cycle that never reports back blocks
    // uploads for about 120 s at most. Running out frees the flag but does not stop the routine.
    if (isCheckingJSON) {
        if (isCheckingJSONTimer <= 0) {
            isCheckingJSON = false;
        } else {
            isCheckingJSONTimer -= engine::Time::deltaTime;
        }
    }
    if (!IsLoggedIn()) {
        return;
    }
    // Time counts only while logged in. The counter starts at 14 of 15, so the first upload after
    // the start comes about one second into a logged-in session.
    timeCounter += engine::Time::deltaTime;
    if (timeCounter < savePeriod) {
        return;
    }
    // Reset before the upload is tried: if a cycle is still under way, this turn is dropped and
    // the next one comes a full period later.
    timeCounter = 0;
    const JSONNode snapshot = DataSaveUtility::SavePrefsToJSON();
    // This only warns; the snapshot is handed on below either way.
    if (snapshot["data"]["string"]["gameData"].Value().value_or("").empty()) {
        AccountForm::Show(WarningMsg, "GameData is empty. Tap here for slow manual save.");
    }
    JSONToString_Async(snapshot);
}

// An upload out of turn. It leaves timeCounter alone, so the periodic one still comes when due,
// and it is dropped silently if a cycle is already under way.
void LoginSystem::SaveToServer() {
    if (IsLoggedIn()) {
        JSONToString_Async(DataSaveUtility::SavePrefsToJSON());
    }
}

// The one gate into an upload cycle. The flag is raised before the routine starts, and the current
// generation travels with it so that later steps can tell whether the cycle still counts.
void LoginSystem::JSONToString_Async(JSONNode json) {
    if (isCheckingJSON) {
        return;
    }
    isCheckingJSON = true;
    isCheckingJSONTimer = isCheckingJSONTimeLimit;
    StartRoutine(CheckServerData(std::move(json), cycleGeneration));
}

engine::Routine LoginSystem::CheckServerData(JSONNode json, uint64_t cycle) {
    // The score goes with its own snapshot: the store's total may have moved on meanwhile.
    const int32_t totalScore = json["data"]["int"]["totalScore"].AsInt();
    // Read before the hop, so the worker gets a plain copy and does not have to reach into
    // DBManager from its own thread.
    const std::string password = DBManager::CurrentPassword();
    co_await engine::ToWorker();
    std::optional<std::string> payload = DataSaveUtility::EncryptSnapshot(json, password);
    co_await engine::ToMain();
    // A login or log-out during the encryption has moved the generation on. The flag stays as it
    // is, because by now it may belong to a newer cycle.
    if (cycle != cycleGeneration) {
        co_return;
    }
    // Exactly 2,097,152 bytes still pass; one more is refused. This exit has to free the flag
    // itself, as CheckGameData, which normally does so, is not reached.
    if (!payload || payload->size() > kMaxPayloadBytes) {
        LOG_WARNING(LoginSystem, "the snapshot could not be sent ({})",
                    payload ? "too large" : "not encodable");
        AccountForm::Show(WarningMsg, "Error: the save is too large");
        isCheckingJSON = false;
        co_return;
    }
    StartRoutine(CheckGameData(std::move(*payload), totalScore, cycle));
}

// Sends the finished payload and closes the cycle. Email and token are read at this point, not
// when the snapshot was taken; the generation check just before the call ensures that no login or
// log-out came in between.
engine::Routine LoginSystem::CheckGameData(std::string payload, int32_t totalScore,
                                           uint64_t cycle) {
    engine::MultipartForm form;
    form.AddText("ip", "1");
    form.AddText("secureid", SecureKey);
    form.AddText("email", engine::Prefs::GetString("email"));
    form.AddText("totalscore", std::to_string(totalScore));
    form.AddText("checkdata", DataSaveUtility::GetCheckData());
    form.AddText("payload", payload);
    form.AddText("token", engine::Prefs::GetString(tokenKey));
    const Outcome outcome =
        co_await AccountRequest::Send(AccountRequest::Upload(gameDataUrl, form));
    if (cycle != cycleGeneration) {
        co_return;  // a log-out or a new login came since: this reply is not theirs
    }
    // Query_Account told the box to ignore its time limit; that is undone before closing, so the
    // next user of the shared box gets the limit back.
    if (LoadingMessageBox* box = dataLoadMessageView.Get(); box && isHoldingBox) {
        box->ResetTimeLimit();
        box->Close();
    }
    isHoldingBox = false;
    // The lock is freed before the reply is handled: ReloadGameState may take it again for the
    // restore, and clearing it afterwards would let a snapshot of a half-restored store go out.
    isCheckingJSON = false;
    isCheckingJSONTimer = 0;
    HandleUploadReply(outcome);
}

// Sorts the reply by its first field: "1" means saved, "2" offers the server's state, and other
// text is shown as it came. An answer of any kind turns the light on, since it proves the
// connection.
void LoginSystem::HandleUploadReply(const Outcome& outcome) {
    if (outcome.failed) {
        SetServerLight(false);
        AccountForm::Show(WarningMsg, "Connection error. Info for nerds:\n" + outcome.text);
        return;
    }
    SetServerLight(true);
    const std::vector<std::string> parts =
        AccountRequest::Split(AccountRequest::Trim(outcome.text));
    if (parts[0] == "1") {
        AccountForm::Show(WarningMsg, "Data saved to server!");
        if (LoginSaveController* panel = loginSaveController.Get()) {
            panel->SetLastUpdateTime();
        }
    } else if (parts[0] == "2") {
        // The score is in parts[2] and the payload in parts[3], hence at least four fields. With
        // 120 stored here, a server score of 150 starts the restore, while 120 or less, or a score
        // that is not a number, changes nothing.
        const std::optional<int32_t> serverScore =
            parts.size() >= 4 ? Format::ParseInt(parts[2]) : std::nullopt;
        if (serverScore && engine::Prefs::GetInt("totalScore", 0) < *serverScore) {
            ReloadGameState(parts[3]);
        }
    } else {
        AccountForm::Show(WarningMsg, outcome.text);
        LogOutIfRefused(AccountRequest::Trim(outcome.text));
    }
}

void LoginSystem::LogOutIfRefused(const std::string& reply) {
    if (reply != kLogInAgain) {
        return;
    }
    // The panel, if present, does the log-out so that its view follows; without one the session
    // and the stored account are dropped directly.
    if (LoginSaveController* panel = loginSaveController.Get()) {
        panel->LogOut();
    } else {
        EndSession();
        LoginSaveController::ForgetAccount();
    }
}

// Quizzes and the bonus game act on the round that is about to be replaced: they go without
// their callbacks, as does any pop-up but the account's own.
void LoginSystem::CloseGamePopUps() {
    if (BlockGridController* round = BlockGridController::current.Get()) {
        for (const engine::Ref<engine::Node>& quiz : round->quizzes.activeQuizObjects) {
            if (engine::Node* node = quiz.Get()) {
                engine::Destroy(*node);
            }
        }
        // The destroyed quizzes must not stay listed in a round that lives on.
        round->quizzes.activeQuizObjects.clear();
    }
    UIManager* ui = Managers::UI();
    engine::Node* open = ui ? ui->activePopUp.Get() : nullptr;
    const PopUp* popUps = ui ? ui->popUps.Get() : nullptr;
    // Without a pop-up registry the open panel cannot be recognised as the account's own, so it is
    // closed as well.
    if (open && (!popUps || !popUps->Is(*open, "loginSavePopUp"))) {
        ui->ClosePanel(*open);
    }
}

void LoginSystem::ReloadGameState(const std::string& payload) {
    // Read whole first: a payload that does not decode leaves the round and the store as they
    // are.
    std::optional<JSONNode> snapshot = DataSaveUtility::ReadEncryptedPrefs(payload);
    if (!snapshot) {
        AccountForm::Show(WarningMsg,
                          "The save on the server could not be read; the progress here stays.");
        return;
    }
    // No snapshot is taken while the store and the round are half restored.
    isCheckingJSON = true;
    // The full limit again, since the countdown in Update also runs during the restore and would
    // otherwise free the lock at once.
    isCheckingJSONTimer = isCheckingJSONTimeLimit;
    StartRoutine(Reload(std::move(*snapshot)));
}

// Four frames, behind the input-blocking box: the store; the views (the dictionary is most of
// it); the round's restart on the restored save; the learning list. Done in one frame it took
// over 100 ms.
engine::Routine LoginSystem::Reload(JSONNode snapshot) {
    LoadingMessageBox* box = dataLoadMessageView.Get();
    if (box) {
        box->SetMessage("Loading data from server...");
        box->Open();
    }
    // The old round is cleared away and stopped before the store is overwritten, so that it does
    // not go on playing on restored values.
    CloseGamePopUps();
    BlockGridController::Restart();
    LearningList::ClearLearningDictionary();
    BlockGridController::SetRunning(false);
    DataSaveUtility::LoadPrefsFromTree(snapshot, true);
    co_await engine::NextFrame();
    Reinitialize();
    co_await engine::NextFrame();
    // The round starts after Reinitialize has had its frame, so the views and the dictionary store
    // have been set up from the restored preferences by then.
    if (BlockGridController* round = blockGridController.Get()) {
        round->Init(true);
    }
    TakeUpRestoredLanguage();
    co_await engine::NextFrame();
    LearningList::LoadLearningList();
    // Looked up anew, because the box may have been destroyed during the frames waited since the
    // pointer above was taken.
    if (LoadingMessageBox* shown = dataLoadMessageView.Get()) {
        shown->SetMessage("Data loaded from server!");
        // Held for its OK or its countdown: the language check the restore started closes the
        // box it shares when it ends, which would take the message away before it was read.
        shown->ActivateButton(0, {}, false, true);
    }
    // Uploads may start again only now, with store, views, round and learning list all restored.
    isCheckingJSON = false;
    isCheckingJSONTimer = 0;
}

// The restored interface language in force, as the round's restore after a login does it:
// stored upper-cased, the texts rebuilt, the language files checked for it.
void LoginSystem::TakeUpRestoredLanguage() {
    engine::Prefs::SetString(std::string(LocalizationController::prefsKey),
                             AsciiCase::ToUpper(LocalizationController::GetLanguage()));
    LocalizationText::CreateContent();
    if (LanguageFileHandler* files = languageFileHandler.Get()) {
        files->LanguageFileCheck();
    }
}

// Makes the running game match the preferences just loaded, by having each part set itself up
// again. A part that is not there is skipped, so the rest still follows the restored values.
void LoginSystem::Reinitialize() {
    if (GameManager* game = Managers::Game()) {
        game->SetState<MenuState>();
    }
    if (JapaneseDictionarySelector* selector = japaneseDictionarySelector.Get()) {
        selector->Init();
    }
    // A save without a volume plays at 1.
    engine::AudioListener::SetVolume(engine::Prefs::GetFloat("volume", 1));
    if (ChoiceView* style = furiganaStyleSelectView.Get()) {
        style->Init();
    }
    if (ThemeManager* theme = themeManager.Get()) {
        theme->Init();
    }
    if (TutorialController* tutorial = tutorialController.Get()) {
        tutorial->Init(true);
    }
    Favorites::FillFavoritesFromPrefs();
    if (DBManager* store = DBManager::GetInstance()) {
        store->Init();
    }
}

// The activation chains read a failed ban check as an empty reply; only a stored account's
// request may follow.
bool LoginSystem::MayFollowBanCheck(const Outcome& ban) {
    // A failed request thus gives an empty code, which passes neither test, and the warning line
    // is emptied. Codes "1" and "3" let the chain go on, but only with an email stored.
    const std::string text = ban.failed ? std::string() : ban.text;
    const std::string code = AccountRequest::Trim(text);
    if ((code == "1" || code == "3") && !engine::Prefs::GetString("email").empty()) {
        return true;
    }
    AccountForm::Show(WarningMsg, code == "2" ? "BANNED" : text);
    return false;
}

// Shared by the login, activation and resend chains. It only starts the request; the caller awaits
// the result and decides what each code means.
engine::Pending<Outcome> LoginSystem::SendBanCheck() const {
    return AccountRequest::Send(AccountRequest::Form(
        checkBannedUrl, engine::UrlEncodedForm().Add("ip", "1").Add("secureid", SecureKey)));
}

void LoginSystem::Login() {
    const std::string email = emailAddress ? emailAddress->text() : std::string();
    const std::string password = passwordName ? passwordName->text() : std::string();
    // MinPassword accepts a null system, so the login checks the same minimum as the registration
    // even in a scene without one.
    const int minPassword = RegisterSystem::MinPassword(registerSystem.Get());
    const bool valid =
        AccountForm::IsEmail(email) && AccountForm::IsLongEnough(password, minPassword);
    // Sent before the early return, so rejected attempts are reported too.
    engine::Analytics::CustomEvent("Login", {{"validated", valid}});
    if (!valid) {
        AccountForm::Show(WarningMsg, "Please double-check your email and/or password.");
        return;
    }
    // Off until Query_Account has its answer, which keeps a second press from starting a parallel
    // login. Each way out of that chain has to turn them on again.
    AccountForm::SetButtons(loginSaveController, false);
    StartRoutine(Query_Account(email, password));
}

engine::Routine LoginSystem::Query_Account(std::string email, std::string password) {
    AccountForm::Show(WarningMsg, kCheckingDatabase);
    const Outcome ban = co_await SendBanCheck();
    const std::string code = AccountRequest::Trim(ban.text);
    // MayFollowBanCheck does not fit here: it demands a stored email, which a first login does not
    // have yet, and it hides the connection error that is reported below.
    if (ban.failed || (code != "1" && code != "3")) {
        AccountForm::SetButtons(loginSaveController, true);
        if (ban.failed) {
            SetServerLight(false);
        }
        AccountForm::Show(
            WarningMsg,
            ban.failed
                ? "We're having trouble connecting to the server. Info for nerds:\n" + ban.text
            : code == "2" ? "BANNED"
                          : ban.text);
        co_return;
    }
    AccountForm::Show(WarningMsg, kPleaseWait);
    const Outcome reply = co_await AccountRequest::Send(
        AccountRequest::Form(LoginUrl, engine::UrlEncodedForm()
                                           .Add("email", email)
                                           .Add("password", password)
                                           .Add("secureid", SecureKey)));
    AccountForm::SetButtons(loginSaveController, true);
    if (reply.failed) {
        SetServerLight(false);
        AccountForm::Show(WarningMsg, kConnectionError + reply.text);
        co_return;
    }
    SetServerLight(true);
    const std::vector<std::string> parts = AccountRequest::Split(reply.text);
    const std::string first = AccountRequest::Part(parts, 1);
    // Part counts from 1, unlike the plain indexing in HandleUploadReply.
    const std::optional<int32_t> id = Format::ParseInt(AccountRequest::Part(parts, 2));
    // Success takes a "1", a numeric id and at least eight fields, the eighth being the email. A
    // reply of "1" with only five fields stores nothing and is shown as text by the last branch.
    if (first == "1" && id && parts.size() >= 8) {
        engine::Prefs::SetInt("userID", *id);
        // From here IsLoggedIn holds and Update starts counting towards uploads.
        engine::Prefs::SetString("email", AccountRequest::Part(parts, 8));
        // Must come before the upload below, which sends the stored token.
        KeepToken(AccountRequest::Part(parts, 9));
        SetActivated();
        if (LoginSaveController* panel = loginSaveController.Get()) {
            panel->SetEmail(engine::Prefs::GetString("email"));
            panel->SetToActivatedStatus();
            panel->SetLoginMode(LOGIN_MODE::LOGGED_IN);
        }
        AccountForm::Show(WarningMsg, "");
        if (LoadingMessageBox* box = dataLoadMessageView.Get()) {
            box->SetMessage("Loading data from server...");
            box->Open();
            // The upload may outlast the box's own limit; CheckGameData closes the box when the
            // reply is in, and EndSession does if the session ends first.
            box->IgnoreTimeLimit();
            isHoldingBox = true;
        }
        // A cycle still in flight belongs to the account before: its reply must not close this
        // box or act for this account.
        ++cycleGeneration;
        // The disowned cycle may have left the flag up, and JSONToString_Async would then refuse
        // this account's first upload. That upload is also how a higher-scored save on the server
        // gets fetched.
        isCheckingJSON = false;
        JSONToString_Async(DataSaveUtility::SavePrefsToJSON());
    } else if (first == "2") {
        AccountForm::Show(
            WarningMsg, "Your account is not activated yet. An activation email has been re-sent!");
        if (LoginSaveController* panel = loginSaveController.Get()) {
            panel->SetLoginMode(LOGIN_MODE::LOGGED_OUT);
        }
    } else {
        AccountForm::Show(WarningMsg, AccountRequest::Trim(reply.text));
    }
}

void LoginSystem::CheckActivation(bool showMessage) {
    if (showMessage) {
        engine::Analytics::CustomEvent("CheckActivation");
        // Only checks asked for with a message are limited; silent ones always run. The field
        // holds the moment of the last "still not activated" answer: after one at 1000, a press at
        // 1060 is ignored and one at 1061 goes through.
        if (TimeUtility::GetEpochTime() <=
            timeSinceLastActivationCheck + timeLimitBetweenActivationChecks) {
            return;
        }
    }
    StartRoutine(CheckActivationChain(showMessage));
}

void LoginSystem::SetActivated() {
    engine::Prefs::SetInt("activated", 1);
}

engine::Routine LoginSystem::CheckActivationChain(bool showMessage) {
    if (showMessage) {
        AccountForm::Show(WarningMsg, kCheckingDatabase);
    }
    if (!MayFollowBanCheck(co_await SendBanCheck())) {
        co_return;
    }
    const std::string email = engine::Prefs::GetString("email");
    if (showMessage) {
        AccountForm::Show(WarningMsg, kPleaseWait);
    }
    // CreateAccount stores the email in escaped form, so it is unescaped before it goes into the
    // form.
    const Outcome reply = co_await AccountRequest::Send(AccountRequest::Form(
        CheckActivationUrl, engine::UrlEncodedForm()
                                .Add("email", engine::UrlEncodedForm::Unescape(email))
                                .Add("secureid", SecureKey)));
    if (reply.failed) {
        SetServerLight(false);
        AccountForm::Show(WarningMsg, kConnectionError + reply.text);
        co_return;
    }
    SetServerLight(true);
    const std::string first =
        AccountRequest::Part(AccountRequest::Split(AccountRequest::Trim(reply.text)), 1);
    if (first == "1") {
        // Stored for silent checks too; showMessage only decides whether the success is announced.
        SetActivated();
        if (LoginSaveController* panel = loginSaveController.Get()) {
            panel->SetToActivatedStatus();
        }
        if (showMessage) {
            AccountForm::Show(
                WarningMsg,
                "Congratulations! You're activated! Now you can log in from other devices.");
        }
    } else if (first == "2") {
        // This answer alone starts the waiting time. After a failed connection or an unexpected
        // reply the user may try again at once.
        timeSinceLastActivationCheck = TimeUtility::GetEpochTime();
        if (showMessage) {
            AccountForm::Show(
                WarningMsg,
                "Hmm, still not activated. Please re-send activation email or check again in a "
                "minute!");
        }
    } else {
        AccountForm::Show(WarningMsg, AccountRequest::Trim(reply.text));
    }
}

void LoginSystem::ResendActivation() {
    // Presses whose reply has not come yet count too, so quick presses keep to the limit.
    const bool allowed = resendCounter + resendsInFlight < hasResentActivationLimit;
    engine::Analytics::CustomEvent("ResendActivation", {{"validated", allowed}});
    if (!allowed) {
        AccountForm::Show(WarningMsg, "You've already sent an activation email this session!");
        return;
    }
    // Raised before the chain starts; each way out of the chain has to lower it once, or the press
    // would count for good.
    ++resendsInFlight;
    StartRoutine(ResendActivationChain());
}

engine::Routine LoginSystem::ResendActivationChain() {
    AccountForm::Show(WarningMsg, kCheckingDatabase);
    if (!MayFollowBanCheck(co_await SendBanCheck())) {
        --resendsInFlight;
        co_return;
    }
    const std::string email = engine::Prefs::GetString("email");
    AccountForm::Show(WarningMsg, kPleaseWait);
    const Outcome reply = co_await AccountRequest::Send(AccountRequest::Form(
        ResendActivationUrl,
        engine::UrlEncodedForm().Add("email", email).Add("secureid", SecureKey)));
    --resendsInFlight;
    if (reply.failed) {
        SetServerLight(false);
        AccountForm::Show(WarningMsg, kConnectionError + reply.text);
        co_return;
    }
    SetServerLight(true);
    // A request that got an answer uses up one of the allowed resends, whatever the answer says; a
    // failed ban check or connection does not.
    ++resendCounter;
    const std::string first = AccountRequest::Part(AccountRequest::Split(reply.text), 1);
    AccountForm::Show(WarningMsg, first == "1"   ? "It looks like you're already activated!"
                                  : first == "2" ? "An activation email has been re-sent!"
                                                 : AccountRequest::Trim(reply.text));
}

// An empty token overwrites the old one, so a token of an earlier account cannot go out with the
// new account's uploads.
void LoginSystem::KeepToken(const std::string& token) {
    engine::Prefs::SetString(tokenKey, token);
}

void LoginSystem::EndSession() {
    // Read before the key is deleted below, as the server needs it to end the session.
    const std::string token = engine::Prefs::GetString(tokenKey);
    if (!token.empty()) {
        // Nothing waits for the reply: the token is gone here either way.
        AccountRequest::Send(AccountRequest::Form(AccountRequest::Url("logout"),
                                                  engine::UrlEncodedForm().Add("token", token)));
    }
    engine::Prefs::DeleteKey(tokenKey);
    // An upload under way now fails its generation check and returns before its clean-up, so the
    // flag and the held box are dealt with here instead.
    ++cycleGeneration;
    isCheckingJSON = false;
    if (LoadingMessageBox* box = dataLoadMessageView.Get(); box && isHoldingBox) {
        box->Close();
    }
    isHoldingBox = false;
}

}  // namespace zorvane
