/*
 * Turns durations into countdown text, measures clockwise angles, clamps points to the camera's
 * view and estimates curve lengths. The functions share no state, and both countdown formats come
 * from one helper that is handed different unit strings.
 */
#include "core/framework/Utilss.h"

#include "engine/render/Camera.h"

namespace q7::Utilss {
namespace {

/// Days, hours, minutes and seconds, each followed by its unit.
std::string Countdown(double time, const std::array<std::string_view, 4>& units) {
    // Negative times count as zero and fractions are dropped: 93784.9 gives 1 day, then 02, 03 and
    // 04.
    const auto seconds = static_cast<long long>(std::max(time, 0.0));
    const long long days = seconds / 86400;
    return (days > 0 ? fmt::format("{}{}", days, units[0]) : "") +
           fmt::format("{:02}{}{:02}{}{:02}{}", seconds / 3600 % 24, units[1], seconds / 60 % 60, units[2],
                       seconds % 60, units[3]);
}

}  // namespace

float AngleBetweenVectors(Vec3 first, Vec3 second) {
    first.z = second.z = 0;
    const float angle = UnsignedAngle(first, second);
    // A positive z puts the second vector counterclockwise of the first, so the clockwise angle is
    // the rest of the circle: up to left gives 360 - 90 = 270.
    return glm::cross(first, second).z > 0 ? 360 - angle : angle;
}

std::string GetTextCoolDown(double seconds) {
    return Countdown(seconds, {"D:", "H:", "M:", "S"});
}

std::string GetTextCoolDown2(double seconds) {
    return Countdown(seconds, {":", ":", ":", ""});
}

int GetTotalZero(int n) {
    int zeros = 0;
    for (; n >= 10; n /= 10) ++zeros;
    return zeros;
}

Vec3 ClampCamera(Vec3 position) {
    constexpr Vec2 kReach{5, 9};
    const Vec2 camera = Camera::Center();
    return {std::clamp(position.x, camera.x - kReach.x, camera.x + kReach.x), std::min(position.y, camera.y + kReach.y),
            position.z};
}

float bezLength3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // The curve is longer than its chord and shorter than its control polygon.
    return (Distance(p0, p3) + Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3)) / 2;
}

}  // namespace q7::Utilss
