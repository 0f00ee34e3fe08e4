/*
 * Reads and writes the profile straight through the preference store. Coins and diamonds are kept
 * as enciphered digits, so each addition deciphers the balance, sums, stops at 0 and enciphers
 * again.
 */
#include "core/prefs/GamePref.h"

#include <algorithm>

#include "core/prefs/EncryptString.h"
#include "core/prefs/Numbers.h"
#include "engine/storage/PreferenceStore.h"

namespace {

constexpr std::int64_t kStartingCoins = 500;
constexpr int kRightHand = 1;
constexpr int kLeftHand = 2;

std::string deciphered(const char* key) {
    return EncryptString::SimpleDecrypt(prefs().getString(key));
}

void storeBalance(const char* key, std::int64_t balance) {
    const std::string digits = std::to_string(std::max<std::int64_t>(0, balance));
    GameStringPreference{key}.setValue(EncryptString::SimpleEncrypt(digits));
}

}  // namespace

std::int64_t GamePref::getCoin() {
    if (!prefs().has(coinKey) && !prefs().has(oldCoinKey)) return kStartingCoins;
    // An empty wallet counts as readable: falling back then would bring spent coins back.
    const auto balance = parseDecimal<std::int64_t>(deciphered(coinKey));
    // A balance that does not decipher to a number, or is negative, gives way to the plain old
    // one, which counts as 0 if it is no number either.
    return balance && *balance >= 0 ? *balance : EncryptString::parseLong(prefs().getString(oldCoinKey));
}

void GamePref::addCoin(std::int64_t number) {
    // On a new profile the sum starts from 500: adding 20 stores 520, and spending 700 stores 0.
    storeBalance(coinKey, saturatingAdd(getCoin(), number));
}

int GamePref::getDiamond() {
    return EncryptString::parseInteger(deciphered(diamondKey));
}

void GamePref::addDiamond(int number) {
    storeBalance(diamondKey, saturatingAdd(getDiamond(), number));
}

void GamePref::updateScore(int score) {
    if (score > getScore()) counter(scoreKey).setValue(score);
}

bool GamePref::isLeftHand() {
    // Without a stored choice the left hand applies.
    return prefs().getInt(handControlKey, kLeftHand) == kLeftHand;
}

void GamePref::setLeftHand(bool leftHand) {
    GameIntegerPreference{handControlKey}.setValue(leftHand ? kLeftHand : kRightHand);
}
