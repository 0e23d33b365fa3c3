#include "src/account/AccountStartUp.h"

#include "engine/core/Scene.h"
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

void BuildAccounts(engine::Scene& scene) {
    engine::Node& node = scene.CreateNode("Accounts");
    DBManager& store = node.AddComponent<DBManager>();
    store.encrypt = true;
    LoginSaveController& panel = node.AddComponent<LoginSaveController>();
    LoginSystem& login = node.AddComponent<LoginSystem>();
    RegisterSystem& registration = node.AddComponent<RegisterSystem>();
    forgetPassword& forgotten = node.AddComponent<forgetPassword>();
    panel.loginSystem = login;
    login.loginSaveController = panel;
    login.registerSystem = registration;
    registration.loginSaveController = panel;
    forgotten.loginSaveController = panel;
    login.blockGridController = scene.FindObjectOfType<BlockGridController>(true);
    login.learningList = scene.FindObjectOfType<LearningList>(true);
    login.japaneseDictionarySelector = scene.FindObjectOfType<JapaneseDictionarySelector>(true);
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
