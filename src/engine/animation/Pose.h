#pragma once

#include <deque>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"

/// Blends what the playing clips want for each animated number (a channel), and writes it to the nodes.
class Pose {
public:
    /// The same for all tracks that animate the same number.
    std::size_t channelOf(const AnimationClip::Track& track);

    /// Adds one track's wish to the next `apply`. Higher layers must come first.
    void contribute(std::size_t channel, float value, bool fromRest, int layer, float weight);
    /// Writes the channels that got a contribution, and leaves the others alone.
    void apply(Node& root);

    /// Hides the jump that the next `apply` would make, and lets it out over `seconds`.
    void beginBlend(float seconds) { nextBlend_ = seconds; }
    void advanceBlend(float seconds) { blendElapsed_ += seconds; }

private:
    /// A weighted sum, in which `rest` is the weight of the node's rest position.
    struct Sum {
        float value = 0;
        float rest = 0;
        float weight = 0;
    };

    struct Mix {
        Sum total;
        Sum open;  ///< The layer that is being added.
        int openLayer = 0;
        float unclaimed = 1;

        void closeLayer();
    };

    struct Channel {
        std::string path;
        AnimationClip::Property property;
        std::string customName;
        AnimationClip::Setter setter;

        Mix mix{};
        Ref<Node> node{};
        std::optional<float> shown{};
        float rest = 0;
        /// From the wanted value to the shown one, when the blend began.
        float gap = 0;

        Node* findNode(Node& root);
        float wanted(const Node& target, const Sum& sum);
        void write(Node& target, float value) const;
    };

    /// A deque, since writing a channel runs game code, which may add more.
    std::deque<Channel> channels_;
    std::optional<float> nextBlend_;
    float blendLength_ = 0;
    float blendElapsed_ = 0;
};
