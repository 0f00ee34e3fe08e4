#include "menus/rewards/ReadyButton.h"

#include "core/ui/timers/CountdownController.h"
#include "engine/scene/Resources.h"

void ReadyButton::whenCreated() {
    countdownTemplate->node().setActive(false);
}

void ReadyButton::UpdateUI() {
    if (countdown_) countdown_->destroy();

    const float left = secondsLeft();
    mark->setActive(left <= 0);
    if (left <= 0 || left == kInfinity) return;

    auto& countdown = instantiate(*countdownTemplate, countdownTemplate->node().parent());
    countdown.duration = left;
    countdown.onCountFinish.add(*this, &ReadyButton::UpdateUI);
    countdown_ = countdown.node();
    countdown_->setActive(true);
}
