#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/account/AccountRequest.h"
#include "src/language/JSONNode.h"

#include <cstdint>
#include <string>

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace zorvane {

class BlockGridController;
class ChoiceView;
class JapaneseDictionarySelector;
class LanguageFileHandler;
class LearningList;
class LoadingMessageBox;
class LoginSaveController;
class RegisterSystem;
class ThemeManager;
class TutorialController;

// The cloud save and the login: while logged in ("email" not empty) a snapshot of the
// preferences is uploaded every 15 s of game time, and a higher-scored state the server holds
// replaces the game's; the login, activation check and resend chains, each behind the ban
// check. The session token the server hands out lives in "accountToken", in no key table.
class LoginSystem : public engine::Behaviour {
  public:
    static constexpr float savePeriod = 15;
    static constexpr float isCheckingJSONTimeLimit = 120;
    static constexpr bool USE_ENCRYPTED = true;
    static constexpr int timeLimitBetweenActivationChecks = 60;
    static constexpr const char* tokenKey = "accountToken";
    static inline bool IS_DEBUG = false;

    // Endpoints and the secure value; the settings unless the scene sets others.
    std::string gameDataUrl;
    std::string checkBannedUrl;
    std::string LoginUrl;
    std::string CheckActivationUrl;
    std::string ResendActivationUrl;
    std::string SecureKey;

    engine::Ref<engine::Text> WarningMsg;
    engine::Ref<engine::InputField> emailAddress;
    engine::Ref<engine::InputField> passwordName;
    engine::Ref<LoginSaveController> loginSaveController;
    engine::Ref<RegisterSystem> registerSystem;
    engine::Ref<BlockGridController> blockGridController;
    engine::Ref<LearningList> learningList;
    engine::Ref<JapaneseDictionarySelector> japaneseDictionarySelector;
    engine::Ref<ChoiceView> furiganaStyleSelectView;
    engine::Ref<ThemeManager> themeManager;
    engine::Ref<TutorialController> tutorialController;
    engine::Ref<LoadingMessageBox> dataLoadMessageView;
    engine::Ref<LanguageFileHandler> languageFileHandler;

    float timeCounter = savePeriod - 1;
    bool isCheckingJSON = false;
    float isCheckingJSONTimer = 0;
    int hasResentActivationLimit = 4;
    int resendCounter = 0;
    int32_t timeSinceLastActivationCheck = 0;

    static void ResetClassState();
    void Awake() override;
    void Update() override;

    static bool IsLoggedIn();
    void SaveToServer();
    void JSONToString_Async(JSONNode json);
    void ReloadGameState(const std::string& payload);
    void Reinitialize();

    void Login();
    void CheckActivation(bool showMessage);
    static void SetActivated();
    void ResendActivation();
    // Forgets the session here and at the server, and drops an upload in flight, whose reply
    // would otherwise act for the account just left.
    void EndSession();
    // Keeps the session token a login or registration reply carried.
    static void KeepToken(const std::string& token);

  private:
    engine::Routine CheckServerData(JSONNode json, uint64_t cycle);
    engine::Routine Reload(JSONNode snapshot);
    engine::Routine CheckGameData(std::string payload, int32_t totalScore, uint64_t cycle);
    engine::Routine Query_Account(std::string email, std::string password);
    engine::Routine CheckActivationChain(bool showMessage);
    engine::Routine ResendActivationChain();
    engine::Pending<AccountRequest::Outcome> SendBanCheck() const;
    bool MayFollowBanCheck(const AccountRequest::Outcome& ban);
    void HandleUploadReply(const AccountRequest::Outcome& outcome);
    void CloseGamePopUps();
    void TakeUpRestoredLanguage();
    void SetServerLight(bool isConnected);
    // A refused token: the device is logged out, since every later upload would be refused.
    void LogOutIfRefused(const std::string& reply);

    uint64_t cycleGeneration = 0;
    int resendsInFlight = 0;
};

}  // namespace zorvane
