#pragma once

#include "engine/scene/Component.h"

/// Which one popup a menu opens by itself as it starts.
namespace MenuPopupPriority {

/// The first that is due of: the daily reward, the notice of a free spin, an unopened chest, a notification.
void apply();
/// The last of those alone. All menus together make at most one attempt in 30 seconds.
void attemptNotification();

}  // namespace MenuPopupPriority

/// Attempts a notification as its screen starts, whatever else is due.
class StartScreenNotificationChecker : public Component {
    void firstFrame() override { MenuPopupPriority::attemptNotification(); }
};
