/*
 * Registers two handlers and the matching listeners at start, then appends a line to the log for
 * each message delivered.
 */
#include "src/dormant/demo/GUIWindowRight.h"

#include "src/dormant/demo/Message.h"
#include "src/dormant/demo/MessageManager.h"

namespace zorvane {

void GUIWindowRight::OnStart() {
    // These names must equal the ones in the listeners below, since the manager finds a handler by
    // its text name alone.
    AddHandler("HandleMessage", [this](const Message& m) { HandleMessage(m); });
    AddHandler("HandleNewPlayerMessage", [this](const Message& m) { HandleNewPlayerMessage(m); });
    if (MessageManager* messenger = Messenger.Get()) {
        messenger->RegisterListener({"WindowRightMessage", node(), "HandleMessage"});
        messenger->RegisterListener(
            {"WindowRightNewPlayerMessage", node(), "HandleNewPlayerMessage"});
    }
}

void GUIWindowRight::HandleMessage(const Message& m) {
    Append(m.MessageValue);
}

void GUIWindowRight::HandleNewPlayerMessage(const Message& m) {
    // A plain Message sent under this name fails the cast and is logged with id 0.
    const auto* player = dynamic_cast<const NewPlayerMessage*>(&m);
    Append(m.MessageValue + ", PlayerGUID=" + std::to_string(player ? player->PlayerGUID : 0));
}

void GUIWindowRight::Append(const std::string& line) {
    // The log grows even when no text is attached.
    chatLog += line + "\n";
    if (engine::Text* text = logText.Get()) {
        text->text = chatLog;
    }
}

}  // namespace zorvane
