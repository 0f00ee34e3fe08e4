/*
 * Ties the chat room to the panel: a received line goes to the competitor's side, a sent one to
 * the player's side and then to the room.
 */
#include "online/social/chat/OnlineChatController.h"

#include "online/social/chat/OnlineChatViewPanelController.h"

void OnlineChatCommunicate::firstFrame() {
    const auto receive = [hub = controller](const FOnChat::ChatMessage& line) {
        hub->viewPanel->addCompetitorMessage(line.message);
    };
    FOnChat::StartRoom(controller, receive, pushMessage, release);
}

void OnlineChatCommunicate::sendMessage(const std::string& str) {
    controller->viewPanel->addPlayerMessage(str);
    if (pushMessage) pushMessage({str});
}
