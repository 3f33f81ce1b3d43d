/*
 * Moves an icon in two legs, a random scatter and then a flight to the target, before it returns
 * to the pool and reports its arrival.
 */
#include "progression/claims/Flyer.h"

#include "core/framework/SimplePool.h"
#include "engine/animation/Tween.h"

namespace q7 {
namespace {

constexpr float kScatterRange = 3;
constexpr float kScatterSpeed = 3;
constexpr float kFlightSeconds = 1;

}  // namespace

Routine Flyer::Fly(Vec3 target, Callback arrived) {
    const float up = Random::Range(-kScatterRange, kScatterRange);
    const Vec3 scatter(Random::Range(-kScatterRange, kScatterRange), up, 0);
    // Keeps the scatter speed constant: an offset of (3, 0) takes 1 second, (3, 3) about 1.41.
    const float scatterSeconds = Length(scatter) / kScatterSpeed;
    Tween::Move(this, Position() + scatter, scatterSeconds).WithEase(Ease::InOutQuad);
    co_await WaitSeconds(scatterSeconds);

    Tween::KillAll(this);
    Tween::Move(this, target, kFlightSeconds).WithEase(Ease::InOutQuad);
    co_await WaitSeconds(kFlightSeconds);

    Tween::KillAll(this);
    SimplePool::Despawn(this);
    arrived();
}

}  // namespace q7
