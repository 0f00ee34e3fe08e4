#pragma once

#include <vector>

#include "engine/draw/Sprite.h"

/// The pictures that a player can send. Each travels as a line that is nothing but its key.
struct ChatEmoticonList {
    struct Emo {
        std::string key;
        std::string resource;

        Sprite getImage() const { return resource; }
    };

    /// Made of the code's own names, and kept for the whole process.
    static const std::vector<Emo>& emos();
    /// Null unless the key is exact.
    static const Emo* getEmoticon(std::string_view key);
};
