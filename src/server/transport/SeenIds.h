#pragma once

#include <bitset>
#include <cstdint>

namespace server {

/// Which of a client's ack ids have arrived, in constant space: a client counts them up, so only the latest
/// few thousand can still be on their way.
class SeenIds {
public:
    /// Notes an id (0 or more). False when it was here before, or is too old to tell.
    bool isFirstArrival(std::int32_t id) {
        if (id > highest_) {
            window_ <<= static_cast<std::size_t>(id - highest_);
            highest_ = id;
        }
        const auto age = static_cast<std::size_t>(highest_ - id);
        if (age >= window_.size() || window_[age]) return false;
        window_[age] = true;
        return true;
    }

private:
    std::bitset<4096> window_;  ///< Bit n stands for the id `highest_ - n`.
    std::int32_t highest_ = 0;
};

}  // namespace server
