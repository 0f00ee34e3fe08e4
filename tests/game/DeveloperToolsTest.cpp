#include "core/dev/Draggable.h"
#include "core/prefs/GamePref.h"
#include "support/GameTest.h"

namespace {

using DeveloperToolsTest = GameTest;

TEST_F(DeveloperToolsTest, TheyAreThereOnlyWhenAskedFor) {
    settle();
    game->wait(1);
    EXPECT_FALSE(canTap("clearPlayerPref"));

    GamePref::addCoin(100);
    settings.services.dev = true;
    restart();
    tap("toggleProbe");
    EXPECT_TRUE(world().find<Draggable>());
    snapshot("developer-tools");

    tap("clearPlayerPref");
    restart();
    EXPECT_EQ(GamePref::getCoin(), 500);
}

}  // namespace
