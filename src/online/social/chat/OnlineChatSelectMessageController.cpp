/*
 * Turns a picked phrase or emoticon into a chat line. An item finds the popup above it in the
 * scene, and the popup finds the chat hub above itself, sends through it and hides. Items must
 * therefore sit below the popup, and the popup below the hub.
 */
#include "online/social/chat/OnlineChatSelectMessageController.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "online/social/chat/ChatEmoticonList.h"
#include "online/social/chat/OnlineChatController.h"
#include "online/social/chat/OnlineChatMessageList.h"

namespace {

const OnlineChatSelectMessageController& selectionOf(const Component& item) {
    return *Ref(item.node().findAbove<OnlineChatSelectMessageController>());
}

}  // namespace

void OnlineChatSelectMessageController::choose(const std::string& line) const {
    Ref(node().findAbove<OnlineChatController>())->serverCommunicate->sendMessage(line);
    hide();
}

void OnlineChatSelectMessageItemController::firstFrame() {
    message->text = OnlineChatMessageList::getString(messageID);
}

void OnlineChatSelectMessageItemController::sendMessage() const {
    selectionOf(*this).choose(OnlineChatMessageList::getString(messageID));
}

void OnlineChatSelectEmoticonItemController::firstFrame() {
    // Unlike a phrase's index, this one is not clamped: at() throws for anything outside 0 to 9.
    emoticon->sprite = ChatEmoticonList::emos().at(messageID).getImage();
}

void OnlineChatSelectEmoticonItemController::sendMessage() const {
    selectionOf(*this).choose(ChatEmoticonList::emos().at(messageID).key);
}
