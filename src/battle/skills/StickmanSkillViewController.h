#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Image;
class QuiverlingCharacter;
class TweenAction;

/// Shows how far a fighter's skill has charged. Given a fighter without a skill, it destroys its node.
class StickmanSkillViewController : public Component {
public:
    Ref<QuiverlingCharacter> Archer;
    /// Its fill is the charge.
    Ref<Image> TopImage;

    void SetArcher(QuiverlingCharacter* archer);
    /// Fills the image anew, from empty.
    void ReCount();

private:
    void firstFrame() override;

    Ref<TweenAction> charge_;
};

/// Makes a skill indicator, if there is one, show a fighter.
class StickmanSkillViewRegister : public Component {
public:
    /// For a scene with one for each player. Unset, it is the scene's first.
    std::optional<Ref<StickmanSkillViewController>> indicator;
    /// Left empty, it is the fighter on or below this node.
    Ref<QuiverlingCharacter> Archer;

private:
    void firstFrame() override;
};
