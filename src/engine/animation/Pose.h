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
    void beginBlend(float seconds);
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

        Mix mix;
        Ref<Node> node;
        float rest = 0;
        float wanted = 0;
        std::optional<float> shown;
        /// From the wanted value to the shown one, when the blend began.
        float gap = 0;

        /// Looks the path up only while its node is missing or has left the tree.
        Node* findNode(Node& root);
        /// Takes a position that somebody else has set as the new rest position.
        void noticeMove(const Node& target);
        float measureGap() const;
        void write(Node& target, float value) const;
    };

    /// A deque, since writing a channel runs game code, which may add more.
    std::deque<Channel> channels_;
    bool blendBegins_ = false;
    float blendLength_ = 0;
    float blendElapsed_ = 0;
};
