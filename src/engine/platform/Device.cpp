/*
 * Answers for the machine under the game: a lasting player id, the language, vibration and the
 * opening of links. The id comes from memory, else from the preference store, else it is made
 * anew, and each request writes it back. Vibrations are counted and accepted links listed even on
 * a device that is not interactive, so a caller can read back what was asked for.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <memory>
#include <random>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace {

constexpr const char* kIdKey = "DeviceID";
constexpr float kBuzzStrength = 0.75f;
constexpr Uint32 kBuzzMilliseconds = 400;

/// From the system's entropy: two runs with the same seed must not be one player.
std::string makeId() {
    // Each draw is padded to eight digits, so a draw of 10 gives 0000000a and the id keeps its
    // full length.
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

bool isWebAddress(std::string_view url) {
    // Taken as unsigned, the bytes of UTF-8 letters lie above the space; as negative chars they
    // would count as control characters.
    const auto isSpaceOrControl = [](unsigned char letter) { return letter <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, isSpaceOrControl);
}

}  // namespace

/// The first thing on this machine that can vibrate, if there is one.
class Device::Vibrator {
public:
    Vibrator() : hasDriver_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (hasDriver_ && SDL_NumHaptics() > 0) haptic_ = SDL_HapticOpen(0);
    }
    Vibrator(const Vibrator&) = delete;
    // The haptic device has to be closed while its subsystem still runs, and the subsystem is only
    // given back if it was started.
    ~Vibrator() {
        if (haptic_) SDL_HapticClose(haptic_);
        if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void buzz() {
        if (haptic_ && SDL_HapticRumbleInit(haptic_) == 0) {
            SDL_HapticRumblePlay(haptic_, kBuzzStrength, kBuzzMilliseconds);
        }
    }

private:
    bool hasDriver_;
    SDL_Haptic* haptic_ = nullptr;
};

Device::Device(bool interactive, std::optional<SystemLanguage> language)
    : interactive_(interactive),
      language_(language),
      vibrator_(interactive ? std::make_unique<Vibrator>() : nullptr) {}

Device::~Device() = default;

const std::string& Device::uniqueId() {
    if (uniqueId_.empty()) uniqueId_ = prefs().getString(kIdKey);
    if (uniqueId_.empty()) uniqueId_ = makeId();
    // Every time, in case the store was cleared; storing what is there already costs nothing.
    prefs().setString(kIdKey, uniqueId_);
    prefs().save();
    return uniqueId_;
}

SystemLanguage Device::systemLanguage() const {
    if (language_) return *language_;
    // SDL hands over one block, ordered by preference and ended by an entry without a language. A
    // null language in the first entry thus means an empty list.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return kUnknownLanguage;
    return SystemLanguage::ofLocale(locales->language, locales->country ? locales->country : "");
}

void Device::vibrate() {
    ++vibrationCount_;
    if (vibrator_) vibrator_->buzz();
}

bool Device::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        debugLog("Not opening \"{}\": it is no http or https address", url);
        return false;
    }
    // Short-circuits when not interactive: the browser stays shut, but the link is still listed
    // below.
    if (interactive_ && SDL_OpenURL(url.c_str()) != 0) {
        debugLog("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    openedUrls_.push_back(url);
    return true;
}
