/*
 * Plays a pretend video as a popup with a clock. StandInVideos goes from Empty to Loaded to
 * Showing and back, and Playback tells it through one callback whether the player watched to the
 * end.
 */
#include "app/standins/StandInVideos.h"

#include <thread>

#include "content/popups/VideoPlacard.h"
#include "core/scene/Popup.h"
#include "core/util/UniGOFunc.h"

namespace {

/// Runs a placard's clock and holds the game's. It ends exactly once, also when its scene goes first.
class Playback : public Component {
public:
    using End = std::function<void(bool watched)>;

    explicit Playback(End onEnd) : onEnd_(std::move(onEnd)) {}

private:
    void whenCreated() override {
        foundScale_ = std::exchange(gameTime().scale, 0);
        get<VideoPlacard>().showTime(0, StandInVideos::kSeconds);
        get<VideoPlacard>().onClose.add(*this, [this] { close(false); });
    }

    void update() override {
        // After the end the clock must not run on or close the popup again.
        if (!onEnd_) return;
        elapsed_ += gameTime().realDelta();
        get<VideoPlacard>().showTime(elapsed_, StandInVideos::kSeconds);
        if (elapsed_ >= StandInVideos::kSeconds) close(true);
    }

    // Does nothing after an ordinary close, which has already emptied onEnd_.
    void whenDisabled() override { end(false); }

    void close(bool watched) {
        get<Popup>().hide();
        end(watched);
    }

    void end(bool watched) {
        if (!onEnd_) return;
        // Time that runs again already, as after a change of scene, is no longer ours to set.
        if (gameTime().scale == 0) gameTime().scale = foundScale_;
        // Emptied before the call, so that whatever the callback sets off cannot end the playback
        // a second time.
        std::exchange(onEnd_, nullptr)(watched);
    }

    End onEnd_;
    float foundScale_ = 1;
    float elapsed_ = 0;
};

}  // namespace

void StandInVideos::load(const std::string& /*adUnit*/) {
    if (state_ != State::Empty) return;
    state_ = State::Loaded;
    report(&Listener::HandleAdLoadedVideoRewarded);
}

void StandInVideos::show() {
    if (!isLoaded()) return;
    UniGOFunc::InstantiatePopup(VideoPlacard::kTemplate).add<Playback>([this](bool watched) {
        finish(watched);
    });
    state_ = State::Showing;
    report(&Listener::HandleAdOpeningVideoRewarded);
    report(&Listener::HandleAdStartedVideoRewarded);
}

void StandInVideos::finish(bool watched) {
    // Set before the reports, because load ignores calls in any other state: a listener can then
    // ask for the next video from within its handler. The reward is reported ahead of the closing.
    state_ = State::Empty;
    if (watched) report(&Listener::HandleRewardBasedVideoRewarded);
    report(&Listener::HandleAdCloseVideoRewarded);
}

void StandInVideos::report(void (Listener::*event)()) {
    if (listener_) std::thread(event, listener_).join();
}
