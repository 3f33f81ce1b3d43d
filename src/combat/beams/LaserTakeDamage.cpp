/*
 * Widens an enemy beam and turns on its collider once it is full, after which OnContactStay hurts
 * the ship. Setup comes before Fire, since it fixes the damage and the widening time. StopFire
 * also deactivates the beam, so its owner has to activate it again for another shot.
 */
#include "combat/beams/LaserTakeDamage.h"

#include "core/entities/Character.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace q7 {

void LaserTakeDamage::Describe(Fields& fields) {
    fields("_DamagePercent", _DamagePercent);
    fields("_LineRenderer", _LineRenderer);
    fields("_LaserWidth", _LaserWidth);
    fields("_TimeAppear", _TimeAppear);
    fields("_BoxCollider2D", _BoxCollider2D);
    fields("_sortingOrder", _sortingOrder);
}

void LaserTakeDamage::Setup(int damage, float timeAppear) {
    _TimeAppear = timeAppear;
    // The cast drops the fraction: 25 percent of 30 is 7.5 and gives 7.
    _LaserDamage = static_cast<int>(_DamagePercent * static_cast<float>(damage) / 100);
    _LineRenderer->Self().SetSortingLayer("Fighter");
    _LineRenderer->Self().SetSortingOrder(_sortingOrder);
}

void LaserTakeDamage::Fire() {
    Start(Widen());
}

Routine LaserTakeDamage::Widen() {
    float width = 0;
    float elapsed = Time::Delta();
    while (elapsed < _TimeAppear) {
        // Lerp starts from the width already reached, not from 0, so the beam fills out sooner
        // than smoothstep alone would make it.
        width = Lerp(width, _LaserWidth, glm::smoothstep(0.0f, 1.0f, elapsed / _TimeAppear));
        _LineRenderer->SetWidth(width);
        co_await WaitFrame();
        elapsed += Time::Delta();
    }
    _LineRenderer->SetWidth(_LaserWidth);
    _BoxCollider2D->SetEnabled(true);
}

void LaserTakeDamage::StopFire() {
    _BoxCollider2D->SetEnabled(false);
    // A Widen still under way would otherwise switch the collider on again later.
    StopAllRoutines();
    SetActive(false);
}

void LaserTakeDamage::OnContactStay(Collider& other) {
    if (IsGamePaused() || !other.HasTag("Player")) return;
    if (const Ref<Character> ship = other.GetComponent<Character>()) ship->OnHit(_LaserDamage, other.Position());
}

}  // namespace q7
