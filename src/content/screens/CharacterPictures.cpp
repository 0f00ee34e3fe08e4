/*
 * Provides what the menus need to show a character: two picture templates, a sky colour, and the
 * lines with health and skill. Each template's builder puts a controller on the root and hands it
 * the skeleton made by figure::characterPicture. The builders of the facts pass on their texts in
 * a CharacterFacts, through which the caller can fill them in.
 */
#include "content/screens/CharacterPictures.h"

#include "content/fighters/CharacterPicture.h"
#include "content/kit/Skies.h"
#include "content/kit/Surfaces.h"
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
    // Puts the feet 43 * 0.88 = 37.84 below the bottom edge, so that the cut-off height of the
    // figure lies on that edge and the mask hides what is under it.
    Node& feet = root.addChild("Feet").pinned(anchor::kBottom, {-3, -kAvatarWaist * kAvatarScale});
    feet.setScale(kAvatarScale);
    auto& avatar = root.add<OnlineCharacterSkeletonAvatarController>();
    avatar.skeleton = figure::characterPicture(feet, character);
    avatar.skeleton->UseTimeScale = true;
}

}  // namespace

void registerCharacterPictures() {
    for (const ShopArmorList::Armor& armor : ShopArmorList::armors()) {
        // Copied into the lambdas, because they are kept as templates and may run after the loop
        // is over.
        const int index = armor.index;
        resources().addTemplate(armor.animationImage,
                                [index](Node& root) { buildAnimationImage(root, index); });
        resources().addTemplate(OnlineCharacterSkeletonAvatarController::templateName(index),
                                [index](Node& root) { buildAvatar(root, index); });
    }
}

Color skyOf(int character) {
    constexpr Color kSkies[] = {kBlueSky, kGreenSky, kCoralSky, kBlueSky, kVioletSky};
    // Wraps round, so index 5 gets the first sky again. The index must not be negative, as the
    // remainder could then be negative too.
    return kSkies[character % std::ssize(kSkies)];
}

// The number and the percent sign are separate texts, so that the number alone can be replaced
// through `facts`.
Node& addHealthLine(Node& parent, CharacterFacts& facts, const kit::Words& title, float size) {
    const kit::Amount line = kit::pill(parent, "Health", "icon-health", {}, kit::Buy.top, size);
    line.row.get<Stack>().spacing = 1.5f;
    facts.healthPercentage = line.value;
    kit::text(line.row, "Percent", kit::raw("%"), kit::plain(size), kit::Buy.top);
    if (!title.text.empty()) {
        kit::text(line.row, "Title", kit::raw(" " + title.text), kit::plain(size), theme::kMuted);
    }
    return line.row;
}

CharacterFacts addCharacterFacts(Node& area) {
    CharacterFacts facts;
    area.add<RoundedBox>(kit::kWellBox);
    addHealthLine(area, facts, "CharacterHealth", kit::kBodySize).pinned(anchor::kTop, {0, -23});
    facts.Skill = kit::paragraph(area, "Skill").stretched(16, 40, 16, 6);
    return facts;
}
