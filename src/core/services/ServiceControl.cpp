/*
 * Runs every call to the game services through `withService`, so that an absent service is skipped
 * and an exception ends in the log. The first frame claims the single instance, then initializes
 * the service and signs in silently. Showing the leaderboard may lead through an interactive
 * sign-in, while a score needs a player who is already signed in.
 */
#include "core/services/ServiceControl.h"

#include "core/services/GameServices.h"
#include "core/services/ServiceSettings.h"
#include "engine/scene/World.h"

namespace {

/// The game plays on without the service, and whatever goes wrong in it.
template <class Use>
void withService(Use use) {
    try {
        if (GameServices* service = GameServices::provided()) use(*service);
    } catch (const std::exception& error) {
        debugLog("The game services failed: {}", error.what());
    }
}

void showLeaderboard(GameServices& service) {
    service.showLeaderboard(serviceSettings().leaderboardId);
}

}  // namespace

ServiceControl* ServiceControl::Instance() {
    if (!mInstance) mInstance = world().find<ServiceControl>();
    return mInstance;
}

void ServiceControl::firstFrame() {
    // `Instance()` may have stored this very component before its first frame, hence the
    // comparison. A duplicate leaves here, before it could initialize the service a second time.
    if (mInstance && mInstance != this) return node().destroy();
    mInstance = this;
    withService([](GameServices& service) { service.initialize(); });
    LogIn();
    world().keepAcrossScenes(node());
}

void ServiceControl::LogIn() {
    withService([](GameServices& service) {
        service.signIn(GameServices::SignIn::Silent,
                       [](bool success) { debugLog("{}", success ? "Login Sucess" : "Login failed"); });
    });
}

void ServiceControl::OnLogOut() {
    withService([](GameServices& service) { service.signOut(); });
}

void ServiceControl::OnShowLeaderBoard() {
    withService([this](GameServices& service) {
        if (service.isSignedIn()) return showLeaderboard(service);
        // The answer may come after this component is gone, so the callback holds a `Ref` and
        // tests it instead of capturing `this`.
        service.signIn(GameServices::SignIn::Interactive, [self = Ref(*this)](bool success) {
            if (self) self->SignInCallback(success);
        });
    });
}

void ServiceControl::SignInCallback(bool success) {
    // Needs its own `withService`: when the answer comes later, the guard around the `signIn` call
    // has already been left.
    if (success) withService(showLeaderboard);
}

void ServiceControl::OnAddScoreToLeaderBorad(int score) {
    withService([score](GameServices& service) {
        if (!service.isSignedIn()) return;
        service.reportScore(serviceSettings().leaderboardId, score, [](bool success) {
            debugLog("Leaderboard update success: {}", success ? "True" : "False");
        });
    });
}
