#pragma once

#include "content/kit/Theme.h"

namespace kit {

/// Draws the `Button` on its node as a glossy face on a lip, grey while it is not interactable. Under a
/// finger the face, with the node's children, drops onto the lip and the whole squashes; let go, it springs
/// back.
class ButtonSkin : public Graphic {
public:
    explicit ButtonSkin(const Role& role, float radius = 13, float lip = 5);

    Role role;
    float radius;
    float lip;

    void draw(Painter& painter) const override;

private:
    void whenDisabled() override { setDepth(0); }
    void lateUpdate() override;

    /// 0 at rest, 1 fully pressed, a little below 0 while it springs back.
    void setDepth(float depth);
    float drop() const;

    bool pressed_ = false;
    bool interactable_ = true;
    float sinceChange_ = kInfinity;
    float depthAtChange_ = 0;
    float depth_ = 0;
};

}  // namespace kit
