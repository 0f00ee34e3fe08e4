#pragma once

#include "engine/draw/Text.h"
#include "online/social/FOnPlayerRecord.h"

/// Shows the player's online record: that of the last visit, and from the end of its first frame the current.
class OnlinePlayerRecordController : public Component {
public:
    Ref<Text> win;
    Ref<Text> draw;
    Ref<Text> lose;
    Ref<Text> mwin;
    Ref<Text> win_ratio;
    Ref<Text> kills;
    Ref<Text> headshot;
    Ref<Text> survival_score;
    Ref<Text> countdown_score;

    /// Shows the record, and stores it as the one last shown.
    void setRecord(const FOnPlayerRecord::Records& records);

private:
    void firstFrame() override;
    Routine _setRecord(FOnPlayerRecord::Records records);
};
