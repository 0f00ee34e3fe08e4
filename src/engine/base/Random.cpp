/*
 * Draws numbers from a seeded 64-bit Mersenne Twister; each draw advances it, so the order of
 * calls shapes the results.
 */
#include "engine/base/Random.h"

#include <cmath>
#include <random>

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::integer(int low, int high) {
    // The distribution includes its upper bound: 0 and 3 give 0, 1 or 2.
    return high <= low ? low : std::uniform_int_distribution(low, high - 1)(*generator_);
}

float Random::real(float a, float b) {
    return std::lerp(a, b, std::uniform_real_distribution<float>()(*generator_));
}
