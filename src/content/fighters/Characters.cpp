/*
 * Holds the fixed table that ties each catalogue ID to a stem for sprites and sounds, a colour, a
 * menu prop and a skill. The first row has no skill, and the code that lists costumes or picks a
 * disguise skips it with subspan(1), so it has to stay first.
 */
#include "content/fighters/Characters.h"

namespace figure {

AudioClip Character::voice(const std::string& cry) const {
    // For the weaver, "die" becomes "die-weaver" when that clip exists and stays "die" when it
    // does not.
    const std::string own = cry + "-" + name;
    return AudioClip::exists(own) ? own : cry;
}

// The table is static, so spans, references and pointers to its rows stay valid; the fighter
// templates keep such references.
std::span<const Character> characters() {
    using namespace skills;
    // clang-format off
    static const Character table[] = {
        {"none",      "rookie",    Color::hex(0x3B52D4), {Handling::Bow}},
        {"santa",     "santa",     Color::hex(0xE83B4E), {Handling::Lob, "gift-box"}, &gift()},
        {"xcap",      "guardian",  Color::hex(0x12A5A0), {Handling::Flick, {}, "thrown-shield"}, &thrownShield()},
        {"witch",     "witch",     Color::hex(0x9447E0), {Handling::Flick, "held-card"}, &flight()},
        {"chevalier", "chevalier", Color::hex(0x6F8FD6), {Handling::Javelin, "lance"}, &lance()},
        {"cowboy",    "cowboy",    Color::hex(0xE07A24), {Handling::Flick, "revolver"}, &quickDraw()},
        {"viking",    "viking",    Color::hex(0xA8442E), {Handling::Overarm, "great-axe"}, &greatAxe()},
        {"zombie",    "zombie",    Color::hex(0x6FAE45), {Handling::Overarm, "snowball"}, &snowball()},
        {"spiderman", "weaver",    Color::hex(0x5C4560), {Handling::Flick}, &web()},
        {"ironman",   "automaton", Color::hex(0xB08E42), {Handling::Flick}, &beam()},
        {"hulk",      "golem",     Color::hex(0x8A86A2), {Handling::Overarm, {}, "boulder"}, &boulder(), true},
    };
    // clang-format on
    return table;
}

}  // namespace figure
