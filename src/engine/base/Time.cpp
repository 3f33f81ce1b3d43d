/*
 * Keeps the frame clock, one FrameClock reached through EngineLocal. Advance moves it on by one
 * fixed step, and the other functions read it or set the scale that the next Advance uses.
 */
#include "engine/base/Time.h"

#include <algorithm>

#include "engine/base/EngineLocal.h"

namespace q7::Time {
namespace {

struct FrameClock {
    // A double, because from 524288 seconds on, about six days, floats lie 1/16 s apart and adding
    // 1/60 would change nothing.
    double now = 0;
    float delta = kStep;
    float scale = 1;
    int frames = 0;
};

FrameClock& Frames() {
    return EngineLocal<FrameClock>();
}

}  // namespace

float Delta() {
    return Frames().delta;
}

float Now() {
    return static_cast<float>(Frames().now);
}

float UnscaledNow() {
    return static_cast<float>(Frames().frames) * kStep;
}

int FrameCount() {
    return Frames().frames;
}

float Scale() {
    return Frames().scale;
}

void SetScale(float scale) {
    // Negative scales become 0, so time can stand still but not run backwards.
    Frames().scale = std::max(scale, 0.0f);
}

double detail::Precise() {
    return Frames().now;
}

void detail::Advance() {
    FrameClock& clock = Frames();
    clock.delta = kStep * clock.scale;
    clock.now += clock.delta;
    ++clock.frames;
}

}  // namespace q7::Time
