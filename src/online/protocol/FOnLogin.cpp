/*
 * Subscribes to the login's answer before sending the login, so an answer cannot come ahead of its
 * listener. Once `receiveObject` is gone, answers are dropped even without `release`.
 */
#include "online/protocol/FOnLogin.h"

#include "online/protocol/OnlineCommunicateLoginController.h"

void FOnLogin::Login(const Object* receiveObject, const PlayerInformation& info,
                     std::function<void(LoginSuccess)> onLoginSuccess, Release& release) {
    auto& controller = OnlineCommunicateLoginController::i();
    release = subscribe(controller, &OnlineCommunicateLoginController::onDoneLogin,
                        OCAction<>{receiveObject, [onLoginSuccess] { onLoginSuccess({}); }});
    controller.Login(info);
}
