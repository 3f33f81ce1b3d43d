/*
 * Keeps the camera created last as the main one and reads its position afresh on each call.
 */
#include "engine/render/Camera.h"

namespace q7 {
namespace {

Ref<Camera> mainCamera;

}  // namespace

void Camera::OnCreate() {
    mainCamera = this;
}

Ref<Camera> Camera::Main() {
    return mainCamera;
}

Vec2 Camera::Center() {
    return mainCamera ? Vec2(mainCamera->Position()) : Vec2(0);
}

}  // namespace q7
