#pragma once

#include "menus/rewards/CountdownCopy.h"

/// A button for a reward that comes after a wait: it counts the wait down, and then shows a mark.
class ReadyButton : public Component {
public:
    /// Stays hidden; each wait is shown by a copy beside it.
    Ref<CountdownController> countdownTemplate;
    Ref<Node> mark;

    void UpdateUI();

private:
    /// 0 or less when the reward is ready, and infinity when no more is to come.
    virtual float secondsLeft() const = 0;

    void whenCreated() override;
    void firstFrame() override { UpdateUI(); }

    CountdownCopy countdown_;
};
