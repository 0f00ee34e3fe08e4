/*
 * Shows each chat line in a fresh copy of a template bubble, as a picture if the line is exactly
 * an emoticon's key and as text otherwise. A new bubble first tells its side's previous one to
 * hide.
 */
#include "online/social/chat/OnlineChatViewBubbleController.h"

#include "engine/animation/StateAnimator.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Resources.h"
#include "online/social/chat/ChatEmoticonList.h"

OnlineChatViewBubbleController& OnlineChatViewBubbleController::showPopup(const std::string& line) const {
    OnlineChatViewBubbleController& bubble = instantiate(*this, node().parent());
    const ChatEmoticonList::Emo* emo = ChatEmoticonList::getEmoticon(line);
    // Only stored here; the copy's own firstFrame() puts it into the content.
    if (!emo) bubble.text = line;
    if (emo && bubble.emoticon) bubble.emoticon->sprite = emo->getImage();
    if (bubble.textBubble) bubble.textBubble->setActive(!emo);
    if (bubble.emoticonBubble) bubble.emoticonBubble->setActive(emo != nullptr);
    bubble.node().setActive(true);
    return bubble;
}

void OnlineChatViewBubbleController::firstFrame() {
    content->text = text;
}

void OnlineChatViewBubbleMessageController::showMessage(const std::string& str) {
    if (oldMessage) oldMessage->get<StateAnimator>().trigger("hide");
    // A speaker at x = 3 uses leftFacing and one at x = -3 rightFacing; 0 counts as the right
    // half.
    oldMessage = (node().worldPosition().x >= 0 ? leftFacing : rightFacing)->showPopup(str);
    onShown();
}
