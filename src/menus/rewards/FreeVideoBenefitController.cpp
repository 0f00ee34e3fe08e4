/*
 * Runs a chain of rewards in which a watched video pays one step and then opens the panel of the
 * next. The stored count is both the number of steps taken and the index of the next step. Showing
 * the popup reads that count as it is, without comparing the day.
 */
#include "menus/rewards/FreeVideoBenefitController.h"

#include "core/services/GlobalFunction.h"
#include "core/util/UniGOFunc.h"
#include "engine/draw/Text.h"
#include "menus/rewards/DailyCount.h"

namespace {

const std::string kKey = FreeVideoBenefitController::FreeVideoBenefitKey;
// Holds the day under "FVBenefit" and the steps under "FVBenefitCount". It must stay below kKey,
// because globals in one file are initialised in order.
const DailyCount kStepsTaken{{kKey}, {kKey + "Count"}};

void writeAmount(const std::vector<Ref<Text>>& labels, int amount) {
    for (const Ref<Text>& label : labels) label->text = "+" + std::to_string(amount);
}

}  // namespace

bool FreeVideoBenefitController::isAvailable() {
    return kStepsTaken.today() < std::ssize(kSteps);
}

FreeVideoBenefitController& FreeVideoBenefitController::ShowNotification() {
    auto& chain = UniGOFunc::InstantiatePopupAdsSize<FreeVideoBenefitController>(kTemplate);
    chain.SetView(GetFreeVideoBenefitCount());
    return chain;
}

int FreeVideoBenefitController::GetFreeVideoBenefitCount() {
    return kStepsTaken.count.getValue();
}

void FreeVideoBenefitController::SetVideoBenefitCount(int Count) {
    kStepsTaken.count.setValue(Count);
}

void FreeVideoBenefitController::SetView(int index) {
    Content1->setActive(index == 0);
    Content2->setActive(index == 1);
    // Any index other than 0 or 1 lands on the third panel.
    Content3->setActive(index != 0 && index != 1);
}

void FreeVideoBenefitController::firstFrame() {
    writeAmount(Coin1Text, bonusCoin1);
    writeAmount(Diamond2Text, bonusDiamond2);
    writeAmount(Coin3Text, bonusCoin3);
}

void FreeVideoBenefitController::watchStep(int step) {
    GlobalFunction::itemVideoRewardAds(*this, [this, step] { grantStep(step); });
}

void FreeVideoBenefitController::grantStep(int step) {
    // The menus may have opened a second popup over this one, in which the step was taken already.
    if (step >= GetFreeVideoBenefitCount()) {
        kSteps[step].grant();
        SetVideoBenefitCount(step + 1);
        onStepGranted(step);
    }
    // The count is read again instead of using step + 1. If another popup has taken steps 0 and 1,
    // a late reward for step 0 pays nothing here and the view jumps to index 2.
    if (const int next = GetFreeVideoBenefitCount(); next < std::ssize(kSteps)) {
        SetView(next);
    } else {
        popup->hide();
    }
}
