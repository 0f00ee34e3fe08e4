/*
 * Turns one line of text into calls on a Playtest and one line of JSON. runCommand reads the first
 * word, finds its handler in a table and passes on the rest of the line still unread. The handler
 * takes its arguments in order, then acts or adds fields to an answer that starts as a plain
 * success. A handler that throws loses those fields, since the error replaces the whole answer.
 * The list handlers only read the game as it stands and run no frame.
 */
#include "playtest/Commands.h"

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "battle/fighter/QuiverlingCharacter.h"
#include "battle/modes/BattleSceneController.h"
#include "core/prefs/GamePref.h"
#include "engine/draw/Image.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "playtest/Playtest.h"

namespace {

using Json = nlohmann::ordered_json;

/// The words of a command line after the command itself.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Reads one word, skipping the spaces before it. `meaning` serves only the error message, so
    // it should say what the user has left out or mistyped.
    template <class T>
    T next(const char* meaning) {
        T value{};
        if (!(words_ >> value)) throw std::runtime_error(std::string("expected ") + meaning);
        return value;
    }
    // Braces evaluate their elements from left to right, so X is read before Y. Plain function
    // arguments would give no such promise.
    Vec2 point() { return {next<float>("X"), next<float>("Y")}; }
    // A missing finger counts as finger 0, so "press 1 2" equals "press 1 2 0". A word that is
    // there but is no number throws.
    int finger() { return isFinished() ? 0 : next<int>("a finger's number"); }

    /// All that is left, spaces included.
    std::string rest() {
        std::string text;
        // The leading spaces go first, so "load Menu" gives "Menu" and not " Menu". With nothing
        // left the result is empty and nothing throws, so a caller that needs a word must check.
        std::getline(words_ >> std::ws, text);
        return text;
    }

private:
    // Asks for the end of the line and not for failure, because reading the last number has often
    // touched the end already. The spaces it skips would be skipped by the next read anyway.
    bool isFinished() { return (words_ >> std::ws).eof(); }

    std::istringstream words_;
};

Json toJson(Vec2 point) {
    return Json::array({point.x, point.y});
}

// Adds the area to a copy of the entry. x and y are the centre, not a corner.
Json placed(Json entry, const Rect& area) {
    entry.update({{"x", area.center().x}, {"y", area.center().y}, {"w", area.width()}, {"h", area.height()}});
    return entry;
}

// The touch is a template parameter, so each kind becomes a plain function that fits the command
// table.
template <void (Playtest::*touch)(Vec2, int)>
void sendTouch(Playtest& playtest, Arguments& arguments, Json&) {
    // The point is read in a statement of its own because the order in which call arguments are
    // evaluated is not fixed, and the finger must be read last.
    const Vec2 point = arguments.point();
    (playtest.*touch)(point, arguments.finger());
}

void sendKey(Playtest& playtest, Arguments& arguments, Json&) {
    static const std::map<std::string, Key> keys = {
        {"Escape", Key::Escape}, {"Return", Key::Enter}, {"Enter", Key::Enter}, {"Backspace", Key::Backspace},
        {"1", Key::Digit1},      {"2", Key::Digit2},     {"3", Key::Digit3},    {"4", Key::Digit4}};
    // The match is exact: case counts, and so does a space at the end of the line.
    const auto key = keys.find(arguments.rest());
    if (key == keys.end()) throw std::runtime_error("no such key");
    playtest.key(key->second);
}

void tellState(Playtest&, Arguments&, Json& answer) {
    answer.update({{"scene", world().sceneName()},
                   {"timeScale", gameTime().scale},
                   {"coins", GamePref::getCoin()},
                   {"diamonds", GamePref::getDiamond()},
                   {"nodes", world().nodeCount()},
                   {"bodies", physics().bodyCount()},
                   {"quit", world().isQuitRequested()},
                   {"errors", logging::faults()}});
}

void listButtons(Playtest& playtest, Arguments&, Json& answer) {
    // The array is set before the loop so that an empty list is [] and not null. `list` refers
    // into the answer, and an ordered_json object keeps its fields in a vector, so adding another
    // field to the answer while `list` is in use could leave it dangling. The other list handlers
    // share this rule.
    Json& list = answer["buttons"] = Json::array();
    for (const auto& button : playtest.buttons())
        list.push_back(placed({{"path", button.path}}, button.area));
}

void listTexts(Playtest& playtest, Arguments&, Json& answer) {
    Json& list = answer["texts"] = Json::array();
    for (const auto& text : playtest.texts())
        list.push_back(placed({{"path", text.path}, {"text", text.text}}, text.area));
}

