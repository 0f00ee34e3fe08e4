#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

/// The phrases that a player can send. They travel as they stand, whatever the language of either side.
struct OnlineChatMessageList {
    struct Message {
        std::string_view text;
    };

    static constexpr std::array<Message, 6> messages{
        {{"Hello"}, {"Good luck!"}, {"Nice shoot!"}, {"Good"}, {"Nice"}, {"Well played!"}}};

    /// The index is clamped.
    static std::string getString(int index) {
        return std::string(messages[std::clamp<int>(index, 0, messages.size() - 1)].text);
    }

    /// 0 for a text that is no phrase.
    static int getIndex(std::string_view str) {
        const auto found = std::ranges::find(messages, str, &Message::text);
        return found == messages.end() ? 0 : static_cast<int>(found - messages.begin());
    }
};
