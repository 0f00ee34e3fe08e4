#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/base/Service.h"

/// A stream of draws that is the same for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// From `low` up to but without `high`; `low` itself when `high` is not above it.
    int integer(int low, int high);
    /// Between the two bounds, which may come in either order.
    float real(float a, float b);

    /// An element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list[integer(0, static_cast<int>(std::size(list)))];
    }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

/// Two streams, so that adding a spark to an effect never changes how a seeded match plays out.
struct RandomStreams : Service<RandomStreams> {
    explicit RandomStreams(std::uint64_t seed) : rules(seed), looks(~seed) {}

    Random rules;
    Random looks;
};

/// For every draw that decides something.
inline Random& rng() {
    return RandomStreams::current().rules;
}

/// For draws that only decorate: particles, shakes, idle motion.
inline Random& cosmeticRng() {
    return RandomStreams::current().looks;
}
