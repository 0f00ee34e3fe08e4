/*
 * These tests cover services that work across scenes: scene switching, popups, the two music
 * sources, the sound player and the vibration switch. The fixture registers empty scenes under the
 * names the scene manager loads, so a switch can really happen. References taken before a switch
 * show afterwards whether an object survived it.
 */
#include "core/prefs/GamePref.h"
#include "core/scene/BackgroundAudioController.h"
#include "core/scene/Popup.h"
#include "core/scene/SceneManager.h"
#include "core/scene/SoundController.h"
#include "core/scene/VibrateButtonController.h"
#include "engine/animation/StateAnimator.h"
#include "engine/platform/Device.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class SceneServices : public EngineTest {
protected:
    SceneServices() {
        for (const char* name : {scenes::kStart, scenes::kPlayingLeft, scenes::kPlayingRight}) {
            world().addScene(name, [](Node&) {});
        }
    }
};

}  // namespace

TEST_F(SceneServices, ASwitchFollowsTheHandAndEndsAPauseButAReloadDoesNot) {
    gameTime().scale = 0;
    // Nothing here has set the hand yet, and the switch goes to PlayingScene; after
    // setLeftHand(false) the same call leads to PlayingSceneRight.
    SceneManager::playingScene();
    frames();
    EXPECT_EQ(world().sceneName(), "PlayingScene");
    EXPECT_EQ(gameTime().scale, 1);

    GamePref::setLeftHand(false);
    SceneManager::playingScene();
    frames();
    // A plain node does not survive a reload, so the emptied reference proves that the scene was
    // rebuilt although its name is the same.
    const Ref<Node> old = world().addNode("Old");
    gameTime().scale = 0;
    SceneManager::resetCurrentScene();
    frames();
    EXPECT_FALSE(old);
    EXPECT_EQ(world().sceneName(), "PlayingSceneRight");
    EXPECT_EQ(gameTime().scale, 0);
}

TEST_F(SceneServices, APopupTellsOfEachChangeBeforeAndAfterIt) {
    Node& node = world().addNode("Popup");
    node.setActive(false);
    auto& animator = node.add<StateAnimator>().state("idle");
    auto& popup = node.add<Popup>();
    std::vector<std::string> seen;
    // The names bind to the members by their order, so reordering the event's fields would
    // silently swap what this test listens to.
    auto& [onPotentialShow, onShow, onPotentialHide, onHide] = popup.popupEvent;
    for (auto* event : {&onPotentialShow, &onShow, &onPotentialHide, &onHide}) {
        event->add([&] { seen.push_back(fmt::format("{} {}", node.isActive(), animator.get("show"))); });
    }

    popup.show();
    popup.hide();
    // Each entry gives the node's activity and the animator's "show" flag. The last one still
    // finds the node active, since hiding has only cleared the flag by then.
    EXPECT_THAT(seen, ElementsAre("false false", "true true", "true true", "true false"));
}

TEST_F(SceneServices, TheTunesCrossFadeInRealTimeAndAcrossScenes) {
    // The template must be registered before i() is first called, because no controller has been
    // placed in the world.
    resources().addTemplate("Background Music", [](Node& root) {
        auto& music = root.add<BackgroundAudioController>();
        music.musicSource = root.add<AudioSource>();
        music.gameplaySource = root.add<AudioSource>();
    });
    const Ref<BackgroundAudioController> music = BackgroundAudioController::i();
    const auto volumes = [&] { return Vec2{music->musicSource->volume, music->gameplaySource->volume}; };
    SceneManager::startMenu();
    frames();
    // The pause comes after the switch because switching scenes can set the scale back to 1, as
    // the playing scene does.
    gameTime().scale = 0;

    music->EnableSound(false);
    // A fade is about half done after 0.15 seconds, and the waits of 0.4 seconds below are long
    // enough to complete one.
    wait(0.15f);
    EXPECT_THAT(volumes(), IsNear(Vec2{0.5f, 0.5f}, 0.1f));
    music->EnableSound(true);
    frames(2);
    EXPECT_THAT(volumes(), IsNear(Vec2{0.55f, 0.45f}, 0.1f)) << "the new fade starts where the old one was";
    wait(0.4f);
    EXPECT_THAT(volumes(), IsNear(Vec2{1, 0}, 1e-4f));

    music->VolumeDown(true);
    wait(0.4f);
    // Turning the volume down leaves 0.3 for the first tune and gives the rest to the other, so
    // the two still add up to 1.
    EXPECT_THAT(volumes(), IsNear(Vec2{0.3f, 0.7f}, 1e-4f));
    music->EnableSound(false);
    wait(0.4f);
    EXPECT_THAT(volumes(), IsNear(Vec2{0, 1}, 1e-4f));
}

TEST_F(SceneServices, OneSoundPlayerServesEveryScene) {
    world().addNode("Button").add<SoundPlay>().PlaySound("click");
    // The player is fetched before the switch, so the address check below would fail if the new
    // scene had brought its own.
    const Ref<SoundController> player = SoundController::i();
    SceneManager::startMenu();
    frames();
    SoundController::play("coin");

    EXPECT_EQ(&SoundController::i(), player.get());
    EXPECT_THAT(audio().played(), ElementsAre("click", "coin"));
}

TEST_F(SceneServices, TheVibrationSwitchShowsAndRulesTheBuzz) {
    Node& node = world().addNode("Vibrate");
    const Node& on = node.addChild("ON");
    const Node& off = node.addChild("OFF");
    auto& toggle = node.add<VibrateButtonController>();
    VibrateButtonController::Vibrate();
    EXPECT_TRUE(on.isActive() && !off.isActive());

    toggle.SetVibrate(false);
    VibrateButtonController::Vibrate();
    EXPECT_TRUE(!on.isActive() && off.isActive());
    // The first call buzzes because the switch starts on. The second comes after it was turned off
    // and must not raise the count.
    EXPECT_EQ(device().vibrationCount(), 1);
}
