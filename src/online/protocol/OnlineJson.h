#pragma once

#include "online/protocol/FOnTopPlayer.h"
#include "online/social/FOnPlayerRecord.h"

/// All the JSON of online play. A record is an object under its field names; a text that is no such object,
/// or lacks a field, reads as nothing.
namespace onlineJson {

std::string write(const FOnTopPlayer::PlayerList& list);
std::optional<FOnTopPlayer::PlayerList> readPlayerList(const std::string& text);

std::string write(const FOnPlayerRecord::Records& records);
std::optional<FOnPlayerRecord::Records> readRecords(const std::string& text);

}  // namespace onlineJson
