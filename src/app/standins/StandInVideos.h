#pragma once

#include "core/services/RewardedVideoService.h"

/// Stands in for the advertising service: a video is a placard that covers and pauses the game for three
/// seconds, and that can be closed early for no reward. Loading always succeeds at once.
///
/// Like the real service it reports from another thread. The caller waits for that thread, so a report always
/// lands in the same frame, a seeded run repeats exactly, and nothing here needs a lock.
class StandInVideos : public RewardedVideoService {
public:
    static constexpr float kSeconds = 3;

    void initialize(const std::string& /*appId*/) override {}
    void setListener(Listener* listener) override { listener_ = listener; }

    void load(const std::string& adUnit) override;
    bool isLoaded() const override { return state_ == State::Loaded; }
    void show() override;

private:
    enum class State { Empty, Loaded, Showing };

    void finish(bool watched);
    void report(void (Listener::*event)());

    Listener* listener_ = nullptr;
    State state_ = State::Empty;
};
