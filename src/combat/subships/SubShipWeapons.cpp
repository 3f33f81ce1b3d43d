/*
 * Sets up the sub-ships' weapons with the player's skills and decides how many bullets the
 * boosters give. init looks up the skill, passes its level to the pattern and only then calls Arm,
 * so the Arm overrides can use the skill's figures. The lightning weapon also keeps a chain of
 * targets: Fire picks them and hands them to its pattern, and the chain is redrawn while the
 * weapon runs until the pattern reports the shot done.
 */
#include "combat/subships/SubShipWeapons.h"

#include "combat/beams/ThunderEffect.h"
#include "combat/subships/SubShipPatterns.h"
#include "core/audio/SoundManager.h"
#include "core/entities/Character.h"
#include "core/entities/IngameEntityManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

constexpr int kChainLinks = 3;
constexpr float kLightningRange = 15;
constexpr float kRangeLostPerLink = 4;

// The booster is a direct index: 5 in {1, 1, 1, 2, 2, 3, 3, 4} gives 3. One outside 0 to 7,
// negative ones included, gives a single bullet.
int CountAt(const std::array<int, 8>& counts, int booster) {
    const auto index = static_cast<size_t>(booster);
    return index < counts.size() ? counts[index] : 1;
}

}  // namespace

void SubShipWeapon::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                         bool isFixedPosition) {
    MainPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
    const Skill* skill = Profile().GetSkillByID(IndexSkill);
    m_SkillLevel = skill ? skill->level : 0;
    m_SkillValue = skill ? skill->currentValue : 0;
    // The lightning pattern is not a SubShipPattern, so the cast finds nothing for it; that weapon
    // uses the skill level itself.
    if (const Ref<SubShipPattern> pattern = m_ShootPattern.As<SubShipPattern>()) pattern->SetSpecialShoot(m_SkillLevel);
    Arm();
}

void SubShipWeapon::SoundImpacts() {
    m_ShootPattern->SetBulletImpactCallback({this, [] { SoundManager::Instance()->PlayShootingSound(1); }});
}

int SubShipWeapon::Booster() const {
    return m_Owner->GetCurrentBooster();
}

int WeaponSubShip1::GetBulletAmount() {
    return CountAt({1, 1, 1, 2, 2, 3, 3, 4}, Booster());
}

void WeaponSubShip1::ConfigBulletInfo() {
    // Must come first: it fills the whole bullet info anew and would overwrite the changes below.
    SubShipWeapon::ConfigBulletInfo();
    // Level 23 gives 22 / 10 + 1 = 3, so "Bom_3"; from level 41 on it is "Bom_5".
    m_BulletInfo->bulletSpriteName = "Bom_" + std::to_string(std::min((m_Level - 1) / 10 + 1, 5));
    m_BulletInfo->bulletType = BulletType::CHASER;
    m_BulletInfo->isAoeExplosion = true;
    m_BulletInfo->aoeDamage = m_SkillValue;
}

int WeaponSubShip2::GetBulletAmount() {
    return CountAt({1, 1, 2, 2, 3, 3, 4, 5}, Booster());
}

void WeaponSubShip2::Arm() {
    SoundImpacts();
    m_ShootPattern.As<SPSubShipShoot2>()->m_SpecialShootDamagePercentage = static_cast<int>(m_SkillValue);
}

void WeaponSubShip3::Describe(Fields& fields) {
    SubShipWeapon::Describe(fields);
    fields("m_LightningLine", m_LightningLine);
    fields("m_LightningTemplate", m_LightningTemplate);
}

void WeaponSubShip3::Arm() {
    // The base init has cleared the pattern's callbacks by now, so arming again doesn't register
    // this one twice.
    m_ShootPattern->onShotDoneCallback.Add({this, &WeaponSubShip3::StopCasting});
    m_LightningLineList = {m_LightningLine};
    // With the skill, links 1 and 2 join the first line for a chain of three. Without it the list
    // holds the first line alone.
    for (int link = 1; m_SkillLevel > 0 && link < kChainLinks; ++link) {
        m_LightningLineList.push_back(m_LightningTemplate.Instantiate<ThunderEffect>(this));
    }
    StopCasting();
}

void WeaponSubShip3::FindTargets() {
    m_TargetList.clear();
    m_CastingPoints.clear();
    Ref<SceneObject> finder = Self();
    for (size_t link = 0; link < m_LightningLineList.size(); ++link) {
        // The reach shrinks along the chain: 15 from the weapon, then 11 and 7 from the enemy
        // found before.
        const float range = kLightningRange - kRangeLostPerLink * static_cast<float>(link);
        const Ref<IngameObject> target = IngameEntityManager::Instance()->GetRandomWeakestObjectInRanger(
            finder, IngameType::ENEMY, range, m_TargetList);
        // The first miss ends the chain, which keeps the targets and casting points free of gaps
        // and equal in length.
        if (!target) return;
        m_TargetList.push_back(target);
        m_CastingPoints.push_back(target->Position());
        finder = target->Self();
    }
}

void WeaponSubShip3::Fire() {
    FindTargets();
    // Without the skill the charge is kept until there is something to strike.
    if (m_TargetList.empty() && m_SkillLevel == 0) return;
    const Ref<SPLightningShoot> pattern = m_ShootPattern.As<SPLightningShoot>();
    pattern->ClearTargets();
    for (const Ref<IngameObject>& target : m_TargetList) pattern->AddTarget(target);
    // The targets must be in the pattern before this call, which makes it strike at once.
    SubShipWeapon::Fire();
    DrawChain();
}

void WeaponSubShip3::OnRunning() {
    SubShipWeapon::OnRunning();
    DrawChain();
}

void WeaponSubShip3::DrawChain() {
    for (size_t link = 0; link < m_LightningLineList.size(); ++link) {
        const bool isCasting = link < m_TargetList.size();
        m_LightningLineList[link]->SetActive(isCasting);
        if (!isCasting) continue;
        Ref<IngameObject>& target = m_TargetList[link];
        // The entry is emptied but keeps its place, so the link stays visible and ends where the
        // enemy was last seen.
        if (target && target->IsDead()) target = nullptr;
        if (target) m_CastingPoints[link] = target->Position();
        // Each further link starts where the one before it ends, even if that enemy has died.
        m_LightningLineList[link]->Setup(link == 0 ? GetGunPos() : m_CastingPoints[link - 1], m_CastingPoints[link]);
    }
}

void WeaponSubShip3::StopCasting() {
    // With no targets left, DrawChain hides every link.
    m_TargetList.clear();
    DrawChain();
}

void WeaponSubShip4::OnFirstFrame() {
    constexpr float kToeOut = 10;
    // Side 1 is the right wingman. Angles grow counter-clockwise, so -10 turns it to the right and
    // 10 turns the left one to the left.
    if (m_Owner) m_Owner->Self().SetLocalRotation(m_Owner->m_Side == 1 ? -kToeOut : kToeOut);
}

void WeaponSubShip5::Destroy() {
    // The base call stops the pattern's routines, so the beam would never reach its own
    // switch-off; it has to be put out first.
    m_ShootPattern.As<SPSubShipShoot5>()->StopFire();
    SubShipWeapon::Destroy();
}

}  // namespace q7
