/*
 * Runs two chains that progress independently. Weapon 1 opens on arrival and its loss opens weapon
 * 3; once weapon 1 has finished opening, the first pair follows, and the loss of both its guns
 * opens the second pair.
 */
#include "bosses/mini/Boss2_Mini.h"

#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr int kGuns = 6;

}  // namespace

void Boss2_Mini::Describe(Fields& fields) {
    StagedBoss::Describe(fields);
    fields("_Weapon1", _Weapon1);
    fields("_Weapon2_1", _Weapon2_1);
    fields("_Weapon2_2", _Weapon2_2);
    fields("_Weapon2_3", _Weapon2_3);
    fields("_Weapon2_4", _Weapon2_4);
    fields("_Weapon3", _Weapon3);
}

void Boss2_Mini::AssignGuns() {
    m_Group1.Assign({_Weapon1});
    m_FirstPair.Assign({_Weapon2_1, _Weapon2_2});
    m_SecondPair.Assign({_Weapon2_3, _Weapon2_4});
    m_Group3.Assign({_Weapon3});
}

void Boss2_Mini::OnArrived() {
    // Added before Open, so the event is not missed even if the opening were to finish within that
    // call.
    if (_Weapon1) _Weapon1->_OpenWeaponDone.Add({this, &Boss2_Mini::Weapon2Open});
    Open(m_Group1, {.share = 30, .headStart = 0.8f}, {this, &Boss2_Mini::Weapon1Destroyed});
}

void Boss2_Mini::Weapon2Open() {
    Open(m_FirstPair, {.share = 10, .headStart = 0.7f}, {this, &Boss2_Mini::Weapon2Destroyed});
}

// A stage whose guns are all destroyed stops its clock.

void Boss2_Mini::Weapon1Destroyed() {
    Open(m_Group3, {.share = 30, .headStart = 0.5f}, {this, &Boss2_Mini::Weapon3Destroyed});
    // Weapon 1 is alone in its group, so its loss ends the group without a check of AllDestroyed.
    // The same holds for weapon 3.
    m_Group1.running = false;
    WeaponDestroyed();
}

void Boss2_Mini::Weapon2Destroyed() {
    // The first loss of the pair only reaches the death check; the second pair opens after both
    // are gone.
    if (m_FirstPair.AllDestroyed()) {
        m_FirstPair.running = false;
        Open(m_SecondPair, {.share = 10, .headStart = 0.9f}, {this, &Boss2_Mini::Weapon2_2Destroyed});
    }
    WeaponDestroyed();
}

void Boss2_Mini::Weapon2_2Destroyed() {
    if (m_SecondPair.AllDestroyed()) m_SecondPair.running = false;
    WeaponDestroyed();
}

void Boss2_Mini::Weapon3Destroyed() {
    m_Group3.running = false;
    WeaponDestroyed();
}

void Boss2_Mini::WeaponDestroyed() {
    // Counts all six guns: weapon 1, two pairs and weapon 3. Either chain may be the last to end.
    CheckBossDead(kGuns);
}

void Boss2_Mini::AttackBehavior() {
    for (GunGroup* group : {&m_Group1, &m_FirstPair, &m_SecondPair, &m_Group3}) group->Run();
}

}  // namespace q7
