/*
 * Builds gun rotations and runs the two fights that change on the way. One boss keeps two
 * independent timers and feeds more guns into the second once its rack has risen. Another waits on
 * its first gun, whose opening event starts the fight.
 */
#include "bosses/mini/MiniBosses.h"

#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr float kRackHpShare = 0.7f;
constexpr float kRackHeight = 3;
constexpr float kRackSpeed = 2;

}  // namespace

void Boss3_Mini::AssignGuns() {
    for (size_t gun = 0; gun < _Weapons.size(); ++gun) m_Rotation.AddStep(_Weapons, {gun});
}

void Boss7_Mini::Describe(Fields& fields) {
    RotationMiniBoss::Describe(fields);
    fields("_Weapons1", _Weapons1);
    fields("_Weapons2", _Weapons2);
    fields("_Weapons3", _Weapons3);
    fields("_Weapon1", _Weapon1);
}

void Boss7_Mini::AssignGuns() {
    m_Pair.AddStep(_Weapons1, {0, 1});
    m_Rotation.AddStep(_Weapons2, {0, 3});
    m_Rotation.AddStep(_Weapons2, {1, 2});
    // The first wait comes from gun 2, not gun 0. This must follow the first AddStep, which sets
    // _TimeAttack itself.
    if (_Weapons2.size() > 2 && _Weapons2[2]) m_Rotation._TimeAttack = _Weapons2[2]->GetAttackSpeed();
}

void Boss7_Mini::AttackBehavior() {
    m_Pair.Run();
    m_Rotation.Run();
    if (!_IsOpenWeapon3 && _Weapon1 && static_cast<float>(m_HP) <= static_cast<float>(m_MaxHp) * kRackHpShare)
        OpenWeapon3();
}

void Boss7_Mini::OpenWeapon3() {
    const Vec3 from = _Weapon1->LocalPosition();
    _Weapon1->SetLocalPosition(MoveTowards(from, {from.x, kRackHeight, 0}, kRackSpeed * Time::Delta()));
    // The exact comparison relies on MoveTowards ending on the target itself.
    if (_Weapon1->LocalPosition().y != kRackHeight) return;

    _IsOpenWeapon3 = true;
    // Hull steps A, B and rack steps C, D end up as A, C, B, D.
    m_Rotation.AddStep(_Weapons3, {1, 2});
    // The rack's steps alternate with the hull's.
    std::swap(m_Rotation.steps[1], m_Rotation.steps[2]);
    m_Rotation.AddStep(_Weapons3, {0, 3});
}

void Boss10_Mini::AssignGuns() {
    AddSteps({{0}, {1, 4}, {5}, {6, 7, 8, 9}});
    m_Rotation.AddStep(_Weapons, {2, 3}, 3);
}

void Boss10_Mini::OnArrived() {
    // The base starts the fight at once, so the lines below take that back. Without a first gun
    // the fight simply goes on.
    RotationMiniBoss::OnArrived();
    if (_Weapons.empty() || !_Weapons.front()) return;
    IsHoldingFire = true;
    SetHullHittable(false);
    _Weapons.front()->_OpenWeaponDone.Add({this, &Boss10_Mini::StartFighting});
    _Weapons.front()->Open();
}

}  // namespace q7
