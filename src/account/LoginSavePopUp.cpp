/*
 * Builds the account pop-up and fills the wired fields of its LoginSaveController. The template
 * makes the card, adds the controller, and then builds both layouts on top of each other for
 * SetLoginMode to switch between. Deletion and log-out are connected here, since the panel handles
 * them itself; the buttons that send requests get their handlers later, in WireAccounts. A new
 * wired field of the panel has to be filled here before either of them uses it.
 */
#include "src/account/LoginSavePopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

using namespace engine;

namespace {

// Positions below are measured from the centre, so the card's height runs from 750 down to -750.
constexpr Vector2 CARD{960, 1500};
// Leaves a margin of 50 on each side of the card: (960 - 860) / 2.
constexpr float WIDTH = 860;

// The server's replies and the player's address are shown as they are, never as markup.
TextStyle Plain(TextStyle style) {
    // The style is passed by value, so the shared look keeps its own setting.
    style.settings.richText = false;
    return style;
}

// The look of the panel's ordinary buttons, made from a copy of the shared secondary style. The
// log-in button borrows its size from here.
ButtonStyle Action() {
    ButtonStyle style = ShellLooks::Get().secondary;
    style.size = {760, 120};
    style.label = style.label.Sized(44);
    return style;
}

// Makes one input line, 110 high. The callers place them 130 apart, which leaves gaps of 20. The
// result is returned so that the caller can store it in the panel with Into.
Built<InputField> Field(UiBuilder& ui, Node& holder, const char* name, UiText placeholder,
                        InputField::ContentType type, float y) {
    auto field = ui.InputField(holder, name, std::move(placeholder)).At({0, y}, {WIDTH, 110});
    field->contentType = type;
    return field;
}

// A status light: a disc the panel colours, and its caption beside it.
Built<Image> Light(UiBuilder& ui, Node& holder, const char* name, UiText caption, float y) {
    // Starts in the unknown colour, which the server light keeps until SetServerConnectionStatus
    // is called. The disc's centre is at -390, so it ends at -366; the caption is 760 wide around
    // 50 and runs from -330 to 430, the right edge of the content.
    auto disc = ui.Panel(holder, name, {LoginSaveController::unknownLEDColor, 24})
                    .At({-WIDTH / 2 + 40, y}, {48, 48});
    ui.Label(holder, std::move(caption),
             ShellLooks::Get().label.Sized(40).Aligned(TextAlign::Left).Coloured(Tone::ink))
        .At({50, y}, {WIDTH - 100, 64});
    return disc;
}

// Builds the form and its three buttons in a holder that covers the card, so that one SetActive
// shows or hides them all.
void BuildLoggedOut(UiBuilder& ui, Node& card, LoginSaveController& panel) {
    const ShellLooks& looks = ShellLooks::Get();
    auto holder = ui.Box(card, "LoggedOut").Stretch();
    panel.loggedOutObjectsHolder = holder.node();
    ui.Label(holder,
             {"accountprompt", "Log in to keep your progress in the cloud and on every device."},
             looks.prompt)
        .At({0, 530}, {WIDTH, 130});
    using Type = InputField::ContentType;
    Field(ui, holder, "Email", {"email", "E-mail address"}, Type::EmailAddress, 390)
        .Into(panel.emailField);
    Field(ui, holder, "Password", {"password", "Password"}, Type::Password, 260)
        .Into(panel.passwordField);
    Field(ui, holder, "PasswordAgain", {"passwordagain", "Password again (new account)"},
          Type::Password, 130)
        .Into(panel.reEnterPasswordField);
    ButtonStyle login = looks.play;
    // Keeps the main look but takes the common size, so the three buttons line up; at 120 high and
    // 140 apart they leave gaps of 20.
    login.size = Action().size;
    ui.Button(holder, "LoginButton", {"login", "Log in"}, login)
        .At({0, -10})
        .Into(panel.loginButton);
    ui.Button(holder, "RegisterButton", {"register", "Create account"}, Action())
        .At({0, -150})
        .Into(panel.registerButton);
    ui.Button(holder, "ForgotPasswordButton", {"forgotpassword", "Forgot password?"}, Action())
        .At({0, -290})
        .Into(panel.forgotPasswordButton);
}

// Builds the account view in its own holder. The address and the save time start empty and are
// filled in by the controller.
void BuildLoggedIn(UiBuilder& ui, Node& card, LoginSaveController& panel) {
    const ShellLooks& looks = ShellLooks::Get();
    auto holder = ui.Box(card, "LoggedIn").Stretch();
    panel.loggedInObjectsHolder = holder.node();
    ui.Label(holder, {"loggedinas", "Logged in as"}, looks.label).At({0, 540}, {WIDTH, 60});
    ui.Label(holder, "Email", UiText::Verbatim(""), Plain(looks.value.Sized(46)))
        .At({0, 470}, {WIDTH, 80})
        .Into(panel.emailAddressText);
    Light(ui, holder, "ServerLED", {"serverconnection", "Server connection"}, 360)
        .Into(panel.serverLED);
    Light(ui, holder, "ActivationLED", {"accountactivated", "Account activation"}, 270)
        .Into(panel.activationLED);
    ui.Label(holder, {"lastsaved", "Last saved to the server"}, looks.label)
        .At({0, 170}, {WIDTH, 60});
    ui.Label(holder, "LastSaveTime", UiText::Verbatim(""), looks.label.Coloured(Tone::ink))
        .At({0, 115}, {WIDTH, 60})
        .Into(panel.lastSaveTimeText);
    // A column, so the buttons of the account's state stand together without gaps.
    auto column = ui.Column(holder, "Buttons", 20).At({0, -230}, {WIDTH, 540});
    // The column has room for all four buttons: 4 x 120 + 3 x 20 = 540. Once the status is set at
    // most three show, taking 400 from the top at 40 down to -360, which stays clear of the
    // message line starting at -390.
    column->childAlignment = TextAnchor::UpperCenter;
    // Stored as a node, because the panel switches the whole button on and off.
    panel.activationRefreshButton = ui.Button(column, "ActivationRefreshButton",
                                              {"checkactivation", "Check activation"}, Action())
                                        .node();
    panel.resendActivationButton =
        ui.Button(column, "ResendActivationButton",
                  {"resendactivation", "Send the activation mail again"}, Action())
            .node();
    auto remove =
        ui.Button(column, "DeleteAccountButton", {"deleteaccount", "Delete account"}, Action());
    // The panel sits on the same card as the button, so the captured reference lasts as long as
    // the button does.
    remove->onClick.Add([&panel] { panel.DeleteAccount(); });
    panel.deleteAccountButton = remove.node();
    ui.Button(column, "LogOutButton", {"logout", "Log out"}, Action())->onClick.Add([&panel] {
        panel.LogOut();
    });
}

}  // namespace

