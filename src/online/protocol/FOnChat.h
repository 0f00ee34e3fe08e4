#pragma once

#include <string>

#include "online/protocol/OCAction.h"

struct FOnChat {
    struct ChatMessage {
        std::string message;
    };
    using Handler = std::function<void(const ChatMessage&)>;

    /// The competitor's lines reach `receiveMessage` until `release`; `pushMessage` sends any line.
    static void StartRoom(const Object* ReceiveObject, Handler receiveMessage, Handler& pushMessage,
                          Release& release);
};
