/*
 * Runs the player ship's main weapon by choosing one of five shooting patterns from the current
 * record's id. A new life first wires all five patterns to this part, and a part change then only
 * has to pick another id and refresh the beam, bullet record and skill timer. While the part runs,
 * each frame redraws the beam if it is on and counts the special shot down. Firing reads that
 * timer, tells the pattern whether this shot is special, and refills the timer if it was.
 */
#include "combat/weapons/WeaponMainPlayer.h"

#include "combat/beams/LaserController.h"
#include "combat/patterns/MainShipPatterns.h"
#include "combat/ship/Fighter.h"
#include "core/audio/SoundManager.h"
#include "data/catalogue/GameData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace q7 {
namespace {

// The ships' records in "Data/Main".
constexpr int kRowWeapon = 1;
constexpr int kConeWeapon = 2;
constexpr int kLaserWeapon = 3;
constexpr int kHomingWeapon = 73;
constexpr int kSlashWeapon = 96;

/// A ship change on a higher booster keeps the weapon's picture.
constexpr int kLastBoosterWithNewImage = 4;

// Each layer is one bit, so masks are joined with OR: enemies and walls together are 512 + 1024 =
// 1536.
constexpr int kShipLayer = 1 << 8;
constexpr int kEnemyLayer = 1 << 9;
constexpr int kWallLayer = 1 << 10;

}  // namespace

void WeaponMainPlayer::Describe(Fields& fields) {
    MainPart::Describe(fields);
    fields("m_MainShip1ShootPattern", m_MainShip1ShootPattern);
    fields("m_MainShip2ShootPattern", m_MainShip2ShootPattern);
    fields("m_MainShip3ShootPattern", m_MainShip3ShootPattern);
    fields("m_MainShip4ShootPattern", m_MainShip4ShootPattern);
    fields("m_MainShip5ShootPattern", m_MainShip5ShootPattern);
    fields("m_LaserController", m_LaserController);
}

// The cast gives nothing useful for an owner that is not a Fighter, and the callers below use the
// result unchecked, so this weapon needs a Fighter as its owner.
Ref<Fighter> WeaponMainPlayer::GetFighter() const {
    return m_Owner.As<Fighter>();
}

// The result can also be empty for a known ship whose pattern was not set on the template, so
// callers test it before use.
Ref<MainShipPattern> WeaponMainPlayer::PatternOf(int weaponID) const {
    switch (weaponID) {
        case kRowWeapon: return m_MainShip1ShootPattern;
        case kConeWeapon: return m_MainShip2ShootPattern;
        case kLaserWeapon: return m_MainShip3ShootPattern;
        case kHomingWeapon: return m_MainShip4ShootPattern;
        case kSlashWeapon: return m_MainShip5ShootPattern;
        default: return nullptr;
    }
}

void WeaponMainPlayer::init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
                            bool isFixedPosition) {
    MainPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
    IsSuper = false;
    // For the player's side the special mask leaves out the enemy layer, so during a special the
    // beam passes through enemies and ends at the wall. Owners of other types keep the masks they
    // already had.
    if (owner->m_IngameType == IngameType::ALLIANCE || owner->m_IngameType == IngameType::MAIN_FIGHTER) {
        m_LaserLayerMask = kEnemyLayer | kWallLayer;
        m_SpecialLaserLayerMask = kWallLayer;
    } else if (owner->m_IngameType == IngameType::ENEMY) {
        m_LaserLayerMask = kShipLayer | kWallLayer;
    }
    // Every pattern present is wired, not just the current one, because Fire looks the pattern up
    // by m_ID at the moment of the shot and the id can change in between.
    for (const int weaponID : {kRowWeapon, kConeWeapon, kLaserWeapon, kHomingWeapon, kSlashWeapon}) {
        const Ref<MainShipPattern> pattern = PatternOf(weaponID);
        if (!pattern) continue;
        ConnectPattern(*pattern);
        pattern->SetBulletImpactCallback({this, &WeaponMainPlayer::PlayImpactSound});
        pattern->Reset();
    }
    // This has to follow the choice of masks above, or the pattern would get the mask of the
    // previous life.
    if (m_MainShip3ShootPattern) m_MainShip3ShootPattern->m_LaserMaskLayer = m_LaserLayerMask;
    InitLaser();
    InitSkill();
}

void WeaponMainPlayer::ChangePart(int id, int level, int rank, float value1, float value2) {
    MainPart::ChangePart(id, level, rank, value1, value2);
    // Without a record the weapon is marked not ready and the rest is skipped, since the lines
    // below read m_PartInfo.
    IsReady = m_PartInfo != nullptr;
    if (!m_PartInfo) return;
    // Higher boosters keep the picture they have.
    if (m_Owner->GetCurrentBooster() <= kLastBoosterWithNewImage) UpdateImage();
    // Switches the beam on or off for the new id, so a change away from ship 3 also hides it.
    InitLaser();
    IsFinishedShoot = true;
    m_FireType = m_PartInfo->shootType;
    ConfigBulletInfo();
    ApplyWeaponEffect();
    InitSkill();
}

void WeaponMainPlayer::InitSkill() {
    const Skill* skill = GetFighter()->GetSpecialSkillByMainShipID(m_Owner->GetCharacterInfo()->id);
    // Cleared first, so that a ship without a special skill does not go on using the timer of the
    // ship before it. Setup starts with a full countdown, so the first special has to be waited
    // for.
    m_MainWeaponSkillCooldown.IsHasActiveSkill = false;
    if (skill) m_MainWeaponSkillCooldown.Setup(skill->currentValue, skill->level);
}

