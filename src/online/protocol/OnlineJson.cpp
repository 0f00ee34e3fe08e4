/*
 * Converts the ranking and the player's records to JSON text and back. Each `fieldsOf` function
 * walks a record's fields and calls a visitor: the one from `into` stores a field, the one from
 * `from` loads it. Reading yields either a complete record or none.
 */
#include "online/protocol/OnlineJson.h"

#include <nlohmann/json.hpp>

namespace onlineJson {
namespace {

using Json = nlohmann::ordered_json;

// Writes a single line and leaves non-ASCII characters as they are. Invalid UTF-8, which a name
// may contain, is replaced; the library's default would throw.
std::string dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Result, class Reader>
std::optional<Result> read(const std::string& text, Reader fill) {
    try {
        Result result;
        fill(Json::parse(text), result);
        // Reached only if every step succeeded. Malformed text, a missing field or a wrong type
        // throws, and the half-filled result is discarded.
        return result;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// Each record names its fields once, for both reading and writing.

void fieldsOfRow(auto& row, auto visit) {
    // These names are the stored format. After a name is changed, text saved under the old one no
    // longer reads.
    visit("rank", row.rank);
    visit("name", row.name);
    visit("coin", row.coin);
    visit("countryCode", row.countryCode);
}

void fieldsOfRecords(auto& records, auto visit) {
    visit("win", records.win);
    visit("draw", records.draw);
    visit("lose", records.lose);
    visit("mwin", records.mwin);
    visit("kills", records.kills);
    visit("headshot", records.headshot);
    visit("best_countdown_score", records.best_countdown_score);
    visit("best_survival_time", records.best_survival_time);
}

// The visitor keeps a reference, so `json` has to outlive it. The first field stored turns a null
// value into an object.
auto into(Json& json) {
    return [&json](const char* name, const auto& field) { json[name] = field; };
}

auto from(const Json& json) {
    // `at` throws on a missing name, which `read` turns into no result.
    return [&json](const char* name, auto& field) { json.at(name).get_to(field); };
}

}  // namespace

std::string write(const FOnTopPlayer::PlayerList& list) {
    // Starts as an array so that an empty list is written as `[]` and not as null.
    Json rows = Json::array();
    for (const auto& row : list.playersInformation) fieldsOfRow(row, into(rows.emplace_back()));
    return dump({{"playerIndex", list.playerIndex}, {"playersInformation", rows}});
}

std::optional<FOnTopPlayer::PlayerList> readPlayerList(const std::string& text) {
    return read<FOnTopPlayer::PlayerList>(text, [](const Json& json, auto& list) {
        // The index is not compared with the rows here; `FOnTopPlayer::getPlayerList` does that.
        json.at("playerIndex").get_to(list.playerIndex);
        for (const Json& row : json.at("playersInformation")) {
            fieldsOfRow(list.playersInformation.emplace_back(), from(row));
        }
    });
}

std::string write(const FOnPlayerRecord::Records& records) {
    Json json;
    fieldsOfRecords(records, into(json));
    return dump(json);
}

std::optional<FOnPlayerRecord::Records> readRecords(const std::string& text) {
    return read<FOnPlayerRecord::Records>(
        text, [](const Json& json, auto& records) { fieldsOfRecords(records, from(json)); });
}

}  // namespace onlineJson
