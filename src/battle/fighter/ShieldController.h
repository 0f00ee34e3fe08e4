#pragma once

#include "battle/fighter/FighterOverlay.h"

class Collider;

/// While it is up, arrows bounce off its fighter and bombs spare it. Its node carries a collider and the tag
/// `tags::kShield`, and is put on its fighter's layer. A `StateAnimator`, if there is one, has its boolean
/// "show" cleared a second before the end.
class ShieldController : public FighterOverlay {
public:
    static constexpr char kTemplate[] = "shield";

    /// In seconds; set it before the first frame.
    float duration = 5;

    Collider* objCollider() const;

private:
    void firstFrame() override;

    Routine animHide(float delay);
};
