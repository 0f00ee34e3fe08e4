#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/platform/SystemLanguage.h"

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    /// Not `interactive`, vibrations and links are only noted. Without a `language`, it speaks the one that
    /// the machine is set to.
    Device(bool interactive, std::optional<SystemLanguage> language);
    ~Device();

    /// 32 random hexadecimal digits, made once per profile. The game server knows the player by it and by
    /// nothing else, so it is never logged or shown.
    const std::string& uniqueId();
    SystemLanguage systemLanguage() const;

    /// One short buzz, where there is something that can.
    void vibrate();
    /// Opens an http or https address in the browser. Any other is refused and logged.
    bool openUrl(const std::string& url);

    int vibrationCount() const { return vibrationCount_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    class Vibrator;

    bool interactive_;
    std::optional<SystemLanguage> language_;
    std::unique_ptr<Vibrator> vibrator_;
    std::string uniqueId_;
    int vibrationCount_ = 0;
    std::vector<std::string> openedUrls_;
};

inline Device& device() {
    return Device::current();
}
