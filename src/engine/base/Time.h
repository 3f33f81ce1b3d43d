/// Frame time. A frame is always 1/60 s times the time scale, whatever the display does.
#pragma once

namespace q7::Time {

inline constexpr float kStep = 1.0f / 60;

/// This frame's scaled seconds.
float Delta();
inline float UnscaledDelta() {
    return kStep;
}

/// Scaled seconds since the start.
float Now();
float UnscaledNow();
int FrameCount();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

namespace detail {
/// Scaled seconds, exact enough to schedule by after days of play.
double Precise();
void Advance();
}  // namespace detail

}  // namespace q7::Time
