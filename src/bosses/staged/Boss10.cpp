/*
 * Runs a boss whose guns open in stages and whose first three groups fire sets of guns in turn.
 * AssignGuns builds the groups, OnArrived opens the first two, and each loss calls back into a
 * handler that opens what the lost gun was guarding. Every handler ends in TargetDestroyed, which
 * checks for the boss's death against the full number of targets. AttackBehavior drives all
 * groups, while the readiness of each gun in a set decides whether it fires.
 */
#include "bosses/staged/Boss10.h"

#include "engine/scene/Fields.h"

namespace q7 {

namespace {

// One weapon 1, one weapon 2, two weapons 3 and four weapons 4. It must match the targets that
// AssignGuns hands out.
constexpr int kTargets = 8;

}  // namespace

void Boss10Weapon4::Describe(Fields& fields) {
    StagedPart::Describe(fields);
    fields("_IsRotateGun", _IsRotateGun);
    fields("_IsGunLeft", _IsGunLeft);
}

void Boss10Weapon4::Aim() {
    if (_IsRotateGun) Self().SetLocalRotation(HeadingToPlayer(Self()) + (_IsGunLeft ? 90.0f : -90.0f));
}

void Boss10::RotatingGroup::AssignSets(std::vector<PartList> members) {
    std::vector<Ref<StagedPart>> targets;
    for (PartList& set : members) {
        // The target is read before the gaps are erased, so a set must start with it. {A, null, B}
        // becomes target A with the set {A, B}; {null, B} gives a null target and is dropped. The
        // lists were passed by value, so the boss's own stay as they are.
        targets.push_back(set.empty() ? nullptr : set.front().As<StagedPart>());
        std::erase(set, nullptr);
        if (targets.back()) sets.push_back(std::move(set));
    }
    Assign(std::move(targets));
}

void Boss10::RotatingGroup::RunInTurn() {
    Tick();
    if (!IsDue()) return;
    timer = 0;
    for (const PartList& set : sets) {
        // One turn counter serves sets of different lengths: at turn 4, a set of three fires its
        // gun 1 and a set of two its gun 0. A kept set holds at least its target, so the size is
        // never 0.
        const Ref<MainPart>& gun = set[turn % set.size()];
        // The first set alone dictates the next wait, even if its gun does not fire. This also
        // overwrites any change made to the period since the last shot.
        if (&set == &sets.front()) period = gun->GetAttackSpeed();
        // A destroyed target silences its whole set, although the other guns cannot be hit.
        if (gun->IsReady && !set.front()->IsDestroyed()) gun->Fire();
    }
    ++turn;
}

void Boss10::Describe(Fields& fields) {
    StagedBoss::Describe(fields);
    fields("m_Weapon1Set", m_Weapon1Set);
    fields("m_Weapon2Set", m_Weapon2Set);
    fields("m_FirstWeapon3Set", m_FirstWeapon3Set);
    fields("m_SecondWeapon3Set", m_SecondWeapon3Set);
    fields("_Boss10Weapon4_1", _Boss10Weapon4_1);
    fields("_Boss10Weapon4_2", _Boss10Weapon4_2);
    fields("_Boss10Weapon4_3", _Boss10Weapon4_3);
    fields("_Boss10Weapon4_4", _Boss10Weapon4_4);
}

void Boss10::AssignGuns() {
    m_Group1.AssignSets({m_Weapon1Set});
    m_Group2.AssignSets({m_Weapon2Set});
    m_Group3.AssignSets({m_FirstWeapon3Set, m_SecondWeapon3Set});
    m_Group4_1.Assign({_Boss10Weapon4_1, _Boss10Weapon4_4});
    m_Group4_2.Assign({_Boss10Weapon4_2, _Boss10Weapon4_3});
    // Both pairs wait the same time between shots, taken from the first.
    m_Group4_2.period = m_Group4_1.period;
}

void Boss10::OnArrived() {
    Open(m_Group2, {.share = 25}, {this, &Boss10::Weapon2Destroyed});
    Open(m_Group3, {.share = 20, .headStart = 0.8f}, {this, &Boss10::Weapon3Destroyed});
}

void Boss10::Weapon2Destroyed() {
    Open(m_Group1, {.share = 30, .headStart = 0.5f}, {this, &Boss10::TargetDestroyed});
    TargetDestroyed();
}

void Boss10::Weapon3Destroyed() {
    // This only shortens the wait that is running.
    m_Group3.period *= 0.8f;
    // The order given in AssignGuns matters here: the front target guards guns 1 and 4, the back
    // one guns 2 and 3.
    if (m_Group3.guns.front()->IsDestroyed()) Open(m_Group4_1, {.share = 10}, {this, &Boss10::TargetDestroyed});
    if (m_Group3.guns.back()->IsDestroyed()) Open(m_Group4_2, {.share = 10}, {this, &Boss10::TargetDestroyed});
    TargetDestroyed();
}

void Boss10::TargetDestroyed() {
    CheckBossDead(kTargets);
}

void Boss10::AttackBehavior() {
    for (RotatingGroup* group : {&m_Group1, &m_Group2, &m_Group3}) group->RunInTurn();
    m_Group4_1.Run();
    m_Group4_2.Run();
}

}  // namespace q7
