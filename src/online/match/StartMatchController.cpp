#include "online/match/StartMatchController.h"

#include "core/scene/VibrateButtonController.h"
#include "core/util/UniGOFunc.h"
#include "engine/draw/Text.h"
#include "online/lobby/OnlineLoadingCommunicate.h"
#include "online/social/FOnUsername.h"

namespace {

/// In real seconds, for an animation that never comes to its end.
constexpr float kLongestIntroduction = 4;

}  // namespace

void StartMatchController::startCount(std::function<void()> onCountCompleted) {
    if (pending_) onStartCompleted.add(std::move(onCountCompleted));
    node().setActive(true);
}

void StartMatchController::whenCreated() {
    text->text = fmt::format("{} <size=42>vs</size> {}", Text::literal(FOnUsername::getUsername()),
                             Text::literal(OnlineLoadingCommunicate::pairedInformation.value().name));
    start(UniGOFunc::delayCoroutineRealtime([this] { startGame(); }, kLongestIntroduction));
    VibrateButtonController::Vibrate();
}

void StartMatchController::whenDisabled() {
    // A scene that is being left has no match to start.
    if (!isDoomed()) startGame();
}

void StartMatchController::startGame() {
    if (std::exchange(pending_, false)) onStartCompleted();
}

void StartMatchController::fullyHide() {
    if (pending_) node().setActive(false);
}
