/*
 * Runs the fight in two waves. Groups 1 and 2 open on arrival; every loss among them goes through
 * CheckOpenWeapon3, which counts it and opens the other three groups once both are gone. Losses in
 * the second wave are only counted, except that the weapons 4 also hasten each other.
 */
#include "bosses/staged/BossNew1.h"

#include "engine/scene/Fields.h"

namespace q7 {

namespace {

constexpr int kGuns = 6;
constexpr int kShare = 20;
/// What the loss of one gun of a pair does to the period of the other.
constexpr float kHaste = 0.8f;

}  // namespace

void BossNew1::Describe(Fields& fields) {
    StagedBoss::Describe(fields);
    fields("_BossNew1Weapon1", _BossNew1Weapon1);
    fields("_BossNew1Weapon2_1", _BossNew1Weapon2_1);
    fields("_BossNew1Weapon2_2", _BossNew1Weapon2_2);
    fields("_BossNew1Weapon3", _BossNew1Weapon3);
    fields("_BossNew1Weapon4_1", _BossNew1Weapon4_1);
    fields("_BossNew1Weapon4_2", _BossNew1Weapon4_2);
}

void BossNew1::AssignGuns() {
    m_Group1.Assign({_BossNew1Weapon1});
    m_Group2.Assign({_BossNew1Weapon2_1, _BossNew1Weapon2_2});
    m_Group3.Assign({_BossNew1Weapon3});
    m_Group4_1.Assign({_BossNew1Weapon4_1});
    m_Group4_2.Assign({_BossNew1Weapon4_2});
}

void BossNew1::OnArrived() {
    Open(m_Group1, {.share = kShare, .headStart = 0.8f}, {this, &BossNew1::CheckOpenWeapon3});
    const auto onPairGunDestroyed = [this] {
        m_Group2.period *= kHaste;
        CheckOpenWeapon3();
    };
    Open(m_Group2, {.share = kShare, .headStart = 0.5f}, {this, onPairGunDestroyed});
}

void BossNew1::CheckOpenWeapon3() {
    CheckBossDead(kGuns);
    if (!m_Group1.AllDestroyed() || !m_Group2.AllDestroyed()) return;
    Open(m_Group3, {.share = kShare}, {this, [this] { CheckBossDead(kGuns); }});
    // Open has just set the timer to 0, so this must follow it. The start is 0.4 seconds, whatever
    // the period.
    m_Group3.timer = 0.4f;

    // Takes a pointer to the other group, because the loss of one gun speeds up its partner: 2
    // seconds become 1.6.
    const auto hasten = [this](GunGroup* other) {
        return Callback(this, [this, other] {
            other->period *= kHaste;
            CheckBossDead(kGuns);
        });
    };
    Open(m_Group4_1, {.share = kShare, .headStart = 0.8f}, hasten(&m_Group4_2));
    Open(m_Group4_2, {.share = kShare, .headStart = 0.8f}, hasten(&m_Group4_1));
}

void BossNew1::AttackBehavior() {
    for (GunGroup* group : {&m_Group1, &m_Group2, &m_Group3, &m_Group4_1, &m_Group4_2}) group->Run();
}

}  // namespace q7
