/*
 * Puts the start scene together. The controller is made first, because the mode buttons, the
 * reward tiles and the dock wire their presses to it. The duellists go into the stage's world, the
 * rest onto its interface.
 */
#include "content/kit/Kit.h"
#include "content/screens/Screens.h"
#include "content/screens/start/Duellists.h"
#include "content/screens/start/EdgeButtons.h"
#include "content/screens/start/Logo.h"
#include "content/screens/start/ModeButtons.h"
#include "menus/start/StartSceneController.h"

void buildStartScene(Node& root) {
    auto& controller = root.addChild("StartScene").add<StartSceneController>();

    const kit::Stage stage = kit::stage(root, kit::Scenery::Menu);
    addDuellists(stage.world);

    Node& screen = stage.interface;
    addModeButtons(screen, controller);
    addLogo(screen).at({0, 123});
    addRewardTiles(screen, controller);
    addDock(screen, controller);
    addSettings(screen);
    kit::walletCounters(screen, kit::CounterUse::OpensShop);
}
