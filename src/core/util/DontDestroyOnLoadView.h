#pragma once

#include "engine/scene/World.h"

/// The first top-level node to carry one survives every scene load; any later one destroys itself.
class DontDestroyOnLoadView : public Component {
private:
    void whenCreated() override {
        if (world().findAll<DontDestroyOnLoadView>().size() > 1) {
            node().destroy();
        } else {
            world().keepAcrossScenes(node());
        }
    }
};
