/*
 * Puts the account components on one new node and ties them to the objects already in the scene.
 * BuildAccounts creates the store and the three request components first, then looks for the panel
 * and hands everything to WireAccounts, which gives the requests their fields, message line and
 * clicks. After that it fills in the login's references to the game and shell objects. The panel
 * must already be built at that point, because it is searched for once.
 */
#include "src/account/AccountStartUp.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/LoginSaveController.h"
#include "src/account/LoginSystem.h"
#include "src/account/RegisterSystem.h"
#include "src/account/forgetPassword.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/model/LearningList.h"
#include "src/language/DBManager.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/LanguageFileHandler.h"
#include "src/shell/ChoiceView.h"
#include "src/shell/ThemeManager.h"
#include "src/shell/TutorialController.h"

namespace zorvane {

// Reads the panel's wired fields by dereferencing them, so the pop-up template must have filled
// them before this runs. All three requests write to the same message line and take the address
// from the same field.
void WireAccounts(LoginSaveController& panel, LoginSystem& login, RegisterSystem& registration,
                  forgetPassword& forgotten) {
    panel.loginSystem = login;
    login.loginSaveController = panel;
    registration.loginSaveController = panel;
    forgotten.loginSaveController = panel;
    login.WarningMsg = *panel.warningMsg;
    registration.WarningMSG = *panel.warningMsg;
    forgotten.WarningMsg = *panel.warningMsg;
    login.emailAddress = *panel.emailField;
    login.passwordName = *panel.passwordField;
    registration.Email = *panel.emailField;
    registration.Password = *panel.passwordField;
    registration.ReEnterPassword = *panel.reEnterPasswordField;
    forgotten.email = *panel.emailField;
    // The click handlers hold plain references, so the three request components must live as long
    // as the buttons can be clicked.
    panel.loginButton->onClick.Add([&login] { login.Login(); });
    panel.registerButton->onClick.Add([&registration] { registration.Register(); });
    panel.forgotPasswordButton->onClick.Add([&forgotten] { forgotten.sendCode(); });
    // The panel holds this button as a node because it shows and hides it, so the Button has to be
    // fetched from the node. The argument is true for a click, whereas the panel's own check in
    // OnEnable passes false.
    panel.activationRefreshButton->GetComponent<engine::Button>()->onClick.Add(
        [&login] { login.CheckActivation(true); });
    panel.resendActivationButton->GetComponent<engine::Button>()->onClick.Add(
        [&login] { login.ResendActivation(); });
}

void BuildAccounts(engine::Scene& scene) {
    engine::Node& node = scene.CreateNode("Accounts");
    DBManager& store = node.AddComponent<DBManager>();
    // Set straight after creation, so that the flag stands before Init reads the store at start.
    store.encrypt = true;
    LoginSystem& login = node.AddComponent<LoginSystem>();
    RegisterSystem& registration = node.AddComponent<RegisterSystem>();
    forgetPassword& forgotten = node.AddComponent<forgetPassword>();
    login.registerSystem = registration;
    // Without a panel the components still exist, but no button or field leads to them.
    if (LoginSaveController* panel = scene.FindObjectOfType<LoginSaveController>(true)) {
        WireAccounts(*panel, login, registration, forgotten);
    }
    login.blockGridController = scene.FindObjectOfType<BlockGridController>(true);
    login.learningList = scene.FindObjectOfType<LearningList>(true);
    login.japaneseDictionarySelector = scene.FindObjectOfType<JapaneseDictionarySelector>(true);
    // A scene can hold several choice views, so the right one is picked by its node's name.
    // Renaming that node would leave the reference unset.
    for (ChoiceView* choice : scene.FindObjectsOfType<ChoiceView>(true)) {
        if (choice->node().name == "FuriganaStyle") {
            login.furiganaStyleSelectView = *choice;
        }
    }
    login.themeManager = scene.FindObjectOfType<ThemeManager>(true);
    login.tutorialController = scene.FindObjectOfType<TutorialController>(true);
    if (LanguageFileHandler* files = scene.FindObjectOfType<LanguageFileHandler>(true)) {
        login.dataLoadMessageView = files->dataLoadMessageView;
        login.languageFileHandler = *files;
    }
}

}  // namespace zorvane
