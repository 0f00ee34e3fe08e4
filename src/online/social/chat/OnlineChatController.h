#pragma once

#include "online/protocol/FOnChat.h"

class OnlineChatCommunicate;
class OnlineChatSelectMessageController;
class OnlineChatViewPanelController;

/// The hub of a match's chat, above all its other parts.
class OnlineChatController : public Component {
public:
    Ref<OnlineChatSelectMessageController> selectMessage;
    Ref<OnlineChatViewPanelController> viewPanel;
    Ref<OnlineChatCommunicate> serverCommunicate;
};

/// Keeps the chat room open from its first frame until it is destroyed.
class OnlineChatCommunicate : public Component {
public:
    Ref<OnlineChatController> controller;

    /// Shows the line on the player's side, whether or not it arrives.
    void sendMessage(const std::string& str);

private:
    void firstFrame() override;
    void whenDestroyed() override { runOnce(release); }

    FOnChat::Handler pushMessage;
    Release release;
};
