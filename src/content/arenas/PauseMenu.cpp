#include "content/arenas/PauseMenu.h"

#include "battle/modes/BattleSceneController.h"
#include "battle/modes/PauseMenuController.h"
#include "battle/modes/TwoPlayerController.h"
#include "content/arenas/Hud.h"
#include "content/kit/Kit.h"
#include "menus/settings/SettingControlButton.h"
#include "menus/settings/SettingMusicButton.h"

namespace arena {
namespace {

constexpr Vec2 kSwitchSize{148, 42};

Node& addSwitch(Node& row, std::string name) {
    return row.addChild(std::move(name)).sized(kSwitchSize);
}

Node& addState(Node& toggle, const char* name, const kit::Words& words, Sprite icon) {
    return kit::button(toggle, name, kit::Quiet, words, icon).sized(kSwitchSize);
}

/// Returns the row of the settings.
Node& addSoundSwitch(Node& body) {
    Node& row = kit::row(body, "Settings", theme::kCardGap).pinned(anchor::kTop, {0, -28});

    Node& sound = addSwitch(row, "Sound");
    addState(sound, "ON", "PauseSoundOn", "icon-sound");
    addState(sound, "OFF", "PauseSoundOff", "icon-sound-off");
    sound.add<SettingMusicButton>();
    return row;
}

void addSideSwitch(Node& body, Node& row) {
    Node& hand = addSwitch(row, "Hand");
    addState(hand, "HandLeft", "PauseSideLeft", "icon-hand");
    addState(hand, "HandRight", "PauseSideRight", "icon-hand").child("Label/Icon").setScale({-1, 1});
    hand.add<SettingControlButton>().resetScene = true;

    kit::text(body, "Hint", "PauseSideHint", kit::plain(kit::kDetailSize), theme::kMuted)
        .pinned(anchor::kTop, {0, -64});
}

/// Returns the body, which has room for the settings above its buttons.
template <class Scene>
Node& addMenu(const kit::Stage& stage, Scene& scene, float height) {
    Node& root = stage.popups.addChild("PauseMenu");
    root.setActive(false);
    auto [popup, body] = kit::popup(root, "PauseTitle", {346, height});
    root.add<PauseMenuController>();

    // Closing the menu after a change of side asks for the other arena, and the last request for a scene
    // holds: so the way home closes it first, and a replay closes it last.
    Node& buttons = kit::buttonRow(body);
    kit::iconButton(buttons, "toStartMenu", kit::Secondary, "icon-home", kit::kButtonHeight, 13)
        .wire(popup, &Popup::fullyHide)
        .wire(scene, &Scene::toStartMenu);
    kit::iconButton(buttons, "resetGame", kit::Secondary, "icon-replay", kit::kButtonHeight, 13)
        .wire(scene, &Scene::resetGame)
        .wire(popup, &Popup::fullyHide);
    const auto resume = kit::button(buttons, "resume", kit::Primary, "PauseResume", "icon-play");
    kit::pressOnBackKey(*resume.sized({194, kit::kButtonHeight}).wire(popup, &Popup::hide));

    cornerButton(stage.interface, "pause", "icon-pause").wire(popup, &Popup::show);
    return body;
}

}  // namespace

void pauseMenu(const kit::Stage& stage, BattleSceneController& scene) {
    Node& body = addMenu(stage, scene, 196);
    addSideSwitch(body, addSoundSwitch(body));
}

void pauseMenu(const kit::Stage& stage, TwoPlayerController& scene) {
    addSoundSwitch(addMenu(stage, scene, 172));
}

}  // namespace arena
