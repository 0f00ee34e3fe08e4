/*
 * Keeps the player's name and country in the preferences. A country that is not yet stored is
 * looked up in the background, and a later read finds it.
 */
#include "online/social/FOnUsername.h"

#include <re2/re2.h>

#include "core/prefs/GamePreference.h"
#include "engine/base/Letters.h"
#include "engine/storage/PreferenceStore.h"
#include "online/social/GetCountryID.h"

namespace {

const GameStringPreference kUsername{FOnUsername::usernameKey};

void keepCountry(const std::string& answer) {
    // An answer that is not two characters is dropped, so the next countryID() asks again.
    if (RE2::FullMatch(answer, R"(\s*\S\S\s*)")) prefs().setString(FOnUsername::countryIDKey, answer);
}

}  // namespace

bool FOnUsername::isValid(const std::string& username) {
    // The empty name matches too, and is refused. In RE2 \s covers ASCII alone; \p{Z} adds such as
    // the no-break space.
    return !RE2::FullMatch(username, R"([\s\p{Z}]*)");
}

std::string FOnUsername::getUsername() {
    return kUsername.getValue();
}

void FOnUsername::setUsername(const std::string& username) {
    kUsername.setValue(username);
}

std::string FOnUsername::countryID() {
    std::string stored = prefs().getString(countryIDKey);
    if (!isBlankText(stored)) return stored;
    GetCountryID::getCountryID(keepCountry);
    return {};
}