const Template<LoginSaveController> LoginSavePopUpTemplate =
    [](Node& parent) -> LoginSaveController& {
    UiBuilder ui;
    auto card =
        BuildPopUpCard(ui, parent, "LoginSavePopUp", {"savelogin", "Save and log in"}, CARD);
    // Added before the layouts are built, because both builders store their parts in it.
    LoginSaveController& panel = card.Add<LoginSaveController>();
    BuildLoggedOut(ui, card, panel);
    BuildLoggedIn(ui, card, panel);
    // Placed on the card itself and not in a holder, so a message stays visible when the layout
    // changes.
    auto line = ui.Label(card, "Message", UiText::Verbatim(""), Plain(ShellLooks::Get().prompt))
                    .At({0, -540}, {WIDTH, 300})
                    .Into(panel.warningMsg);
    // A short message then stands right under the buttons, and a longer one grows downwards.
    line->settings.verticalAlign = TextVerticalAlign::Top;
    return panel;
};

namespace {
// Opened from the menu, or in the store's place when the store asks the player to save first.
const bool registered = PopUps::Register("loginSavePopUp", LoginSavePopUpTemplate,
                                         {"LoginSavePopupOpened", PopUps::RAISED, "storePopUp"});
}  // namespace

}  // namespace zorvane
