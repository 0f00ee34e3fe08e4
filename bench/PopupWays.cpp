#include "PopupWays.h"

#include <algorithm>
#include <set>

#include "NewProfileGame.h"
#include "engine/scene/World.h"

namespace {

constexpr std::string_view kPopupLayer = "Popups/";
/// A popup's tabs are the buttons of its node of that name.
constexpr std::string_view kTabs = "/Tabs/";

std::vector<std::string> buttonPaths(const Playtest& game) {
    std::vector<std::string> paths;
    for (const auto& button : game.buttons()) paths.push_back(button.path);
    return paths;
}

/// The popups that a touch reaches, each by its node's path.
std::set<std::string> openPopups(const Playtest& game) {
    std::set<std::string> popups;
    for (const std::string& path : buttonPaths(game)) {
        if (path.starts_with(kPopupLayer)) popups.insert(path.substr(0, path.find('/', kPopupLayer.size())));
    }
    return popups;
}

/// The popups that are open on the start screen in a player's first run.
std::vector<PopupWay> openByThemselves() {
    NewProfileGame firstRun(true);
    firstRun.game.load(scenes::kStart);
    std::vector<PopupWay> ways;
    for (const std::string& popup : openPopups(firstRun.game)) ways.push_back({popup, {}});
    return ways;
}

/// Walks the start screen's buttons, and the buttons of what they open, each way from a fresh start screen.
/// Only the first way to each popup is kept.
class Walk {
public:
    explicit Walk(std::vector<PopupWay> known) : found(std::move(known)) {}

    void fromStartScreen() {
        for (const std::string& button : restart({})) {
            for (const std::string& popup : opened({button})) insidePopup(popup, {button}, {});
        }
    }

    std::vector<PopupWay> found;

private:
    /// Taps each button of the popup that is open after those taps, unless it was `tried` there before, and
    /// keeps what it opens over the popup. A tab is kept as the popup with that name after it, and its own
    /// buttons are tried in turn.
    void insidePopup(const std::string& popup, const std::vector<std::string>& taps,
                     const std::vector<std::string>& tried) {
        const std::vector<std::string> shown = restart(taps);
        for (const std::string& inside : shown) {
            if (!inside.starts_with(popup + '/') || std::ranges::count(tried, inside)) continue;
            std::vector<std::string> way = taps;
            way.push_back(inside);
            opened(way);
            const bool isTab = inside.find(kTabs) != std::string::npos;
            if (isTab && openPopups(game_.game).contains(popup) &&
                keep({popup + inside.substr(inside.rfind('/')), way}))
                insidePopup(popup, way, shown);
        }
    }

    /// The popups that the last tap opens, each kept as one that those taps open.
    std::set<std::string> opened(const std::vector<std::string>& taps) {
        restart({taps.begin(), taps.end() - 1});
        const std::set<std::string> before = openPopups(game_.game);
        if (!tap(taps.back())) return {};
        std::set<std::string> popups;
        for (const std::string& popup : openPopups(game_.game)) {
            if (!before.contains(popup) && keep({popup, taps})) popups.insert(popup);
        }
        return popups;
    }

    /// The buttons that a touch reaches after those taps on a fresh start screen.
    std::vector<std::string> restart(const std::vector<std::string>& taps) {
        game_.game.load(scenes::kStart);
        game_.game.wait(kPopupSettleSeconds);
        for (const std::string& button : taps) tap(button);
        return buttonPaths(game_.game);
    }

    /// False when it cannot be tapped, or when the tap leaves the start screen.
    bool tap(const std::string& button) {
        if (!game_.game.findButton(button)) return false;
        game_.game.tap(button);
        game_.game.wait(kPopupSettleSeconds);
        return world().sceneName() == scenes::kStart;
    }

    /// False when the popup has a way already.
    bool keep(PopupWay way) {
        if (std::ranges::any_of(found, [&](const PopupWay& known) { return known.name == way.name; }))
            return false;
        found.push_back(std::move(way));
        return true;
    }

    NewProfileGame game_;
};

}  // namespace

std::vector<PopupWay> findPopupWays() {
    Walk walk(openByThemselves());
    walk.fromStartScreen();
    return std::move(walk.found);
}
