/*
 * Fills an image over the fighter's loading time and starts again whenever the skill is applied.
 * The register hands its fighter to an indicator through `SetArcher`, which moves the listeners
 * from the old fighter to the new one.
 */
#include "battle/skills/StickmanSkillViewController.h"

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/fighter/QuiverlingController.h"
#include "core/util/TweenAction.h"
#include "engine/draw/Image.h"
#include "engine/scene/World.h"

void StickmanSkillViewController::firstFrame() {
    // `SetArcher` removes the listeners of the present fighter before it adds new ones, so passing
    // that same fighter does not hook it twice.
    if (Archer) SetArcher(Archer);
}

void StickmanSkillViewController::SetArcher(QuiverlingCharacter* archer) {
    if (Archer && Archer->archer()) {
        Archer->archer()->OnApplySkill.removeOwnedBy(*this);
        Archer->onDie.removeOwnedBy(*this);
    }
    Archer = archer;
    // Comes before the return below, so that the image is emptied for a missing or dead fighter
    // too.
    ReCount();
    if (!archer || !archer->isAlive()) return;
    if (!archer->archer()->hasSkill()) return node().destroy();
    archer->archer()->OnApplySkill.add(*this, &StickmanSkillViewController::ReCount);
    // It empties, but stays: a match that is continued brings a new fighter.
    archer->onDie.add(*this, &StickmanSkillViewController::ReCount);
}

void StickmanSkillViewController::ReCount() {
    // Otherwise the old tween would go on writing the fill alongside the new one.
    if (charge_) charge_->remove();
    TopImage->fillAmount = 0;
    if (!Archer || !Archer->isAlive()) return;
    const auto fill = [this](float charge) { TopImage->fillAmount = charge; };
    charge_ = TweenAction::addTweenAction(node(), fill, {0, 1}, Archer->archer()->SkillLoadingTime);
}

void StickmanSkillViewRegister::firstFrame() {
    if (!Archer) Archer = node().findBelow<QuiverlingCharacter>();
    // An indicator that is set but null means no view at all; the search of the scene is for an
    // unset one.
    auto* view = indicator ? indicator->get() : world().find<StickmanSkillViewController>();
    if (view) view->SetArcher(Archer);
}
