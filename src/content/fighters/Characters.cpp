#include "content/fighters/Characters.h"

namespace figure {

AudioClip Character::voice(const std::string& cry) const {
    const std::string own = cry + "-" + name;
    return AudioClip::exists(own) ? own : cry;
}

std::span<const Character> characters() {
    // clang-format off
    static const Character table[] = {
        {"none",      "rookie",    Color::hex(0x3B52D4), {Handling::Bow}},
        {"santa",     "santa",     Color::hex(0xE83B4E), {Handling::Lob, "gift-box"}},
        {"xcap",      "guardian",  Color::hex(0x12A5A0), {Handling::Flick, nullptr, "thrown-shield"}},
        {"witch",     "witch",     Color::hex(0x9447E0), {Handling::Flick, "held-card"}},
        {"chevalier", "chevalier", Color::hex(0x6F8FD6), {Handling::Javelin, "lance"}},
        {"cowboy",    "cowboy",    Color::hex(0xE07A24), {Handling::Flick, "revolver", "bullet"}},
        {"viking",    "viking",    Color::hex(0xA8442E), {Handling::Overarm, "great-axe"}},
        {"zombie",    "zombie",    Color::hex(0x6FAE45), {Handling::Overarm, "snowball"}},
        {"spiderman", "weaver",    Color::hex(0x5C4560), {Handling::Flick, nullptr, "web-ball"}},
        {"ironman",   "automaton", Color::hex(0xB08E42), {Handling::Flick, nullptr, "flame"}},
        {"hulk",      "golem",     Color::hex(0x8A86A2), {Handling::Overarm, nullptr, "boulder"}, true},
    };
    // clang-format on
    return table;
}

}  // namespace figure
