/*
 * Mixes the numbers of all playing states and writes the results to the nodes. Each pair of path
 * and property, with the name for custom values, has a channel that gathers weighted contributions
 * until `apply` resolves them. A channel remembers what it last showed, which lets it glide from
 * there and notice when something else has moved the node.
 */
#include "engine/animation/Pose.h"

#include "engine/draw/Graphic.h"
#include "engine/ui/Canvas.h"

using Property = AnimationClip::Property;

namespace {

Vec2 withAxis(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

void setColor(Node& node, float Color::*part, float value) {
    if (auto* graphic = node.find<Graphic>()) graphic->color.*part = clamp01(value);
}

}  // namespace

std::size_t Pose::channelOf(const AnimationClip::Track& track) {
    const auto found = std::ranges::find_if(channels_, [&](const Channel& channel) {
        return channel.property == track.property && channel.path == track.path &&
               channel.customName == track.customName;
    });
    // Channels are only appended, so the indices kept by the states stay good. A custom track that
    // matches an existing channel uses the setter of the first.
    if (found != channels_.end()) return found - channels_.begin();
    channels_.push_back({track.path, track.property, track.customName, track.setter});
    return channels_.size() - 1;
}

void Pose::contribute(std::size_t channel, float value, bool fromRest, int layer, float weight) {
    Mix& mix = channels_[channel].mix;
    if (std::exchange(mix.openLayer, layer) != layer) mix.closeLayer();
    mix.open.value += value * weight;
    mix.open.rest += fromRest ? weight : 0;
    mix.open.weight += weight;
}

void Pose::beginBlend(float seconds) {
    blendBegins_ = true;
    blendLength_ = seconds;
    blendElapsed_ = 0;
}

void Pose::apply(Node& root) {
    const bool blendBegins = std::exchange(blendBegins_, false);
    const float gapLeft = blendLength_ > 0 ? 1 - eased(Ease::InOutSine, blendElapsed_ / blendLength_) : 0;

    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        channel.mix.closeLayer();
        // The mix is emptied even if the node is missing, or contributions would pile up from
        // frame to frame.
        const Sum sum = std::exchange(channel.mix, {}).total;
        // A blend runs to its end even where the clip that it leads into is already over.
        if (sum.weight == 0 && channel.gap == 0) continue;
        Node* target = channel.findNode(root);
        if (!target) continue;

        channel.noticeMove(*target);
        // Dividing by the weight lets a lone state at 0.25 pose fully. An offset of 2 at weight 1
        // over a rest of 10 gives 12.
        if (sum.weight > 0) channel.wanted = (sum.value + sum.rest * channel.rest) / sum.weight;
        // The gap needs the new `wanted` and the old `shown`, so it is measured between the two
        // assignments. From 10 to 30 it is -20, and halfway through the glide the channel shows
        // 20.
        if (blendBegins) channel.gap = channel.measureGap();
        // With its gap gone, a channel that no state feeds is skipped from the next call on and
        // leaves the node alone.
        if (gapLeft == 0) channel.gap = 0;
        channel.shown = channel.wanted + channel.gap * gapLeft;
        channel.write(*target, *channel.shown);
    }
}

void Pose::Mix::closeLayer() {
    if (open.weight == 0) return;
    // Weights that add up to more than 1 are scaled down to what is unclaimed; smaller ones leave
    // a remainder. With 1 unclaimed, a layer of weight 0.25 leaves 0.75 for the layers below.
    const float share = unclaimed / std::max(open.weight, 1.f);
    total.value += open.value * share;
    total.rest += open.rest * share;
    total.weight += open.weight * share;
    unclaimed *= 1 - std::min(open.weight, 1.f);
    open = {};
}

Node* Pose::Channel::findNode(Node& root) {
    Node* target = node;
    if (target && !target->isDoomed() && target->isWithin(root)) return target;
    Node* found = root.findChild(path);
    // What was shown belonged to another node, so neither a glide nor the rest position may carry
    // over from it.
    if (found != target) shown.reset();
    node = found;
    return found;
}

void Pose::Channel::noticeMove(const Node& target) {
    if (property != Property::X && property != Property::Y) return;
    const float now = target.anchoredPosition()[property == Property::X ? 0 : 1];
    // A position other than the one last shown was set from outside and becomes the new rest. If
    // an offset of 2 shows 12 and the node is put at 50, it next shows 52. An empty `shown` also
    // counts as moved, which reads the rest of a newly found node.
    if (shown == now) return;
    rest = wanted = now;
    shown.reset();
    gap = 0;
}

float Pose::Channel::measureGap() const {
    if (!shown || property == Property::Active) return 0;
    return property == Property::Rotation ? wrapDegrees(*shown - wanted) : *shown - wanted;
}

void Pose::Channel::write(Node& target, float value) const {
    switch (property) {
        case Property::X: return target.setAnchoredPosition(withAxis(target.anchoredPosition(), 0, value));
        case Property::Y: return target.setAnchoredPosition(withAxis(target.anchoredPosition(), 1, value));
        case Property::Rotation: return target.setRotation(value);
        case Property::ScaleX: return target.setScale(withAxis(target.scale(), 0, value));
        case Property::ScaleY: return target.setScale(withAxis(target.scale(), 1, value));
        case Property::Opacity: target.findOrAdd<OpacityGroup>().alpha = clamp01(value); return;
        case Property::Red: return setColor(target, &Color::r, value);
        case Property::Green: return setColor(target, &Color::g, value);
        case Property::Blue: return setColor(target, &Color::b, value);
        case Property::Alpha: return setColor(target, &Color::a, value);
        // Mixed switches can give fractions: on at weight 0.6 and off at 0.4 make 0.6, so the node
        // is active.
        case Property::Active: return target.setActive(value >= 0.5f);
        case Property::Custom: return guarded([&] { setter(target, value); });
    }
}
