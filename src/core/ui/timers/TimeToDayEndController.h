#pragma once

#include "engine/scene/Component.h"

/// Writes the time left until local midnight, as "2:45:54", into the first text at or below its node.
class TimeToDayEndController : public Component {
public:
    void UpdateView();

private:
    void firstFrame() override;
};
