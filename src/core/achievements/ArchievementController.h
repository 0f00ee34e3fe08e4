#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/ui/ScrollView.h"

class AchievementItemController;

/// The popup "Achievement". It copies the one row of its template for every achievement, and of each type
/// shows the first that has not paid today.
class ArchievementController : public Component {
public:
    static constexpr char kTemplate[] = "Achievement";

    /// In the order of the achievement list.
    std::vector<Ref<AchievementItemController>> achievements;
    /// What springs in: the popup has appeared once this has a scale of 1.
    Ref<Node> Content;
    Ref<ScrollView> ScrollRect;
    Curve ScrollCurve;

    /// Shows the scene's popup in front, making it the first time.
    static ArchievementController& showAchievementPopup();
    /// The scene's popup, hidden or not; null before it is made.
    static ArchievementController* getAvailableAchievementPopup();

    void show();
    void hide();
    void deactive() { node().setActive(false); }

    void UpdateView();
    /// Glides to the first row that can be claimed, if there is one.
    void ApplyScrollRect();

private:
    void whenCreated() override;
    void whenEnabled() override;

    Routine scrollOnceShown();
    float scrollPositionOf(const Node& row) const;
};
