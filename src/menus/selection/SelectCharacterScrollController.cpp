/*
 * Brings the nearest card onto the centre mark and keeps the marks and details in line with it.
 * After a drag or a wheel turn, snapWhenSlow() waits for the scroll view to slow down, then
 * SetCenter() glides the card home. Each new movement begins with stopSettling(), so an old glide
 * or wait never competes with it.
 */
#include "menus/selection/SelectCharacterScrollController.h"

#include "core/scene/SceneManager.h"
#include "core/util/TweenAction.h"
#include "engine/ui/ScrollView.h"
#include "menus/selection/CharacterViewController.h"
#include "menus/selection/ScrollCharacterItemController.h"

namespace {

constexpr float kViewPeriod = 0.2f;
constexpr float kSnapSeconds = 0.15f;

}  // namespace

int SelectCharacterScrollController::GetMostCenter() const {
    const auto nearest = std::ranges::min_element(
        Characters, {}, [this](const auto& card) { return std::abs(distanceToCenter(*card)); });
    return static_cast<int>(nearest - Characters.begin());
}

void SelectCharacterScrollController::SetCenter(int ItemID, float Duration) {
    const float distance = distanceToCenter(*Characters.at(ItemID));
    stopSettling();
    // Leftover scrolling speed would carry the card off the mark again.
    ScrollPanel->velocity = 0;
    if (Duration <= 0) return moveCards(distance);

    // The tween gives the total due so far, but moveCards() wants a step: totals of 30, 80 and 100
    // become moves of 30, 50 and 20.
    const auto glide = [this, moved = 0.f](float due) mutable { moveCards(due - std::exchange(moved, due)); };
    ToCenterAction_ = TweenAction::addTweenAction(node(), glide, {0, distance}, Duration);
}

void SelectCharacterScrollController::step(int places) {
    const int count = static_cast<int>(Characters.size());
    // Wraps at both ends: with 5 cards, one place back from card 0 gives (0 - 1 + 5) % 5 = 4. The
    // strip must not be empty.
    SetCenter((GetMostCenter() + places + count) % count, kSnapSeconds);
}

void SelectCharacterScrollController::UpdateCenterView() {
    const int centre = GetMostCenter();
    for (int i = 0; i < std::ssize(Characters); ++i) {
        ScrollCharacterItemController& card = *Characters[i];
        card.Active(i == centre);
        if (SelectionArguments::SinglePlayer) continue;
        // In the right player's turn the left player's mark is not touched, so it goes on showing
        // the choice already made.
        if (SelectionArguments::TwoPlayerSelectState == 0) {
            card.ActivePlayer1(i == centre);
        } else {
            card.ActivePlayer2(i == centre);
        }
    }
    PriceView->SetView(centre);
    CharacterView->SetView(centre);
}

void SelectCharacterScrollController::OnBeginDrag() {
    stopSettling();
}

void SelectCharacterScrollController::OnEndDrag() {
    stopSettling();
    runningWait_ = start(snapWhenSlow());
}

void SelectCharacterScrollController::firstFrame() {
    int first = ShopArmorList::getCurrentArmor().index;
    if (!SelectionArguments::SinglePlayer) {
        first = ShopArmorList::TwoPlayerArmorLeft.getValue();
        if (first < 0 || first >= std::ssize(Characters)) first = 0;
        // The shop may have reloaded the scene after the left player chose.
        Characters[first]->ActivePlayer1(true);
        for (const auto& card : Characters) card->node().child("Border On").destroy();
    }
    SetCenter(first, 0);
    UpdateCenterView();
    callEvery(kViewPeriod, kViewPeriod, [this] { UpdateCenterView(); });
}

float SelectCharacterScrollController::distanceToCenter(const ScrollCharacterItemController& card) const {
    // Positive when the card lies left of the mark, so it is also the shift that centres it: mark
    // at 400, card at 250, shift +150.
    return CenterPosition->worldPosition().x - card.node().worldPosition().x;
}

void SelectCharacterScrollController::moveCards(float distance) const {
    for (const auto& card : Characters)
        card->node().setWorldPosition(card->node().worldPosition() + Vec2{distance, 0});
}

void SelectCharacterScrollController::stopSettling() {
    if (ToCenterAction_) ToCenterAction_->remove();
    stopTask(std::exchange(runningWait_, 0));
}

Routine SelectCharacterScrollController::snapWhenSlow() {
    co_await until([this] { return std::abs(ScrollPanel->velocity) < StopVelocity; });
    // Cleared first, because SetCenter() calls stopSettling(), which would otherwise stop the very
    // routine that is running here.
    runningWait_ = 0;
    SetCenter(GetMostCenter(), kSnapSeconds);
}
