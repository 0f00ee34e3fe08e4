/*
 * Registers the reward popups as templates and the lucky wheel's screen as a scene.
 */
#include "content/popups/RewardPopups.h"

#include "content/screens/SpinScene.h"
#include "core/scene/SceneManager.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "menus/rewards/DailyRewardController.h"
#include "menus/rewards/FreeVideoBenefitController.h"
#include "menus/rewards/OnlineGiftController.h"
#include "menus/rewards/SpinNotificationController.h"
#include "menus/rewards/VideoRewardController.h"

void registerRewards() {
    resources().addTemplate(DailyRewardController::kTemplate, buildDailyReward);
    resources().addTemplate(OnlineGiftController::kTemplate, buildOnlineGift);
    resources().addTemplate(FreeVideoBenefitController::kTemplate, buildFreeVideoBenefit);
    resources().addTemplate(VideoRewardController::kTemplate, buildVideoReward);
    resources().addTemplate(SpinNotificationController::kTemplate, buildSpinNotification);
    // The wheel is a whole scene, so it goes to the world under a scene name, while the notice
    // that leads to it is a template among the resources. Both registrations are needed for the
    // wheel and its notice to be reachable by name.
    world().addScene(scenes::kSpin, buildSpinScene);
}
