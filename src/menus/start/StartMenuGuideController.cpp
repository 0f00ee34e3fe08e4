/*
 * Waits briefly, then shows the play button's guide if the stored preference says it was never
 * completed.
 */
#include "menus/start/StartMenuGuideController.h"

#include "core/prefs/GuidePref.h"
#include "core/util/UniGOFunc.h"
#include "engine/base/Log.h"
#include "menus/start/PlayButtonGuideController.h"

Routine StartMenuGuideController::guideNewPlayer() {
    co_await endOfFrame();
    co_await nextFrame();
    if (!GuidePref::isStartGuided.getValue()) startPlayButtonGuide();
}

void StartMenuGuideController::startPlayButtonGuide(std::function<void()> onComplete) {
    // Drops the listener of an earlier call, so that a guide started twice completes once, with
    // the latest `onComplete`.
    playButtonGuide->onGuideCompleted.removeAdded();
    playButtonGuide->onGuideCompleted.add(*this, [onComplete = std::move(onComplete)] {
        // Stored at the touch, not when the guide appears.
        GuidePref::isStartGuided.setValue(true);
        if (onComplete) onComplete();
        debugLog("Completed start guide");
    });
    UniGOFunc::SingleActive(playButtonGuide->node());
}