void listImages(Playtest&, Arguments& arguments, Json& answer) {
    const std::string name = arguments.rest();
    Json& list = answer["images"] = Json::array();
    for (const Image* image : world().findAll<Image>()) {
        const std::string path = image->node().path();
        if (!pathEndsIn(path, name)) continue;
        list.push_back({{"path", path},
                        {"sprite", image->sprite ? image->sprite.name() : ""},
                        {"fill", image->fillAmount}});
    }
}

void listFighters(Playtest& playtest, Arguments&, Json& answer) {
    Json& list = answer["fighters"] = Json::array();
    for (const auto& fighter : playtest.fighters()) {
        list.push_back({{"player", fighter.player},
                        {"alive", fighter.alive},
                        {"health", fighter.health},
                        {"bow", toJson(fighter.bow)},
                        {"chest", toJson(fighter.chest)},
                        {"head", toJson(fighter.head)}});
    }
}

/// Keys may hold spaces, so the value is the longest ending of the line that is JSON.
std::pair<std::string, std::string> splitKeyFromValue(const std::string& text) {
    // Going from the left, the first ending that parses is the longest. In "my key 5", " key 5" is
    // no JSON but " 5" is, so the key is "my key" and the value "5". By the same rule "level 2"
    // sets "level" to 2.
    for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
        if (Json::accept(text.substr(space))) return {text.substr(0, space), text.substr(space + 1)};
    }
    // No ending is JSON, so the whole text is a key to read. The empty value can stand for that
    // because no JSON text is empty.
    return {text, ""};
}

void accessPreference(Playtest&, Arguments& arguments, Json& answer) {
    const auto [key, value] = splitKeyFromValue(arguments.rest());
    if (key.empty()) throw std::runtime_error("expected a key");
    if (!value.empty()) {
        prefs().setJson(key, value);
        prefs().save();
    }
    // The value is read back from the store even after a write, so reading and writing answer in
    // the same shape.
    answer["value"] = Json::parse(prefs().getJson(key));
}

// Coins are read as 64 bits and diamonds as an int. An amount too large for its type fails the
// read and throws before anything is given.
void give(Playtest& playtest, Arguments& arguments, Json&) {
    const auto currency = arguments.next<std::string>("coins or diamonds");
    if (currency == "coins") return playtest.giveCoins(arguments.next<std::int64_t>("an amount"));
    if (currency == "diamonds") return playtest.giveDiamonds(arguments.next<int>("an amount"));
    throw std::runtime_error("expected coins or diamonds");
}

void hurt(Playtest&, Arguments& arguments, Json&) {
    const BattleSceneController* battle = BattleSceneController::current();
    // Outside a battle there is no controller, and a controller may have no player yet, so both
    // are checked before the amount is read.
    if (!battle || !battle->player) throw std::runtime_error("there is no player to hurt");
    battle->player->health().addHealth(-arguments.next<float>("an amount"));
}

using Command = void (*)(Playtest&, Arguments&, Json& answer);

// A handler without captures converts to a plain function pointer, so a new command needs just one
// entry here.
const std::map<std::string, Command> kCommands = {
    {"wait", [](Playtest& playtest, Arguments& arguments,
                Json&) { playtest.wait(arguments.next<float>("seconds")); }},
    {"load", [](Playtest& playtest, Arguments& arguments, Json&) { playtest.load(arguments.rest()); }},
    {"press", sendTouch<&Playtest::press>},
    {"move", sendTouch<&Playtest::move>},
    {"release", sendTouch<&Playtest::release>},
    {"tap", [](Playtest& playtest, Arguments& arguments, Json&) { playtest.tap(arguments.rest()); }},
    {"key", sendKey},
    {"type", [](Playtest& playtest, Arguments& arguments, Json&) { playtest.type(arguments.rest()); }},
    {"state", tellState},
    {"buttons", listButtons},
    {"texts", listTexts},
    {"images", listImages},
    {"fighters", listFighters},
    {"pref", accessPreference},
    {"give", give},
    {"hurt", hurt},
    {"shot", [](Playtest& playtest, Arguments& arguments, Json&) { playtest.shot(arguments.rest()); }},
};

}  // namespace

std::string runCommand(Playtest& playtest, const std::string& line) {
    Json answer = {{"ok", true}};
    // Whatever a handler throws becomes an answer, so a bad command does not end the session. An
    // empty line fails here too, as "expected a command". What a handler did to the game before it
    // threw is not undone.
    try {
        Arguments arguments(line);
        const auto command = kCommands.find(arguments.next<std::string>("a command"));
        if (command == kCommands.end()) throw std::runtime_error("no such command");
        command->second(playtest, arguments, answer);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The indent of -1 keeps the answer on one line, and line breaks inside strings are escaped.
    // Invalid UTF-8, which an error may quote from the command, is replaced; the strict mode would
    // throw here, outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
