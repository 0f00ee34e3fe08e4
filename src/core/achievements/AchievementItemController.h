#pragma once

#include "core/achievements/ArchievementList.h"
#include "engine/draw/Image.h"

/// One row of the achievement popup. Its children are the texts "Description", "Coin", "Count" and "Order",
/// the bar "Count/Process/Top", and the two states of its button, "Claim" and "Nonclaim".
class AchievementItemController : public Component {
public:
    /// The row's place in the achievement list.
    int achievementID = 0;
    /// Switched on for an achievement that gives a chest, and the picture of that chest.
    Ref<Node> ChestTranform;
    Ref<Image> ChestImage;
    /// "Claim" is showing.
    bool IsClaimable = false;

    const ArchievementList::ArchievementInfo& entry() const;

    /// Shows the achievement as it stands. A daily one that has paid today hides its row.
    void UpdateView();
    void claim();

private:
    void whenEnabled() override { UpdateView(); }

    void showProgress(const ArchievementInterface& achievement);
    void showCount(std::int64_t count, std::int64_t target, float fill);
    void setText(std::string_view childName, std::string text);
};
