/*
 * Registers two picture templates for each entry of the armour list: a whole figure for the shop's
 * animation and a masked bust for the online avatar. Both builders put a character picture below
 * their root and hand its skeleton to the controller that they add. The window colour is worked
 * out apart from them, from the index alone.
 */
#include "content/fighters/Portraits.h"

#include "content/fighters/CharacterPicture.h"
#include "content/kit/Skies.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "menus/selection/OnlineCharacterSkeletonAvatarController.h"
#include "menus/shop/ShopCharacterAnimationImageController.h"

namespace {

constexpr float kAvatarScale = 0.88f;
/// The height on the figure at which the bust is cut off.
constexpr float kAvatarWaist = 43;

void buildAnimationImage(Node& root, int character) {
    auto& picture = root.add<ShopCharacterAnimationImageController>();
    picture.skeleton = figure::characterPicture(root, character);
    picture.MainGrapic = picture.skeleton->node();
}

void buildAvatar(Node& root, int character) {
    root.sized(kAvatarSize).add<Mask>();
    // The offset puts the feet 43 * 0.88 = 37.84 below the bottom edge, so that the waist, at
    // height 43 before scaling, falls on the edge where the mask cuts.
    Node& feet = root.addChild("Feet").pinned(anchor::kBottom, {-3, -kAvatarWaist * kAvatarScale});
    feet.setScale(kAvatarScale);
    auto& avatar = root.add<OnlineCharacterSkeletonAvatarController>();
    avatar.skeleton = figure::characterPicture(feet, character);
    avatar.skeleton->UseTimeScale = true;
}

}  // namespace

void registerPortraits() {
    for (const ShopArmorList::Armor& armor : ShopArmorList::armors()) {
        const int index = armor.index;
        // The index is captured by value, because a builder may run after this loop has ended.
        resources().addTemplate(armor.animationImage,
                                [index](Node& root) { buildAnimationImage(root, index); });
        resources().addTemplate(OnlineCharacterSkeletonAvatarController::templateName(index),
                                [index](Node& root) { buildAvatar(root, index); });
    }
}

Color skyOf(int character) {
    constexpr Color kSkies[] = {kBlueSky, kGreenSky, kCoralSky, kBlueSky, kVioletSky};
    // The five colours repeat, so index 7 gives 7 % 5 = 2, the coral sky. A negative index would
    // give a negative remainder and read outside the array.
    return kSkies[character % std::ssize(kSkies)];
}
