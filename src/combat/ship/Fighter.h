#pragma once

#include <array>
#include <vector>

#include "core/entities/Character.h"
#include "data/GameModes.h"
#include "data/profile/MachinePart.h"
#include "data/profile/Perks.h"

namespace q7 {

class AbilityPowerStartEffect;
class Animator;
class CharacterPart;
class CircleCollider;
class PanelIngame;
class ParticleGroup;
class WeaponMainPlayer;

/// What a ship takes with it from the profile. Later changes of the profile do not reach it.
struct Loadout {
    /// The owned parts, the ids in use and their levels, each by PartType.
    std::array<std::vector<MachinePart>, 3> m_MachineParts;
    std::array<int, 3> m_UsingPartIDs{1, 1, 1};
    std::array<int, 3> m_CurrentPartLevels{1, 1, 1};
    std::vector<Card> m_Cards;
    std::vector<Skill> m_Skills;
};

/// The player's ship.
class Fighter : public Character {
public:
    static constexpr int kMagnetCard = 1;
    static constexpr int kSuperTimeCard = 4;
    static constexpr int kHpCard = 7;
    /// Super time at the start, with neither the level nor the wings of super mode.
    static constexpr int kStartSuperTimeCard = 10;
    static constexpr int kDamageCard = 11;
    static constexpr int kSubDamageCard = 12;

    // Life and damage: Fighter.cpp
    void Describe(Fields& fields) override;
    void OnContactEnter(Collider& other) override;
    using Character::OnHit;
    void OnHit(int damage, Vec3 hitPos) override;
    void Damaged(int damage) override;
    void Regen() override;
    void OnRunning() override;
    void OnStartDead() override;
    void Fire() override;
    void StopFire() override;
    void Disappear();
    void Revive();
    /// Shows or hides the ship with its sub-ships.
    void Show(bool isShow);
    void OnGetItem(Ref<SceneObject> itemObject);
    void ActiveShield(float seconds);
    /// False if no shield started.
    bool ActiveBlueShield(float seconds);
    /// With `isHoldingSlow` the next lift of the finger waits before it slows time.
    void ActiveCorePower(bool isCooldown, bool isHoldingSlow);
    /// Shows the HP on the bars, and ends the danger time if it has risen enough.
    void UpdatePlayerUIHPBar();

    // Steering and the win flight: FighterControl.cpp
    void SetActiveControll(bool isActive);
    bool IsInControl() const;
    void SetControlMode(ControlMode mode) { m_ControlMode = mode; }
    void Win();
    void OnStartInControll();
    void OnInControlling();
    void OnExitInControl();
    void OnStartWin();
    void OnWinning();

    // Build-up and part changes: FighterLoadout.cpp
    void InitData(Loadout loadout, ControlMode mode);
    void InitCharacterInfo(const CharacterInfo& info) override;
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void InitShieldPart(int id, int level, int rank, float value1, float value2) override;
    void InitSubPart(int id, int level, int rank, float value1, float value2) override;
    void InitFighterPower();
    void InitMagnetRange(float range);
    /// MAX_HP and B_BOOSTER.
    void ApplyPreBoosters();
    void OnChangeMainPart(int id);
    void OnChangeSubPart(int id);
    void OnChangeCorePower(int id);
    int GetHPs() const;
    int GetCurrentUsingID(PartType type) const;
    int GetUsingPartID(PartType type) const { return GetCurrentUsingID(type); }
    int GetCurrentPartLevel(PartType type) const;
    int GetCurrentPartMilestone(PartType type) const;
    const MachinePart* GetMachinePartByID(int id, PartType type) const;
    int GetPartLevelByID(int id, PartType type) const;
    int GetPartRankByID(int id, PartType type) const;
    float GetPartValue1(int id, PartType type) const;
    float GetPartValue2(int id, PartType type) const;
    /// 0 when absent.
    int GetIndexOfPart(int id, PartType type) const;
    std::vector<Card> GetCardByID(int cardID) const;
    float GetTotalValueByCardID(int cardID) const;
    const Skill* GetSkillByID(int skillID) const;
    const Skill* GetSpecialSkillByMainShipID(int shipID) const;

    // Boosters and super mode: FighterBoosters.cpp
    void AddBooster(int amount) override;
    void SetBooster(int amount);
    void TransformToNextBooster();
    void TransformToSuper();
    void UpdatePowerOfBooster();
    void RecountBaseFighterPower();
    void ActiveSuperBoom();
    int GetSuperBoomDamage() const;

    // Looks: FighterLooks.cpp
    void UpdateImage() override;
    void UpdateWings();
    void UpdateTail();
    void PlaySkillChargeEffect();
    void StopSkillChargeEffect();
    void ActivePowerUpEffect();
    void ActiveSuperUpEffect();
    void ActiveChangeSubShipEffect();

    /// Only the player's own ship earns gold and changes the profile's selection.
    bool IsMainPlayer = false;
    Ref<WeaponMainPlayer> m_WeaponMainPlayer;
    ControlMode m_ControlMode = ControlMode::TOUCH;
    int m_CurrentMainShipID = 1;
    int m_CurrentMainRank = 1;
    int m_CurrentSubRank = 1;
    int m_CurrentCoreRank = 1;

private:
    static Ref<PanelIngame> Hud();
    const std::vector<Ref<Character>>& SubFighters() const;
    bool AvoidsHit();
    /// The HP in whole percents of the maximum, as the danger time and the bars count it.
    int HpPercent() const;
    void SetDangerousTime(bool dangerous);
    void CollectGold(int amount);

    void Turn(int direction);
    void TriggerAnimByTurn();
    Routine SlowModeLater();

    void UsePart(PartType type, int id);
    void ChangePartTo(CharacterPart& part, int recordID, int id, PartType type);
    int GetMainDamage() const;
    void ApplyCards();
    void UpdateExplosionColor();

    void RunSuperTime();
    void EndSuper();
    void LoseBooster();
    void ReportBooster() const;

    std::string GetSkinName() const;
    void ShowWings(bool show);
    void RunSubShipRings();

    Ref<SceneObject> m_ExplosionEffect;
    Ref<SceneObject> m_Wings;
    Ref<CircleCollider> m_MagnetCollider;
    std::vector<Ref<Animator>> m_CircleTargets;
    std::vector<Ref<ParticleGroup>> m_TailParticles;
    Ref<ParticleGroup> m_PowerUpEffect;
    Ref<ParticleGroup> m_SuperUpEffect;
    Ref<AbilityPowerStartEffect> m_AbilityPowerEffects;
    Loadout m_Loadout;

    float m_ReturnMiddleTime = 0.5f;
    Vec3 m_OffsetMouse{0};
    int m_TurnDirection = 0;
    float m_ActiveChangeSubShipEffectTime = 0;
    Vec3 m_OutPosition{0};
    float m_WinningTime = 0;
    float m_ShakeTimeCooldown = 0;
    bool m_IsHoldingSlowMode = false;
    bool m_IsDangerousTime = false;
};

}  // namespace q7
