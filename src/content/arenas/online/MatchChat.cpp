/*
 * Builds the chat of a match: bubbles for both contenders, a picker of phrases and emoticons, and
 * the button that opens it. `chat` makes a hub and a communicator that refer to each other, then
 * gives the hub the bubble panel and the picker. Pressing a phrase or a face calls `sendMessage`
 * on its item, whose id is the index in the list. A bubble's animator shows it, holds it, hides it
 * and then destroys it.
 */
#include "content/arenas/online/MatchViews.h"
#include "content/kit/Kit.h"
#include "engine/animation/StateAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "online/social/chat/ChatEmoticonList.h"
#include "online/social/chat/OnlineChatController.h"
#include "online/social/chat/OnlineChatMessageList.h"
#include "online/social/chat/OnlineChatSelectMessageController.h"
#include "online/social/chat/OnlineChatViewPanelController.h"

namespace match {
namespace {

constexpr float kBubbleSeconds = 3.5f;
constexpr float kLongestLine = 150;
constexpr BoxStyle kBubbleBox{theme::kWhite, theme::kCream, 13, theme::kInk, theme::kOutline};
/// From the tip of the tail to the top of the bubble, and to its outer side.
constexpr float kTailLength = 7;
constexpr float kTailInset = 22;

constexpr Vec2 kButtonPlace{-34, 34};
// The rows take 12 + 2 * 50 + 4 + 2 * 46 = 208 of the 224. Across, 376 holds three phrases (354)
// or five emoticons (350), so more than six phrases or ten emoticons need a wider panel.
constexpr Vec2 kPickerSize{376, 224};
constexpr Vec2 kPhraseCell{118, 46};
constexpr Vec2 kEmoticonCell{70, 50};

AnimationClip bubbleShowing() {
    AnimationClip clip(Wrap::Hold);
    // Growing takes 0.25 s, but the clip lasts 3.5 s, and the move to "hiding" waits for its end,
    // so the bubble stays up to be read.
    clip.scale("", {{0, 0.3f}, {0.25f, 1, Ease::OutBack}}).lasting(kBubbleSeconds);
    return clip;
}

AnimationClip bubbleHiding() {
    constexpr float kSeconds = 0.12f;
    AnimationClip clip(Wrap::Hold);
    // The event falls on the last key, when the bubble has shrunk to 0.2, and destroys the node,
    // so a bubble plays through only once.
    clip.scale("", {{0, 1}, {kSeconds, 0.2f, Ease::InQuad}}).event(kSeconds, [](Node& bubble) {
        bubble.destroy();
    });
    return clip;
}

/// It hangs from its origin by a tail, and reaches out to the right (1) or to the left (-1).
OnlineChatViewBubbleController& addBubble(Node& anchor, float facing) {
    Node& node = anchor.addChild("Bubble");
    node.setActive(false);
    auto& bubble = node.add<OnlineChatViewBubbleController>();
    // Facing 1 puts the top left corner at (-22, -7), so the box starts 22 to the left of the tail
    // and reaches right. Facing -1 puts the top right corner at (22, -7).
    const Vec2 corner = facing > 0 ? anchor::kTopLeft : anchor::kTopRight;
    const Vec2 place{-facing * kTailInset, -kTailLength};

    Node& line = kit::row(node, "Line").pivoted(corner).at(place).sized({0, 32});
    line.get<Stack>().padding = 14;
    line.add<RoundedBox>(kBubbleBox);
    bubble.textBubble = line;
    bubble.content = kit::text(line, "Text", {}, kit::plain(kit::kBodySize), theme::kInk);
    // The line's characters are shown as they stand, and none are taken as formatting.
    bubble.content->markup = false;
    bubble.content->maxWidth = kLongestLine;

    Node& picture = kit::box(node, "Picture", kBubbleBox).pivoted(corner).at(place).sized({52, 48});
    bubble.emoticonBubble = picture;
    bubble.emoticon = kit::icon(picture, "Emoticon", {}, 40).pinned(anchor::kCenter);

    kit::picture(node, "Tail", "bubble-tail");
    node.add<AudioSource>("chat").playOnCreate = true;
    // Real time keeps a bubble going while the game's time stands still. It hides when its time is
    // up, or earlier on the trigger "hide".
    node.add<StateAnimator>(TimeBase::Real)
        .state("showing", bubbleShowing())
        .state("hiding", bubbleHiding())
        .after("showing", "hiding")
        .onTrigger("showing", "hiding", "hide");
    return bubble;
}

OnlineChatViewBubbleMessageController& addAnchor(Node& panel, const Contender& who) {
    Node& node = panel.addChild(who.name).at(who.place(kAvatarPlace + Vec2{-6, -24}));
    auto& anchor = node.add<OnlineChatViewBubbleMessageController>();
    anchor.rightFacing = addBubble(node, 1);
    anchor.leftFacing = addBubble(node, -1);
    return anchor;
}

/// A line from the competitor makes `answer` nod.
OnlineChatViewPanelController& addViewPanel(Node& chat, Node& answer) {
    Node& node = chat.addChild("Bubbles").pinned(anchor::kTop);
    auto& panel = node.add<OnlineChatViewPanelController>();
    panel.playerBubble = addAnchor(node, kPlayer);
    panel.competitorBubble = addAnchor(node, kCompetitor);
    panel.competitorBubble->onShown.wire(panel, &OnlineChatViewPanelController::addNewMessage);
    const Curve nod{{0, 1}, {0.1f, 1.25f, Ease::OutQuad}, {0.5f, 1, Ease::OutBounce}};
    // "still" moves nothing. The trigger works from any state, so a new line need not wait for the
    // last nod to end.
    panel.anim = answer.add<StateAnimator>(TimeBase::Real)
                     .state("still")
                     .state("nodding", AnimationClip(Wrap::Hold).scale("", nod))
                     .onTrigger(StateAnimator::kAny, "nodding", "show");
    return panel;
}

/// The middle of a cell of two equal rows, the first of them `top` below the top edge.
Vec2 cellPlace(int index, int count, Vec2 cell, float top) {
    // Needs an even `count` of at least 2: 1 would leave no columns to divide by, and 5 would make
    // two columns and a third row. With six phrases and a `top` of 116, index 4 is in row 1,
    // column 1, at (0, -185).
    const int columns = count / 2;
    const int row = index / columns;
    const Vec2 spot{static_cast<float>(index % columns), static_cast<float>(row)};
    return {(spot.x - static_cast<float>(columns - 1) / 2) * cell.x, -top - (spot.y + 0.5f) * cell.y};
}

void addPhrases(Node& picker, float top) {
    using Item = OnlineChatSelectMessageItemController;
    const int count = std::ssize(OnlineChatMessageList::messages);
    for (int index = 0; index < count; ++index) {
        const auto button = kit::button(picker, fmt::format("Phrase {}", index), kit::Secondary, {});
        button.sized(kPhraseCell - Vec2{5, 5})
            .pinned(anchor::kTop, cellPlace(index, count, kPhraseCell, top));
        auto& item = button.node().add<Item>();
        item.messageID = index;
        item.message = kit::labelOf(button);
        item.message->style.size = kit::kBodySize;
        button.wire(item, &Item::sendMessage);
    }
}

void addEmoticons(Node& picker, float top) {
    using Item = OnlineChatSelectEmoticonItemController;
    const int count = static_cast<int>(ChatEmoticonList::emos().size());
    for (int index = 0; index < count; ++index) {
        const auto face = kit::icon(picker, fmt::format("Emoticon {}", index), {}, kEmoticonCell.y);
        face.pinned(anchor::kTop, cellPlace(index, count, kEmoticonCell, top));
        auto& item = face.node().add<Item>();
        item.messageID = index;
        item.emoticon = face;
        kit::tappable(face).wire(item, &Item::sendMessage);
    }
}

/// The match goes on meanwhile, so it keeps to its corner and hardly dims the rest.
OnlineChatSelectMessageController& addPicker(Node& chat) {
    constexpr float kMargin = 12;
    Node& root = chat.addChild("Picker");
    root.setActive(false);
    auto [popup, body] = kit::overlay(root);
    auto& selection = root.add<OnlineChatSelectMessageController>();
    selection.popup = popup;

    Node& dimmer = root.child("Dimmer");
    dimmer.get<Image>().color.a = 0.2f;
    // The dimmer doubles as a button, so a press beside the panel closes the picker, as the back
    // key does.
    kit::pressOnBackKey(dimmer.add<Button>().wire(selection, &OnlineChatSelectMessageController::hide));

    Node& picker = kit::panel(body, "Panel", kPickerSize).pivoted(anchor::kBottomRight);
    picker.pinned(anchor::kBottomRight, {-8, 12});
    addEmoticons(picker, kMargin);
    addPhrases(picker, kMargin + 2 * kEmoticonCell.y + 4);
    return selection;
}

}  // namespace

void chat(Node& interface) {
    Node& node = interface.addChild("Chat").stretched();
    auto& hub = node.add<OnlineChatController>();
    hub.serverCommunicate = node.add<OnlineChatCommunicate>();
    hub.serverCommunicate->controller = hub;

    // Made before the bubbles, because their panel puts the nod's animator on it. The button is
    // added last, when there is a picker to wire it to, and as a child of the corner it nods
    // along.
    Node& corner = node.addChild("Corner").pinned(anchor::kBottomRight, kButtonPlace);
    hub.viewPanel = addViewPanel(node, corner);
    hub.selectMessage = addPicker(node);
    kit::iconButton(corner, "show", kit::Secondary, "icon-chat")
        .wire(*hub.selectMessage, &OnlineChatSelectMessageController::show);
}

}  // namespace match
