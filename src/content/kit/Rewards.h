#pragma once

#include "content/kit/Buttons.h"
#include "menus/rewards/Reward.h"

namespace kit {

/// A picture with an amount across its foot.
struct RewardTile {
    Node& node;
    Image& icon;
    Text& amount;
};
/// An empty one, for a rule to fill in. `size` is that of the picture.
RewardTile rewardTile(Node& parent, std::string name, float size, Color color = theme::kWhite);

Sprite iconOf(Reward::Kind kind);
Words nameOf(Reward::Kind kind);

/// "Reward": a tile for each share, as large as they fit into `area` around the node's origin.
Node& rewardView(Node& parent, const Reward& reward, Vec2 area);

/// A card with a "Header" band for a line of words, over the reward in a sunlit "Window".
Node& rewardCard(Node& parent, std::string name, const Reward& reward, Vec2 size);

/// Lays a golden frame and header over such a card, to single it out.
Node& spotlight(Node& card, std::string name, const Words& words);

/// Darkens such a card and ticks it off.
Node& collectedVeil(Node& card);

/// Bursts over that node, with a jingle, confetti and the reward itself rising. It plays on the top canvas,
/// so it outlasts a popup that closes, and it lets touches through.
void celebrate(const Node& over, const Reward& reward);

Widget<Button> collectButton(Node& parent, std::string name);

/// The foot of a popup that pays once for free and once more for a video. Show and hide the two holders;
/// while neither shows, `idleHint` does.
struct ClaimButtons {
    Node& collectHolder;
    Button& collect;
    Node& videoHolder;
    Button& video;
};
ClaimButtons claimButtons(Node& body, const Words& videoWords, const Words& idleHint);

/// The same, handed to a reward popup's controller and wired to its two handlers.
template <class Popup>
void claimButtons(Node& body, Popup& popup, const Words& videoWords, const Words& idleHint) {
    const ClaimButtons buttons = claimButtons(body, videoWords, idleHint);
    popup.collectButton = buttons.collectHolder;
    popup.freeCollectButton = buttons.videoHolder;
    buttons.collect.wire(popup, &Popup::CollectButton);
    buttons.video.wire(popup, &Popup::FreeCollectButton);
}

}  // namespace kit
