#pragma once

#include "battle/tutorials/GuideStep.h"

class Popup;
class QuiverlingController;
struct Contact;

/// The first tutorial: hit a fighter, with the flight previewed.
class AimingGuideController : public GuideStep {
public:
    Ref<Popup> aimingGuideView;

private:
    void whenEnabled() override;
    void whenDisabled() override;
    void listenToPlayer() override;

    void stopListening();
    void onArrowHit(const Contact& hit);
    Routine putAtEase(Ref<QuiverlingController> archer);
};
