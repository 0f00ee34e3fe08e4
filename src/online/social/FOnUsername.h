#pragma once

#include <string>

/// Who the player is online.
struct FOnUsername {
    static constexpr char usernameKey[] = "OnlineUsername";
    static constexpr char countryIDKey[] = "CountryID";

    /// Any text will do that is more than white space, of whatever script.
    static bool isValid(const std::string& username);
    /// Empty until one is chosen.
    static std::string getUsername();
    static void setUsername(const std::string& username);

    /// The two-letter code. While it is unknown it reads as empty, and reading it has it looked up.
    static std::string countryID();
};
