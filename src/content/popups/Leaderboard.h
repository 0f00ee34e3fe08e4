#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// The popup that lists scores. Whoever opens it hands them over.
class Leaderboard : public Component {
public:
    static constexpr const char* kTemplate = "Leaderboard";

    struct Entry {
        std::int64_t score = 0;
        /// A `DayStamp`.
        std::string day;
    };

    Ref<Node> rows;
    Ref<Node> emptyNotice;

    /// Once, with the best first.
    void list(const std::vector<Entry>& entries);
};
