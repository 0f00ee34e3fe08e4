/*
 * Loops in one coroutine, waiting out each figure's `duration` before sending the next.
 */
#include "menus/start/OnlineButtonAnimationSceneController.h"

#include "engine/base/Random.h"
#include "menus/start/OnlineButtonAnimationController.h"

Routine OnlineButtonAnimationSceneController::sendFigures() {
    for (std::size_t count = 0;; ++count) {
        // Two counts share an index: 0 and 1 both play the first figure, left and then mirrored.
        const std::size_t index = count / 2;
        const bool opening = index < StartAnimation.size();
        if (!opening && RandomAnimation.empty()) co_return;

        const auto figure = opening ? StartAnimation[index] : cosmeticRng().pick(RandomAnimation);
        co_await seconds(figure->Play(count % 2 == 0));
    }
}
