#pragma once

#include <string>
#include <string_view>

#include "net/codec/Bytes.h"

/// The bytes that pairs of hex digits stand for. Spaces between pairs are skipped.
inline socketplugin::Bytes hex(std::string_view digits) {
    socketplugin::Bytes bytes;
    for (std::size_t i = digits.find_first_not_of(' '); i < digits.size();
         i = digits.find_first_not_of(' ', i + 2)) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}
