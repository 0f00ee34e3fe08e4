#pragma once

#include <cstdint>

#include "server/DataFolder.h"

namespace server {

/// Ids for reliable messages. A client that stays connected through a restart would take a reused id for a
/// duplicate, so ids are reserved on disk a block at a time and each run starts behind the last block.
class AckIdSource {
public:
    explicit AckIdSource(const DataFolder& data);

    std::int32_t next();

private:
    void reserveBlock();

    const DataFolder& data_;
    std::uint32_t next_;
    std::uint32_t reservedEnd_ = 0;
};

}  // namespace server
