/*
 * Makes a table of ten emoticons on first use and finds entries in it by exact key.
 */
#include "online/social/chat/ChatEmoticonList.h"

#include <algorithm>

#include <fmt/core.h>

const std::vector<ChatEmoticonList::Emo>& ChatEmoticonList::emos() {
    static const std::vector<Emo> table = [] {
        constexpr int kCount = 10;
        std::vector<Emo> made;
        // Numbers start at 1 but indexes at 0, so index 2 holds the key "::emo3::" and the
        // resource "camxuc 3".
        for (int number = 1; number <= kCount; ++number)
            made.push_back({fmt::format("::emo{}::", number), fmt::format("camxuc {}", number)});
        return made;
    }();
    return table;
}

const ChatEmoticonList::Emo* ChatEmoticonList::getEmoticon(std::string_view key) {
    const auto found = std::ranges::find(emos(), key, &Emo::key);
    return found == emos().end() ? nullptr : &*found;
}
