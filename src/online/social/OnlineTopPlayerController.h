#pragma once

#include "online/protocol/FOnTopPlayer.h"

class OnlineTopPlayerArranger;

/// The day's ranking. It shows the list of the last visit and then takes one list from the server, in which
/// the player's row moves to its new place. The flag "show" of its node's `StateAnimator` reveals the list.
class OnlineTopPlayerController : public Component {
public:
    Ref<Node> panel;
    Ref<OnlineTopPlayerArranger> arranger;

    /// Logs out, and enters the lobby again to ask for a new name.
    void RenameButton();

private:
    void firstFrame() override;
    void whenDestroyed() override { runOnce(release); }

    Routine InitInfo();
    Routine updateContent(FOnTopPlayer::PlayerList info);
    void showList(const FOnTopPlayer::PlayerList& list);

    Release release;
};
