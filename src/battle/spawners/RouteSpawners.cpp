/*
 * Sends enemies along a route and removes the spawner once all of them are accounted for. An enemy
 * is accounted for when it dies, reaches the end or could not be made, and these three paths meet
 * in OnEnemyDone. The derived spawners supply the route and the way an enemy is set moving on it.
 */
#include "battle/spawners/RouteSpawners.h"

#include "core/assets/SpriteManager.h"
#include "core/entities/AIController.h"
#include "core/entities/BezierSpline.h"
#include "core/entities/Character.h"
#include "core/flow/GameManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Path.h"

namespace q7 {

namespace {

constexpr float kSecondsBehindShip = 30;

}  // namespace

void RouteSpawner::StartSpawn() {
    if (!HasRoute()) {
        Log::Error("Spawner {} has no route", Self().FullName());
        // Without a route no enemy can be sent, and an amount of zero leads to the removal below.
        m_Amount = 0;
    }
    // Cleared before the base class starts, so that no enemy finished during the start is lost
    // from the tally.
    m_MoveDoneAmount = 0;
    Spawner::StartSpawn();
    // With no enemies OnEnemyDone would never be called, so the spawner has to be removed here.
    if (m_Amount <= 0) Destroy(this);
}

void RouteSpawner::Spawn() {
    const Ref<Character> enemy = SpawnEnemy(OrderAt(RouteStart()));
    if (!enemy) {
        // A failed spawn counts as done. Otherwise one failure among five would leave the tally at
        // four and the spawner in the level.
        OnEnemyDone();
        return;
    }
    enemy->IsFollowCamera = true;
    NoteIfInView(*enemy);
    enemy->SetDeadCallback({this, &RouteSpawner::OnEnemyDone});
    SendAlongRoute(*enemy, {this, [this, enemy] { OnEnemyArrived(*enemy); }});
}

void RouteSpawner::OnEnemyArrived(Character& enemy) {
    enemy.Reset();
    SpriteManager::Instance()->DespawnPool(enemy);
    OnEnemyDone();
}

void RouteSpawner::OnEnemyDone() {
    // Tests for equality, so that the removal is requested once, by the last enemy.
    if (++m_MoveDoneAmount == m_Amount) Destroy(this);
}

void StraightSpawner::Describe(Fields& fields) {
    RouteSpawner::Describe(fields);
    fields("m_Points", m_Points);
}

void StraightSpawner::SendAlongRoute(Character& enemy, Callback arrived) {
    // A speed of zero leaves the enemy with the one SpawnEnemy gave it.
    if (m_Speed != 0) enemy.SetConstantSpeed(m_Speed);
    // Only the first two points make up the route; further ones have no effect.
    enemy.MoveByOrbits({m_Points[0], m_Points[1]}, std::move(arrived));
}

void OrbitSpawner::Describe(Fields& fields) {
    RouteSpawner::Describe(fields);
    fields("m_Spline", m_Spline);
    fields("m_SplineOrbit", m_SplineOrbit);
}

void OrbitSpawner::OnFrame() {
    RouteSpawner::OnFrame();
    if (GameManager::Instance()->GetCurrentPlayMode() != PlayMode::PM_ENDLESS) return;
    // Time counts only while the ship is above the spawner, and separate stretches add up: 20
    // seconds and later another 11 pass the limit of 30.
    if (AIController::GetPlayerPosition().y <= Position().y) return;
    m_LifeTime += Time::Delta();
    if (m_LifeTime > kSecondsBehindShip) OnSpawnDone();
}

void OrbitSpawner::SetSplineLength(float length) {
    if (m_SplineOrbit) m_SplineOrbit->length = length;
}

Vec3 OrbitSpawner::RouteStart() const {
    return m_Spline->PointAt(0);
}

void OrbitSpawner::SendAlongRoute(Character& enemy, Callback arrived) {
    if (m_Speed > 0) enemy.SetConstantSpeed(m_Speed);
    enemy.MoveBySplineOrbit(m_Spline, std::move(arrived));
}

}  // namespace q7