void WeaponMainPlayer::ConfigBulletInfo() {
    MainPart::ConfigBulletInfo();
    m_BulletInfo->glowColor = Catalogue().GetExplosionColor(m_BulletInfo->explosionColor);
}

int WeaponMainPlayer::GetDamage() {
    // The owner's base damage acts as a percentage: a level damage of 40 with a base of 150 passes
    // 60 to CountDamage.
    return m_Owner->CountDamage(GetLevelDamage() * m_Owner->GetBaseDamage() / 100);
}

float WeaponMainPlayer::GetReloadTime() {
    // Super mode halves the wait for these three ships, such as 0.4 s to 0.2 s; the laser and
    // slash ships keep theirs. A countdown already running is not touched, as the new time is read
    // at the next Reload.
    const bool isDoubled = IsSuper && (m_ID == kRowWeapon || m_ID == kConeWeapon || m_ID == kHomingWeapon);
    return isDoubled ? m_ReloadTime / 2 : m_ReloadTime;
}

int WeaponMainPlayer::GetBulletAmount() {
    const Ref<MainShipPattern> pattern = PatternOf(m_ID);
    // The laser ship and records without a pattern take their amount from the record instead, with
    // one increase per ten levels: 3 bullets, an increase of 1 and level 20 give 5.
    if (pattern && m_ID != kLaserWeapon) return pattern->CountingBulletAmountByBooster(m_Owner->GetCurrentBooster());
    return m_PartInfo->bulletAmount + m_PartInfo->GetIncreaseBulletAmount() * (m_Level / 10);
}

void WeaponMainPlayer::Fire() {
    MainWeaponSkillCooldown& skill = m_MainWeaponSkillCooldown;
    Reload();
    // Read once before the shot, because skill.Reload further down refills the timer and the
    // answer would then be false.
    const bool isSpecial = skill.IsGoodToDoSkill();
    if (m_ID == kRowWeapon || m_ID == kConeWeapon) SoundManager::Instance()->PlayMySoundShootingPlayer();
    if (const Ref<MainShipPattern> pattern = PatternOf(m_ID)) {
        // Set on normal shots too, which clears the flag left by an earlier special. Both values
        // must be in place before Shoot.
        pattern->SetSpecialShoot(isSpecial);
        pattern->SetSpecialShootLevel(skill.level);
        pattern->Shoot();
    }
    if (!isSpecial) return;
    skill.Reload();
    // Back to COOLDOWN, or IsGoodToStartEffect would stay false and the charge effect would not
    // show for the next special.
    skill.m_SkillState = SkillState::COOLDOWN;
    GetFighter()->StopSkillChargeEffect();
}

void WeaponMainPlayer::StopFire() {
    MainPart::StopFire();
    SetActiveLaser(false);
    GetFighter()->StopSkillChargeEffect();
}

void WeaponMainPlayer::PlayImpactSound() {
    SoundManager::Instance()->PlayShootingSound(m_Owner->GetCharacterInfo()->id);
}

void WeaponMainPlayer::OnRunning() {
    MainPart::OnRunning();
    if (IsLaserOn) CastLaser();
    MainWeaponSkillCooldown& skill = m_MainWeaponSkillCooldown;
    skill.UpdateCooldown();
    // The effect starts in the first frame with less than a second left, and the change to CHARGE
    // keeps it from being started again in the frames after. The timer itself runs on to zero, and
    // the next Fire uses it.
    if (!skill.IsGoodToStartEffect()) return;
    skill.m_SkillState = SkillState::CHARGE;
    GetFighter()->PlaySkillChargeEffect();
}

// Ship 3's beam. It only shows where the pattern's shots land.

void WeaponMainPlayer::InitLaser() {
    // Since this is true only with a controller set, CastLaser can use m_LaserController without a
    // test.
    IsLaserOn = m_LaserController && m_ID == kLaserWeapon;
    if (IsLaserOn) m_LaserController->SetupLaserImage();
    SetActiveLaser(IsLaserOn && !IsHoldingFire);
}

void WeaponMainPlayer::OnUpdateBooster() {
    if (IsLaserOn && !IsHoldingFire) SetActiveLaser(true);
}

void WeaponMainPlayer::SetLaserWidth(float size) {
    if (m_LaserController) m_LaserController->SetSize(size);
}

void WeaponMainPlayer::SetActiveLaser(bool isActive) {
    if (m_LaserController) m_LaserController->SetActive(isActive);
}

void WeaponMainPlayer::CastLaser() {
    const bool isSpecial = m_MainShip3ShootPattern && m_MainShip3ShootPattern->IsSpecialShoot();
    const std::optional<RayHit> hit = Physics::Raycast(Position(), GetFireDirection(), SPMainShipShoot3::kRange,
                                                       isSpecial ? m_SpecialLaserLayerMask : m_LaserLayerMask);
    // When the ray meets nothing within range, the beam keeps the ends it had in the last frame.
    if (!hit) return;
    // The beam is drawn in its own space, so that it cannot lag behind the ship.
    const SceneObject& beam = m_LaserController->Self();
    const Vec3 end = beam.WorldToLocal(hit->point);
    m_LaserController->SetPosition(beam.WorldToLocal(Position()), end, end);
    // The hit point shows on whatever the beam strikes except the border walls.
    m_LaserController->SetActiveHitPoint(!hit->collider->HasTag("BorderWall") &&
                                         !hit->collider->HasTag("TopBorderWall"));
}

}  // namespace q7
