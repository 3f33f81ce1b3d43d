/*
 * Gives an enemy its patrol path and, in the shielded variety, a shield to break first. The path
 * is chosen before the entrance begins, so Settle can rely on it whether it comes at once or after
 * a fly-in. The shield is set up with the specification, activated at Battlecry, and its
 * destruction turns the body's collider back on.
 */
#include "enemies/PathEnemy.h"

#include "core/entities/CharacterStates.h"
#include "core/flow/GameManager.h"
#include "enemies/weapons/EnemyWeapons.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Path.h"

namespace q7 {
namespace {

/// The shield's row in the weapon table.
constexpr int kShieldRecord = 31;

}  // namespace

void TakeRandomPath(Character& enemy, const std::vector<Ref<Path>>& paths, bool flyOnce) {
    enemy.SetMovePath();
    const Ref<Path> path = paths.empty() ? nullptr : paths[Random::Range(0, static_cast<int>(paths.size()))];
    const std::vector<Vec3> points = path ? path->Sample() : std::vector<Vec3>();
    if (points.size() < 2) {
        Log::Error("{} lacks a path of two points or more", enemy.Self().Name());
        // An empty list, a null path and a single point all end here, and no points of an earlier
        // path are kept.
        enemy.PathPositions.clear();
        return;
    }
    enemy.OnMovePathSetup(GameManager::CameraPosition().y, points, flyOnce);
}

void PathEnemy::Describe(Fields& fields) {
    FlyInEnemy::Describe(fields);
    fields("paths", paths);
}

void PathEnemy::Battlecry() {
    ChoosePath();
    FlyInEnemy::Battlecry();
}

void PathEnemy::Settle() {
    ChangeState(CharacterMovePathState::Instance());
}

void ShieldedPathEnemy::Describe(Fields& fields) {
    PathEnemy::Describe(fields);
    fields("m_Shield", m_Shield);
}

void ShieldedPathEnemy::InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration,
                                          int level) {
    PathEnemy::InitSpecification(maxHp, damage, speed, maxSpeed, acceleration, level);
    // Returning early leaves the collider alone, so an enemy without its shield does not become
    // impossible to hit.
    if (!Require(m_Shield && m_Collider, "m_Shield or m_Collider")) return;
    m_Shield->init(kShieldRecord, level, 1, 0, 0, this, true);
    m_Shield->onDestroyEvent.Add({this, &ShieldedPathEnemy::OnBreakShield});
    m_Collider->SetEnabled(false);
}

void ShieldedPathEnemy::Battlecry() {
    if (m_Shield) m_Shield->ActiveStandalone(m_MaxHp / 2);
    PathEnemy::Battlecry();
}

void ShieldedPathEnemy::OnBreakShield() {
    // The listener is added only after m_Collider has been checked, so it needs no test here.
    m_Collider->SetEnabled(true);
}

void ShieldedPathEnemy::Reset() {
    PathEnemy::Reset();
    // A shield that still stands would otherwise keep its registry entry and HP bar.
    if (m_Shield) Retire(*m_Shield);
}

}  // namespace q7
