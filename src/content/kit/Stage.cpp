/*
 * Paints the sky behind a scene and the clouds in front of its world, then makes the sheets that
 * the scene fills. Both paintings sit on canvases of their own and are enlarged by the same rule,
 * so front and back stay in register. Their moving pictures work out their place from the clock on
 * each animation step instead of adding to the last one, so no state has to be carried from scene
 * to scene.
 */
#include "content/kit/Stage.h"

#include "content/kit/DeveloperTools.h"
#include "content/kit/Surfaces.h"
#include "core/services/ServiceSettings.h"
#include "core/ui/touch/UpdateDragThreshold.h"
#include "engine/draw/Screen.h"
#include "engine/draw/WarmUp.h"

namespace kit {
namespace {

/// The view that the backdrop's pictures fill.
constexpr Vec2 kPaintedSize{1100, 620};
/// The sun is a picture of its own, sharper than the soft sky around it.
constexpr Vec2 kSunPlace{100, -47};
constexpr Vec2 kMenuSunPlace{0, -10};

/// Enlarges the backdrop for a window of a shape that it was not painted for.
class CoverView : public Component {
    void arrange() override {
        // The larger ratio wins, so the painting covers the view and the surplus is cut off. A
        // view of 1375 by 620 gives 1.25 and 1, so the scale is 1.25 and the height spills over.
        // The floor of 1 keeps a smaller view from shrinking the picture.
        const Vec2 view = screen().view().size();
        node().setScale(std::max({1.f, view.x / kPaintedSize.x, view.y / kPaintedSize.y}));
    }
};

/// The two motions of the backdrop follow the time since launch, so the sky does not jump between scenes.
class Drift : public Component {
public:
    Drift(float startX, float speed) : startX_(startX), speed_(speed) {}

private:
    void animate() override {
        // A lap is 1250, and the remainder lies between -625 and 625, 75 beyond the painting's
        // edge at 550. The birds start at -336 with speed 5: after 200 seconds they would be at
        // 664, which wraps to -586.
        constexpr double kLap = kPaintedSize.x + 150;
        const auto x = static_cast<float>(std::remainder(startX_ + speed_ * gameTime().realNow(), kLap));
        node().setPosition({x, node().position().y});
    }

    float startX_;
    float speed_;
};

class Sway : public Component {
public:
    Sway(float reach, float period) : reach_(reach), period_(period) {}

private:
    void animate() override {
        // This overwrites the whole position, so a swaying picture must rest at the origin; an
        // offset given to it would be lost.
        node().setPosition(
            {reach_ * static_cast<float>(std::sin(2 * kPi * gameTime().realNow() / period_)), 0});
    }

    float reach_;
    float period_;
};

struct Drifter {
    const char* sprite;
    Vec2 start;
    float speed;
};

constexpr Drifter kDrifters[] = {
    {"cloud-3", {-115, 160}, 2}, {"cloud-3", {470, 250}, 2.5f}, {"cloud-2", {100, 145}, 3.5f},
    {"cloud-2", {410, 75}, 4},   {"birds", {-336, 55}, 5},      {"cloud-1", {-315, 114}, 6},
};

// The scale goes to a child, because the canvas node itself is stretched to the screen.
Node& painting(Node& root, std::string name, Sheet sheet) {
    Node& node = canvas(root, std::move(name), sheet).addChild("Painting");
    node.add<CoverView>();
    return node;
}

void addBackdrop(Node& root, Scenery scenery) {
    // Just the sky and the castle have a picture for the menu; the sun is the same picture in
    // another place.
    const std::string variant = scenery == Scenery::Menu ? "-menu" : "";
    Node& back = painting(root, "Backdrop", Sheet::Backdrop);
    picture(back, "Sky", "backdrop-sky" + variant);
    picture(back, "Sun", "backdrop-sun").at(scenery == Scenery::Menu ? kMenuSunPlace : kSunPlace);
    for (const Drifter& drifter : kDrifters) {
        picture(back, "Cloud", drifter.sprite)
            .at(drifter.start)
            .node()
            .add<Drift>(drifter.start.x, drifter.speed);
    }
    picture(back, "Castle", "backdrop-castle" + variant);
    picture(back, "Far", "backdrop-far");
    // The two cloud layers start out in opposite directions, and their periods of 31 and 23
    // seconds coincide again only after 713.
    picture(back, "Clouds", "backdrop-clouds-back").node().add<Sway>(-12.f, 31.f);
    picture(painting(root, "Foreground", Sheet::Foreground), "Clouds", "backdrop-clouds-front")
        .node()
        .add<Sway>(18.f, 23.f);
}

}  // namespace

Stage stage(Node& root, Scenery scenery) {
    addBackdrop(root, scenery);
    // The braces evaluate from left to right, so the nodes are added in this order. The result
    // holds references to nodes under `root` and must not be used after they are gone.
    const Stage sheets{canvas(root, "World", Sheet::World), canvas(root, "Interface", Sheet::Interface),
                       canvas(root, "Popups", Sheet::Popups), root.addChild("Warm Up").add<WarmUp>()};
    sheets.interface.add<UpdateDragThreshold>();
    if (serviceSettings().dev) addDeveloperTools(sheets.popups);
    return sheets;
}

}  // namespace kit
