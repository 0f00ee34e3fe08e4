#pragma once

#include <functional>
#include <optional>

/// The statistics of both modes in sum, and the copy of them that the player saw last.
struct FOnPlayerRecord {
    struct Records {
        int win = 0;
        int draw = 0;
        int lose = 0;
        /// The current streak of wins.
        int mwin = 0;
        int kills = 0;
        int headshot = 0;
        int best_countdown_score = 0;
        float best_survival_time = 0;

        bool operator==(const Records&) const = default;
    };

    static constexpr char playerRecordsKey[] = "PlayerRecords";

    /// Hands the current record to `updateRecord` at once, and returns the stored one.
    static std::optional<Records> requestPlayerRecord(
        const std::function<void(const Records&)>& updateRecord);

    static std::optional<Records> getPlayerRecord();
    static void saveRecord(const Records& records);
};
