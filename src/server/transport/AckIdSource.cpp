#include "server/transport/AckIdSource.h"

#include <limits>
#include <random>
#include <sstream>

namespace server {
namespace {

constexpr const char* kFileName = "next-ack-id";
constexpr std::uint32_t kBlockSize = 1 << 20;

/// With no record of an earlier run, a random start is the best chance of missing its ids.
std::uint32_t firstId(const DataFolder& data) {
    std::uint32_t saved = 0;
    return std::istringstream(data.load(kFileName).value_or("")) >> saved ? saved : std::random_device()();
}

}  // namespace

AckIdSource::AckIdSource(const DataFolder& data) : data_(data), next_(firstId(data)) {
    reserveBlock();
}

std::int32_t AckIdSource::next() {
    if (next_ == reservedEnd_) reserveBlock();
    return static_cast<std::int32_t>(next_++ & std::numeric_limits<std::int32_t>::max());
}

void AckIdSource::reserveBlock() {
    reservedEnd_ = next_ + kBlockSize;
    data_.save(kFileName, std::to_string(reservedEnd_) + "\n");
}

}  // namespace server
