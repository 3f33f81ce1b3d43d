/*
 * Opens the guns in two waves and runs their groups each time AttackBehavior is called. The first
 * two pairs open on arrival; the loss of a gun in the second pair opens its partner in the third.
 * Every loss ends in CheckBossDead.
 */
#include "bosses/mini/Boss1_Mini.h"

#include "engine/scene/Fields.h"

namespace q7 {

namespace {

// Must match the number of guns handed out in AssignGuns.
constexpr int kGuns = 6;
constexpr int kShare = 20;

}  // namespace

void Boss1_Mini::Describe(Fields& fields) {
    StagedBoss::Describe(fields);
    fields("_BossMini1Weapon1_1", _BossMini1Weapon1_1);
    fields("_BossMini1Weapon1_2", _BossMini1Weapon1_2);
    fields("_BossMini1Weapon2_1", _BossMini1Weapon2_1);
    fields("_BossMini1Weapon2_2", _BossMini1Weapon2_2);
    fields("_BossMini1Weapon3_1", _BossMini1Weapon3_1);
    fields("_BossMini1Weapon3_2", _BossMini1Weapon3_2);
}

void Boss1_Mini::AssignGuns() {
    m_Group1.Assign({_BossMini1Weapon1_1, _BossMini1Weapon1_2});
    m_Group2.Assign({_BossMini1Weapon2_1, _BossMini1Weapon2_2});
    m_Group3_1.Assign({_BossMini1Weapon3_1});
    m_Group3_2.Assign({_BossMini1Weapon3_2});
    // The third pair is split into two groups that may open at different times, yet both keep the
    // same period.
    m_Group3_2.period = m_Group3_1.period;
}

void Boss1_Mini::OnArrived() {
    Open(m_Group1, {.share = kShare, .headStart = 0.8f}, {this, &Boss1_Mini::WeaponDestroyed});
    Open(m_Group2, {.share = kShare, .headStart = 0.3f}, {this, &Boss1_Mini::Weapon2Destroyed});
}

// Runs for either gun of the pair, so the second loss asks for both groups again. If 2_1 falls
// first, 3_1 opens then, and is asked for once more when 2_2 falls.
void Boss1_Mini::Weapon2Destroyed() {
    const OpenOrder order{.share = kShare, .headStart = 0.8f};
    if (!IsAlive(_BossMini1Weapon2_1)) Open(m_Group3_1, order, {this, &Boss1_Mini::WeaponDestroyed});
    if (!IsAlive(_BossMini1Weapon2_2)) Open(m_Group3_2, order, {this, &Boss1_Mini::WeaponDestroyed});
    WeaponDestroyed();
}

void Boss1_Mini::WeaponDestroyed() {
    CheckBossDead(kGuns);
}

void Boss1_Mini::AttackBehavior() {
    // Groups not opened yet are run as well, so the order of the fight rests on Open alone.
    for (GunGroup* group : {&m_Group1, &m_Group2, &m_Group3_1, &m_Group3_2}) group->Run();
}

}  // namespace q7
