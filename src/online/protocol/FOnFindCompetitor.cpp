/*
 * Starts a search through the login controller. The subscription is made before the request goes
 * out, so a pairing cannot arrive unheard.
 */
#include "online/protocol/FOnFindCompetitor.h"

#include "online/protocol/OnlineCommunicateLoginController.h"

void FOnFindCompetitor::findCompetitor(const FindCompetitorInformation& info,
                                       std::function<void(const PairedInformation&)> onPaired,
                                       std::function<void()>& cancelFind, Release& release) {
    auto& controller = OnlineCommunicateLoginController::i();
    cancelFind = [type = info.matchType] { OnlineCommunicateLoginController::i().leaveseachmatch(type); };
    // `onPaired` is not tied to an owner as an `OCAction` is, so `release` has to be called before
    // anything it captures goes away.
    release =
        subscribe(controller, &OnlineCommunicateLoginController::onDoneSearchMatch, std::move(onPaired));
    controller.joinSearchMatch(info.matchType, info.coins, info.winrate, info.winstreak, info.weaponid,
                               info.hatid);
}
