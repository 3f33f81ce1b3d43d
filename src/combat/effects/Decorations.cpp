/*
 * Animates small decorations from their own frame hooks, without any combat state. Speeds are
 * multiplied by the frame's time, so spinning and scrolling do not depend on the frame rate.
 * Components found on the first frame are optional, and without them the object does nothing.
 */
#include "combat/effects/Decorations.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TiledRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {

void RotateBullet::Describe(Fields& fields) {
    fields("rotateVector", rotateVector);
    fields("rotateSpace", rotateSpace);
    fields("m_RotateSpeed", m_RotateSpeed);
}

void RotateBullet::OnFrame() {
    const Vec3 turn = rotateVector * (Time::Delta() * m_RotateSpeed);
    if (rotateSpace == spaceEnum::Local) {
        Self().Rotate(turn.z);
    } else {
        Self().SetRotation(Self().Rotation() + turn.z);
    }
    // Wrapping keeps the angles small however long the object spins.
    m_Tilt = {WrapAngle(m_Tilt.x + turn.x), WrapAngle(m_Tilt.y + turn.y)};
    // The scale is taken from the resting one, so nothing builds up over frames. A y tilt of 60
    // halves the width, 90 hides it and 180 mirrors it.
    Self().SetLocalScale(m_RestScale * Vec3(std::cos(m_Tilt.y * kDegToRad), std::cos(m_Tilt.x * kDegToRad), 1));
}

void MetalImpactScript::Describe(Fields& fields) {
    fields("despawnTime", despawnTime);
    fields("lightDuration", lightDuration);
    fields("lightObject", lightObject);
}

void MetalImpactScript::OnFirstFrame() {
    if (lightObject) Start(Flash());
    Destroy(this, despawnTime);
}

Routine MetalImpactScript::Flash() {
    lightObject->SetActive(true);
    co_await WaitSeconds(lightDuration);
    lightObject->SetActive(false);
}

void UVflow::Describe(Fields& fields) {
    fields("speedFlowU", speedFlowU);
    fields("speedFlowV", speedFlowV);
}

void UVflow::OnFirstFrame() {
    rend = GetComponent<TiledRenderer>();
}

void UVflow::OnFrame() {
    if (rend) rend->offset += Vec2(speedFlowU, speedFlowV) * Time::Delta();
}

void RayGun::OnFirstFrame() {
    line = GetComponent<LineRenderer>();
    if (!line) return;
    line->startWidth = 0.1f;
    line->endWidth = 0.25f;
}

void RayGun::OnFrame() {
    if (!line) return;
    const Vec3 point = Camera::ScreenToWorld(Input::PointerPosition());
    // A radius of 0 tests the single point under the pointer.
    line->SetEnabled(Input::PointerHeld() && Physics::OverlapCircle(point, 0, Physics::kAllLayers));
    line->SetPoint(0, Position());
    line->SetPoint(1, point);
}

}  // namespace q7
