#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

/// Plays a figure's named animations on numbered tracks, one after another on each; a higher track overrides
/// a lower one. An animation that is set in a template is the one that its copies start with.
class SkeletonAnimator : public Component {
public:
    /// False: it moves in real time, so also while the game is paused.
    bool UseTimeScale = true;
    /// Its own speed; 0 freezes the figure.
    float timeScale = 1;
    /// Seconds for which the pose glides from one animation into the next.
    float blendTime = 0.12f;

    // Raised during the animation step, for any track, with the animation's name.

    Event<const std::string&> onStart;
    /// At the end of each pass.
    Event<const std::string&> onComplete;
    /// It has left its track: it was replaced, or was not looped and is over.
    Event<const std::string&> onEnd;

    /// Makes a clip known under a name. Whether it loops is decided when it is played.
    SkeletonAnimator& addClip(const std::string& name, SharedClip clip);
    /// Seconds; 0 for a name that is not known.
    float animationLength(std::string_view name) const;

    /// Replaces what plays and what is queued on the track. A name that is not known is a fault.
    void setAnimation(int track, const std::string& name, bool loop);
    /// Plays it when the animation before it next reaches its end, or now on an empty track.
    void queueAnimation(int track, const std::string& name, bool loop);
    /// Empty when nothing plays on the track.
    std::string currentAnimation(int track) const;

private:
    struct Entry {
        std::string name;
        bool loop;
    };
    struct Track {
        /// The first one is playing.
        std::vector<Entry> entries;
        int passesSeen = 0;
    };
    struct Notice {
        Event<const std::string&> SkeletonAnimator::*event;
        std::string name;
    };

    void whenEnabled() override { awaitsFirstPose_ = true; }
    void animate() override;
    void arrange() override;

    void startFirstEntry(int index);
    void noticeCompletion(int index);
    void raiseNotices();

    ClipPlayer player_;
    std::map<int, Track> tracks_;
    std::vector<Notice> notices_;
    bool awaitsFirstPose_ = false;
};
