#pragma once

#include "core/scene/Popup.h"

class Image;
class Text;

/// The popup from which the player picks what to say. Its buttons are below.
class OnlineChatSelectMessageController : public Component {
public:
    Ref<Popup> popup;

    void show() const { popup->show(); }
    void hide() const { popup->hide(); }
    /// Sends the line and closes.
    void choose(const std::string& line) const;
};

class OnlineChatSelectMessageItemController : public Component {
public:
    /// An index of `OnlineChatMessageList`.
    int messageID = 0;
    Ref<Text> message;

    void sendMessage() const;

private:
    void firstFrame() override;
};

class OnlineChatSelectEmoticonItemController : public Component {
public:
    /// An index of `ChatEmoticonList`.
    int messageID = 0;
    Ref<Image> emoticon;

    void sendMessage() const;

private:
    void firstFrame() override;
};
