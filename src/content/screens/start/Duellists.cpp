/*
 * Places two fighters on floating isles: the equipped character and a rival facing the other way.
 * Each is a component that checks twice a second who is equipped and rebuilds its picture only
 * when its character has changed. The isle and the motion belong to parent nodes, so replacing a
 * picture does not disturb them.
 */
#include "content/screens/start/Duellists.h"

#include "content/fighters/CharacterPicture.h"
#include "content/kit/Labels.h"
#include "content/kit/Motion.h"
#include "core/catalogue/WeaponPref.h"
#include "menus/shop/ShopCharacterAnimationImageController.h"

namespace {

constexpr float kIsleScale = 1.15f;
constexpr float kFighterScale = 1.3f;
constexpr float kBobHeight = 4;
constexpr int kViking = 6;
constexpr int kSanta = 1;

/// Keeps a picture of whoever is equipped, or of their rival, which an offer or a chest may change at any
/// time.
class Duellist : public Component {
public:
    explicit Duellist(bool isPlayer) : isPlayer_(isPlayer) {}

private:
    static constexpr float kLookEvery = 0.5f;

    void firstFrame() override {
        dress();
        callEvery(kLookEvery, kLookEvery, [this] { dress(); });
    }

    void dress() {
        const int equipped = ShopArmorList::getCurrentArmor().index;
        // The rival is character 6 unless that one is equipped, and then it is 1, so the two
        // always differ.
        const int rival = equipped == kViking ? kSanta : kViking;
        const int character = isPlayer_ ? equipped : rival;
        // The field starts at -1, which matches no character index, so the first call gets past
        // this and makes a picture.
        if (character == character_) return;

        character_ = character;
        if (picture_) picture_->destroy();
        picture_ = node().addChild("Picture");
        // Stays inactive until the controller has its skeleton and graphic, so it does not become
        // active with those fields unset.
        picture_->setActive(false);
        const int weapon = WeaponPref::GetNextUseWeapon();
        auto& show = picture_->add<ShopCharacterAnimationImageController>();
        // Only the player's figure is given a weapon, and only if the index is not negative.
        show.skeleton = figure::characterPicture(
            *picture_, character, isPlayer_ && weapon >= 0 ? std::optional(weapon) : std::nullopt);
        show.MainGrapic = show.skeleton->node();
        picture_->setActive(true);
    }

    bool isPlayer_;
    int character_ = -1;
    Ref<Node> picture_;
};

void addDuellist(Node& world, bool isPlayer, Vec2 feet, float bobSeconds) {
    Node& perch = kit::bob(world.addChild(isPlayer ? "Player" : "Rival").at(feet), kBobHeight, bobSeconds);
    // A negative x scale mirrors the rival together with its isle.
    perch.setScale({isPlayer ? 1.f : -1.f, 1});
    kit::picture(perch, "Isle", "isle", kIsleScale);
    Node& fighter = perch.addChild("Fighter");
    fighter.setScale(kFighterScale);
    fighter.add<Duellist>(isPlayer);
}

}  // namespace

void addDuellists(Node& world) {
    // The different bob times keep the isles out of step; started together, they would line up
    // again only after 83.2 seconds.
    addDuellist(world, true, {-240, -81}, 5.2f);
    addDuellist(world, false, {290, -29}, 6.4f);
}
