/*
 * Hands the angle and size kept by Setup to the meteorite's own set-up at Battlecry, and shows the
 * tails only while the rock is within the height of the view.
 */
#include "enemies/Meteorite.h"

#include "core/entities/CharacterStates.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace q7 {

void Meteorite::Describe(Fields& fields) {
    RosterEnemy::Describe(fields);
    fields("m_Tails", m_Tails);
}

void Meteorite::OnCreate() {
    RosterEnemy::OnCreate();
    IsAI = false;
    ChangeState(MeteoriteState::Instance());
}

void Meteorite::Setup(float angle, float scaleSize) {
    _Angle = angle;
    _ScaleSize = scaleSize;
}

void Meteorite::Battlecry() {
    OnMeteoriteSetup(_Angle, _ScaleSize);
    ChangeState(MeteoriteState::Instance());
}

void Meteorite::OnRunning() {
    RosterEnemy::OnRunning();
    const float height = Camera::WorldToViewport(Position()).y;
    // Viewport height runs from 0 at the bottom to 1 at the top, so at 1.2 the tails are off.
    for (const Ref<SceneObject>& tail : m_Tails) tail->SetActive(height > 0 && height < 1);
}

}  // namespace q7
