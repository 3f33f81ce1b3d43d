/*
 * Fights with three gun arrays and a core. Weapon2Open walks through the weapons 2 one gun at a
 * time, while groups 3 and 4 open whole; the end of any array leads to Weapon1Open, and every loss
 * is counted by CheckBossDead.
 */
#include "bosses/staged/Boss8.h"

#include "bosses/patterns/BeamPatterns.h"
#include "engine/scene/Fields.h"

namespace q7 {

namespace {

// Must equal the core plus the lengths of the three lists, since the boss dies on exactly this
// count.
constexpr int kGuns = 19;

}  // namespace

void Boss8Weapon1::Destroy() {
    Boss8Weapon2::Destroy();
    if (const auto beams = GetComponent<Boss8ShotPattern1>()) beams->StopAll();
}

void Boss8::Describe(Fields& fields) {
    StagedBoss::Describe(fields);
    fields("_Boss8Weapon1", _Boss8Weapon1);
    fields("_Boss8Weapons2", _Boss8Weapons2);
    fields("_Boss8Weapons3", _Boss8Weapons3);
    fields("_Boss8Weapons4", _Boss8Weapons4);
}

void Boss8::AssignGuns() {
    m_Core.Assign({_Boss8Weapon1});
    m_Group3.Assign(_Boss8Weapons3);
    m_Group4.Assign(_Boss8Weapons4);
}

void Boss8::OnArrived() {
    Weapon2Open();
    Open(m_Group3, {.share = 8}, CountAndExposeCore(m_Group3));
    Open(m_Group4, {.share = 10, .headStart = 0.8f}, CountAndExposeCore(m_Group4));
}

bool Boss8::Weapon2Open() {
    // Clears opened, or Open would ignore the next gun. After the last gun the group stays empty
    // and counts as finished, so the weapons 3 no longer wait for it.
    m_Group2 = {};
    if (_IndexStateWeapon2 >= _Boss8Weapons2.size()) return false;
    m_Group2.Assign({_Boss8Weapons2[_IndexStateWeapon2]});
    Open(m_Group2, {.share = 7, .headStart = 0.9f}, {this, &Boss8::Weapon2Destroyed});
    return true;
}

void Boss8::Weapon2Destroyed() {
    CheckBossDead(kGuns);
    ++_IndexStateWeapon2;
    if (!Weapon2Open()) Weapon1Open();
}

Callback Boss8::CountAndExposeCore(const GunGroup& group) {
    return Callback(this, [this, &group] {
        CheckBossDead(kGuns);
        if (group.AllDestroyed()) Weapon1Open();
    });
}

void Boss8::Weapon1Open() {
    Open(m_Core, {.share = 20, .headStart = 0.8f}, {this, [this] { CheckBossDead(kGuns); }});
}

void Boss8::AttackBehavior() {
    m_Core.Run();
    m_Group2.Tick();
    m_Group3.Tick();
    if (m_Group2.IsDue() && IsWeapon2ReadyShoot()) m_Group2.Fire();
    if (m_Group3.IsDue() && IsWeapon3ReadyShoot()) m_Group3.Fire();
    m_Group4.Run();
}

}  // namespace q7
