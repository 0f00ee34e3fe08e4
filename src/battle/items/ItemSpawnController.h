#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Drops pickups from anywhere along the top edge of its rectangle, on a schedule or when asked to.
class ItemSpawnController : public Component {
public:
    /// Seconds from each enabling to the first drop. Negative, it drops only when asked to.
    float delayFirst = 0;
    /// Seconds between drops.
    float delayRangeMin = 0;
    float delayRangeMax = 0;
    /// The templates, each as likely as the others.
    std::vector<Ref<Node>> items;
    /// Off, a drop that is due waits.
    bool playing = true;

    /// Drops one now, unless the spawner is inactive or a single-player match is between lives.
    void genNewItem();
    /// Holds the schedule, and the pickups in mid-air.
    void stopAll() { setPlaying(false); }
    void enableAll() { setPlaying(true); }

private:
    void whenEnabled() override;
    void whenDisabled() override { stopRoutines(); }

    Routine keepDropping();
    void genNewitem(const Node& item);
    float getDelay() const;
    void setPlaying(bool value);
};
