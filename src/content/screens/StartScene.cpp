/*
 * Builds the start scene: the menu scenery with the logo on its interface.
 */
#include "content/screens/StartScene.h"

#include "content/kit/Kit.h"

void buildStartScene(Node& root) {
    const kit::Stage stage = kit::stage(root, kit::Scenery::Menu);
    kit::picture(stage.interface, "Logo", "logo").at({0, 120});
}
