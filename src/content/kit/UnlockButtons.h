#pragma once

#include "content/kit/Buttons.h"
#include "core/catalogue/CharacterUnlock.h"

namespace kit {

/// A handler of a screen, and the name of the button that calls it.
template <class Seller>
struct Handler {
    const char* name;
    void (Seller::*call)();
};

/// The three ways to get a character, unwired: the videos in the left half of `area`, a price in the right.
UnlockButtons unlockButtons(Node& area, const char* coins, const char* diamonds, const char* videos);

/// The same, wired to a screen's handlers.
template <class Seller>
UnlockButtons unlockButtons(Node& area, Seller& seller, Handler<Seller> coins, Handler<Seller> diamonds,
                            Handler<Seller> videos) {
    UnlockButtons buttons = unlockButtons(area, coins.name, diamonds.name, videos.name);
    for (const auto& handler : {coins, diamonds, videos})
        area.child(handler.name).template get<Button>().wire(seller, handler.call);
    return buttons;
}

}  // namespace kit
