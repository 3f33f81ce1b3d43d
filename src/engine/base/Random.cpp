#include "engine/base/Random.h"

#include <random>

#include "engine/base/EngineLocal.h"

namespace q7::Random {
namespace {

/// The standard fixes this generator's numbers, but not those of its distributions, so ranges are worked out here.
std::mt19937_64& Generator() {
    return EngineLocal<std::mt19937_64>();
}

}  // namespace

void Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    if (min == max) return min;
    const auto span = static_cast<uint64_t>(std::abs(int64_t{max} - min));
    const auto offset = static_cast<int64_t>(Generator()() % span);
    return static_cast<int>(max > min ? min + offset : min - offset);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    constexpr uint64_t kMask = (1 << 24) - 1;
    return static_cast<float>(Generator()() & kMask) / kMask;
}

Vec3 InsideUnitCircle() {
    const float distance = std::sqrt(Value());
    return Rotated(kUp * distance, Value() * 360);
}

}  // namespace q7::Random
