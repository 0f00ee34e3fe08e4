/*
 * Connects a chat to the gameplay controller in both directions, wrapping its plain strings in
 * `ChatMessage` and unwrapping them again. `pushMessage` is overwritten with a sender that looks
 * the controller up at each call, so it does not depend on `release`.
 */
#include "online/protocol/FOnChat.h"

#include "online/protocol/OnlineCommunicateGameplayController.h"

void FOnChat::StartRoom(const Object* ReceiveObject, Handler receiveMessage, Handler& pushMessage,
                        Release& release) {
    using Controller = OnlineCommunicateGameplayController;
    const auto receive = [receiveMessage](const std::string& line) { receiveMessage({line}); };
    pushMessage = [](const ChatMessage& line) { Controller::i().Chat(line.message); };
    release = subscribe(Controller::i(), &Controller::onDoneChat,
                        OCAction<const std::string&>{ReceiveObject, receive});
}
