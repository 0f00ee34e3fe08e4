#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace socketplugin {
struct Ranking;
}

/// One of yesterday's best. Until it is given one, it stays as content made it.
class TopYesterdayItemController : public Component {
public:
    Ref<Text> recorderName;
    Ref<Image> flag;
    Ref<Text> score;

    void setValue(const socketplugin::Ranking& rank);
};

/// Fills in yesterday's top five once, when the server has had the time to send them, and removes itself.
class TopYesterdayController : public Component {
public:
    /// The best first; five at most.
    std::vector<Ref<TopYesterdayItemController>> items;

    void InitValue();

private:
    void firstFrame() override;
};
