#pragma once

#include "online/social/chat/OnlineChatViewBubbleController.h"

class ScrollView;
class StateAnimator;

/// Where the lines of both sides appear.
class OnlineChatViewPanelController : public Component {
public:
    Ref<OnlineChatViewBubbleMessageController> playerBubble;
    Ref<OnlineChatViewBubbleMessageController> competitorBubble;
    /// Has the trigger "show".
    Ref<StateAnimator> anim;
    /// Only for a panel that scrolls.
    Ref<ScrollView> scrollRect;

    void addPlayerMessage(const std::string& str) const { playerBubble->showMessage(str); }
    void addCompetitorMessage(const std::string& str) const { competitorBubble->showMessage(str); }
    /// Draws the eye to the latest line.
    void addNewMessage();
};
