#pragma once

#include <string>

#include "online/protocol/OCAction.h"

struct FOnLogin {
    struct PlayerInformation {
        std::string countryCode;
        std::string name;
        int weaponID = 0;
        /// The character worn.
        int hatID = 0;
        /// Per cent.
        int winRate = 0;
        int winStreak = 0;
    };
    struct LoginSuccess {};

    /// Sends the login. Every answer reaches `onLoginSuccess` until `release` is called.
    static void Login(const Object* receiveObject, const PlayerInformation& info,
                      std::function<void(LoginSuccess)> onLoginSuccess, Release& release);
};
