/*
 * Paints the images below a node that show one of the two line sprites, and leaves other pictures
 * alone.
 */
#include "battle/rig/StickmanColorChange.h"

#include "engine/draw/Image.h"

namespace {

bool isStickLine(const Image& image) {
    return image.sprite && (image.sprite.name() == StickmanColorChange::kStick ||
                            image.sprite.name() == StickmanColorChange::kRoundStick);
}

}  // namespace

void StickmanColorChange::ApplyColor(const Node& archer) const {
    const bool visible = color.a > 0;
    for (Image* image : archer.findAllBelow<Image>(Search::IncludeInactive)) {
        if (!isStickLine(*image)) continue;
        // Hidden lines keep their previous colour; a later visible colour enables them again.
        image->setEnabled(visible);
        if (visible) image->color = color;
    }
}
