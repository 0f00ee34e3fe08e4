#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// A speech bubble with one line or one emoticon. Its node's `StateAnimator` has the trigger "hide", whose
/// animation is expected to destroy it.
class OnlineChatViewBubbleController : public Component {
public:
    std::string text;
    Ref<Text> content;
    /// A bubble may do without these three.
    Ref<Image> emoticon;
    Ref<Node> textBubble;
    Ref<Node> emoticonBubble;

    /// For an inactive template: shows a copy beside it.
    OnlineChatViewBubbleController& showPopup(const std::string& line) const;

private:
    void firstFrame() override;
};

/// The place from which one side speaks, one bubble at a time.
class OnlineChatViewBubbleMessageController : public Component {
public:
    /// The templates. It uses the one that faces the middle of the screen.
    Ref<OnlineChatViewBubbleController> rightFacing;
    Ref<OnlineChatViewBubbleController> leftFacing;
    Event<> onShown;

    void showMessage(const std::string& str);

private:
    Ref<OnlineChatViewBubbleController> oldMessage;
};
