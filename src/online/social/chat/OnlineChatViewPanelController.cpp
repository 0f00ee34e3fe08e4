/*
 * Activates the panel and triggers its "show" animation, leaving the scrolling, if there is any,
 * to the frame's end.
 */
#include "online/social/chat/OnlineChatViewPanelController.h"

#include "core/util/UniGOFunc.h"
#include "engine/animation/StateAnimator.h"
#include "engine/ui/ScrollView.h"

void OnlineChatViewPanelController::addNewMessage() {
    node().setActive(true);
    anim->trigger("show");
    if (scrollRect) start(UniGOFunc::endFrameCoroutine([this] { scrollRect->setNormalizedPosition(0); }));
}
