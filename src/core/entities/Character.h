/// The base of everything that flies and fights. The shared states (CharacterStates.h) only call its virtual hooks, so
/// a kind of character gets its own behaviour by overriding them.
///
/// To put one into play: RegisterInScene, InitCharacterInfo, InitWeaponPart, InitSpecification, InitWeaponBulletInfo,
/// InitDrop, then start a movement.
#pragma once

#include "core/entities/BuffInfo.h"
#include "core/entities/IngameObject.h"
#include "core/framework/ChanceTable.h"
#include "core/framework/StateMachine.h"

namespace q7 {

class BezierSpline;
class CorePart;
class HPBar;
class MainPart;
class PartSprite;
class Path;
class SubPart;
struct CharacterInfo;
struct PartInfo;

class Character : public IngameObject {
public:
    static constexpr int kMaxBooster = 6;
    /// The booster level that stands for super mode.
    static constexpr int kSuperBooster = 7;

    void Describe(Fields& fields) override;
    void OnCreate() override { Init(); }
    void OnFrame() override { m_StateMachine.Update(); }

    // Set-up: Character.cpp
    void Init() override;
    void Reset() override;
    virtual void InitStateMachine();
    /// The record must outlive the character, as the catalogue's do.
    virtual void InitCharacterInfo(const CharacterInfo& info);
    /// The i-th record goes to the i-th weapon part.
    virtual void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level);
    virtual void InitShieldPart(int id, int level, int rank, float value1, float value2);
    virtual void InitSubPart(int id, int level, int rank, float value1, float value2);
    virtual void InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level);
    virtual void InitWeaponBulletInfo();
    /// The rates are percentages.
    void InitDrop(float deadDropRate, float damagedDropRate, int gold);
    void SetCollider(float size);
    void SetDeadCallback(Callback callback) { m_DeadCallback = std::move(callback); }
    virtual void UpdateImage();
    virtual void UpdateSuperImage() {}
    void SetImageLocalScale(Vec3 scale);
    /// Starts the entrance.
    virtual void Battlecry() {}
    virtual void Execute() {}

    StateMachine<Character>& GetFSM() { return m_StateMachine; }
    void ChangeState(const State<Character>* state) { m_StateMachine.ChangeState(state); }
    bool HandleMessage(const Telegram& telegram) override { return m_StateMachine.HandleMessage(telegram); }

    // Every frame, in any state.
    virtual void OnRunning();
    virtual void OnReregenary();
    virtual void OnShowingHpBar();
    virtual void OnWeaponRunning();

    // Weapons
    /// For an AI character the way to the player's ship, not normalised; otherwise up.
    virtual Vec3 GetFireDirection();
    virtual void Fire();
    virtual void StopFire();
    virtual void ResumeFire();
    void ReloadAll();

    // Hit points
    using IngameObject::OnHit;
    void OnHit(int damage, Vec3 /*hitPosition*/) override { Damaged(damage); }
    bool IsDead() const override { return IsDeactive || m_HP <= 0; }
    virtual void Damaged(int damage);
    virtual void Dead();
    virtual void Regen();
    void SetHp(int hp);
    void AddHp(int hp);
    void AddPerHp(int percent);
    void AddPermanentPercentHp(double percent);
    virtual void SetHPBar(float percent);
    void UpdateHpBar() { SetHPBar(GetCurrentHpPercentage()); }
    /// Shows the bar for a while, or hides it at once.
    void ShowHpBar(bool show);
    void ActiveHpBar(bool active);
    void InVisibleHpBar() { IsShowHpBar = false; }

    // Drops
    virtual bool IsGoodToDeadDrop() { return m_DeadDropChanceTable.GetRandomItem(); }
    bool IsGoodToDamageDrop() const { return m_DamagedDropChanceTable.GetRandomItem(); }
    int GetEarningGold() const;

    // Modifiers, in percent, boosters and buffs: CharacterStats.cpp
    /// What this character's weapons deal for a base damage.
    int CountDamage(int damage) const;
    int CountTakenDamage(int damage) const;
    void AddRegen(int amount) { m_Regeneration += amount; }
    void ResetRegen() { m_Regeneration = m_BaseRegeneration; }
    void AddTakenDamage(int amount) { m_TakenDamage += static_cast<float>(amount); }
    void AddDecreaseDamage(int amount) { m_DecreaseDamage += static_cast<float>(amount); }
    void AddIncreaseDamage(int amount) { m_IncreaseDamage += static_cast<float>(amount); }
    void SubtractIncreaseDamage(int amount) { AddIncreaseDamage(-amount); }
    void AddIncreaseSubShipDamage(int amount) { m_IncreaseSubShipDamage += static_cast<float>(amount); }
    void AddSlowRate(int amount) { m_SlowRate += static_cast<float>(amount); }
    void AddCritChance(int amount) { m_CriticalChance += static_cast<float>(amount); }
    void AddBlockChance(int amount);
    void RemoveBlockChance();
    void AddSlashChance(int amount);
    void RemoveSlashChance();

    virtual int GetCurrentBooster() const { return m_CurrentBooster; }
    void SetCurrentBooster(int level) { m_CurrentBooster = level; }
    int GetPreviousBooster() const { return m_PreviousBooster; }
    virtual void AddBooster(int amount);
    void SubtractBooster(int amount);
    void ChangeToSuper();

    /// Returns the id of the buff now held. One of the same type and owner only has its time renewed.
    virtual int AddBuff(const BuffInfo& buff);
    /// Removing changes no statistic: follow it with AddBuff or ReExecuteAllBuff.
    void RemoveBuff(int buffID);
    void RemoveBuff(const BuffInfo& buff) { RemoveBuff(buff.ID()); }
    void ReExecuteAllBuff();
    void ExecuteBuff(const BuffInfo& buff);
    float GetAllHpBuff() const;

    // Starting a movement: CharacterMovement.cpp
    /// Only sets the target; it is the move state that flies there.
    virtual void MoveToTarget(Vec3 target);
    virtual void FollowTarget(ObjectArg target, Vec3 offset);
    virtual void ChaseToTarget(ObjectArg target);
    virtual void MoveByOrbits(const std::vector<Ref<SceneObject>>& orbits, Callback done);
    virtual void MoveBySplineOrbit(Ref<Path> spline, Callback done);
    /// Keeps the curve, but the flight follows m_Spline.
    virtual void MoveBySplineOrbit(Ref<BezierSpline> spline, Callback done);
    /// With `follow` the points are flown once, where they are now; otherwise patrolled, relative to the camera.
    virtual void OnMovePathSetup(float yBegin, const std::vector<Vec3>& positions, bool follow);
    virtual void OnMeteoriteSetup(float angle, float scale);
    /// Patrols the corners of a box around the camera.
    void OnSetupHoziontalMove(float minX, float maxX, float minY, float maxY);
    /// Once the time is up, `done` is called in every frame until the state is left.
    void RotateTo(Vec3 direction, float timeLimit, Callback done);
    /// Turns towards a clockwise heading alongside any state.
    void RotateSameTime(float angle);
    /// Makes the entrance end on the path rather than in a hover.
    void SetMovePath() { IsMovePath = true; }
    void SetMovingTarget(Vec3 target) { m_MovingTargetPos = target; }
    void SetConstantSpeed(float speed) { m_BaseSpeed = m_Speed = m_MaxSpeed = speed; }
    void ResetSpeed() { m_Speed = m_BaseSpeed; }
    void FollowCamera(bool follow) { IsFollowCamera = follow; }

    // Steps of a movement
    /// This frame's displacement, never past the target. The caller adds it to the position.
    virtual Vec3 moveToTarget(Vec3 target);
    /// Moves by moveToTarget. True when the target is reached.
    bool StepTowards(Vec3 target);
    /// One frame's acceleration, within 0..m_MaxSpeed.
    void Accelerate();
    /// This frame's turn towards a clockwise heading, to be added to the rotation. It never crosses 0.
    float rotateToTarget(float targetAngle) const;
    virtual void UpdateFacing() { SetFacingTo(m_Direction); }
    void SetFacingTo(Vec3 direction);
    virtual Vec3 FindNewHoveringPosition();

    // The hooks of the states
    virtual void OnStartWait() {}
    virtual void OnWaiting() {}
    virtual void OnStartMove();
    virtual void OnMoving();
    virtual void OnStartChase() {}
    virtual void OnChasing() {}
    virtual void OnStartFollow();
    virtual void OnFollowingTarget();
    virtual void OnStartDead() { m_DeadCallback(); }
    virtual void OnDying() {}
    virtual void OnStartTransform() {}
    virtual void OnTransforming() {}
    virtual void OnExitTransform() {}
    virtual void OnStartRotate() {}
    virtual void OnRotating();
    virtual void OnExitRotate() {}
    virtual void OnStartMoveByOrbits() {}
    virtual void OnMovingByOrbits();
    virtual void OnStartMoveBySplineOrbit();
    virtual void OnMovingBySplineOrbit();
    virtual void OnEndMoveBySplineOrbit() {}
    virtual void OnMovePathStart() {}
    virtual void OnMovePathRunning();
    virtual void OnMeteoriteStart() {}
    virtual void OnMeteoriteRunning();
    virtual void OnFollowPlayerStart() {}
    virtual void OnFollowPlayerRunning();
    virtual void OnStartHover();
    virtual void OnHovering();
    virtual void OnExitHover() {}
    virtual void OnStartMoveOut() {}
    virtual void OnMovingOut() {}
    virtual void OnExitMoveOut() {}
    virtual void OnStartAppear();
    virtual void OnAppearing();
    virtual void OnExitAppear() {}
    void OnHoziontalMoving();

    Vec3 GetDirection() const { return m_Direction; }
    const CharacterInfo* GetCharacterInfo() const { return m_CharacterInfo; }
    Ref<PartSprite> GetImageController() const { return m_Image; }
    /// The side that its weapons aim at.
    IngameType GetEnemyType() const { return m_TargetType; }
    void SetEnemyType(IngameType type) { m_TargetType = type; }
    int GetHP() const { return m_HP; }
    int GetMaxHp() const { return m_MaxHp; }
    int GetBaseDamage() const { return m_BaseDamage; }
    int GetBaseSuperTime() const { return m_BaseSuperTime; }
    float GetSuperTime() const { return m_SuperTime; }
    float GetSpeed() const { return m_Speed; }
    float GetSlowRate() const { return m_SlowRate; }
    float GetIncreaseSubShipDamage() const { return m_IncreaseSubShipDamage; }

    // From the template. Any of the references may be absent.
    Ref<Collider> m_Collider;
    Ref<PartSprite> m_Image;
    std::vector<Ref<MainPart>> m_MainParts;
    Ref<CorePart> m_CorePart;
    Ref<SubPart> m_SubPart;
    /// The collider is a circle sized from the record.
    bool IsSpecialCollider = false;
    float m_HpBarOffset = 1;
    /// The shortest time between an enemy's shots.
    float m_MaxAttackSpeed = 0;
    /// Degrees a second.
    float m_RotateSpeed = 360;

    // Identity
    const CharacterInfo* m_CharacterInfo = nullptr;
    int m_CharacterInfoID = -1;
    int m_Level = 0;
    int m_Side = 0;
    /// The number of the spawner that made it.
    int m_DropMatchID = 0;
    IngameType m_TargetType = IngameType::ALLIANCE;
    /// Whose sub-ship this is.
    Ref<Character> m_Owner;
    bool IsSub = false;
    bool IsAI = false;
    /// In a pool, or not yet set up.
    bool IsDeactive = true;
    bool IsHoldingFire = false;
    StateMachine<Character> m_StateMachine{*this};
    Callback m_DeadCallback;

    // Statistics. Buffs are applied on top of the base values.
    int m_BaseMaxHp = 0;
    int m_BaseRegeneration = 0;
    int m_BaseDamage = 0;
    int m_BaseSuperTime = 0;
    int m_BaseGoldEarn = 0;
    int m_Damage = 0;
    /// Percent of the maximum a second.
    int m_Regeneration = 0;
    float m_CurrentRegenTime = 0;
    float m_TakenDamage = 0;
    float m_DecreaseDamage = 0;
    float m_IncreaseDamage = 0;
    float m_IncreaseSubShipDamage = 0;
    float m_SlowRate = 0;
    float m_BlockChance = 0;
    float m_SlashChance = 0;
    float m_CriticalChance = 0;
    float m_SuperTime = 0;
    int m_CurrentBooster = 0;
    int m_PreviousBooster = 0;
    std::vector<BuffInfo> m_AddedBuffes;
    /// A draw of 0 means that the chance hits.
    ChanceTable<int> m_BlockChanceTable;
    ChanceTable<int> m_SlashChanceTable;
    ChanceTable<bool> m_DeadDropChanceTable;
    ChanceTable<bool> m_DamagedDropChanceTable;

    // The HP bar
    Ref<HPBar> m_HpBar;
    bool IsShowHpBar = true;
    float m_HpBarShowTime = 2;
    float m_CurrentHpBarShowTime = 2;

    // Movement
    float m_BaseSpeed = 0;
    float m_BaseMaxSpeed = 0;
    float m_BaseAccelerationSpeed = 0;
    float m_Speed = 0;
    float m_MinSpeed = 0;
    float m_MaxSpeed = 0;
    float m_ConstantSpeed = 0;
    float m_Acceleration = 0;
    bool IsFollowCamera = false;
    Vec3 m_Direction{0};
    Vec3 m_MovingTargetPos{0};
    Vec3 m_AppearPosition{0};
    /// Where the entrance ends, from the camera.
    Vec3 m_AppearingOffsetPos{0};
    Ref<SceneObject> m_ChasingTarget;
    Ref<SceneObject> m_FollowingTarget;
    Vec3 m_FollowingOffset{0};
    int accelDirection = 1;

    // Turning
    bool IsRotating = false;
    float m_EndRotatingAngle = 0;
    Vec3 m_TargetDirection{0};
    float m_LimitedRotatingTime = 1;
    Callback m_RotateDoneCallback;

    // Orbits and splines
    std::vector<Ref<SceneObject>> m_Orbits;
    Ref<BezierSpline> m_SplineOrbit;
    Ref<Path> m_Spline;
    float m_CurrentMovedLength = 0;
    Callback m_DoneOrbitCallback;

    // The patrol path
    std::vector<Vec3> PathPositions;
    int IndexInPath = 0;
    bool IsClosePath = false;
    bool IsMovePath = false;
    bool IsMoveBack = false;
    Vec3 TargetMove{0};
    float YBeginPath = 0;
    bool _IsFollowPath = false;
    float _SpeedCurrent = 0;
    float _MaxSpeedCurrent = 0;

    // Hovering
    Vec3 m_HoveringPosition{0};
    float m_HoverOffsetX = 5;
    float m_HoverOffsetY = 8;
    float m_HoverOffsetCameraY = 5;
    float m_HoverMinOffsetCameraY = 4;
    float m_HoverMaxOffsetCameraY = 8;
    float m_OffsetMovingHover = 0;
    bool IsUsingFacingMoveInHover = false;

protected:
    /// Ends an orbit or spline flight.
    void FinishOrbit();

private:
    void UpdateBuffs();
    /// Changes the maximum and keeps the percentage.
    void RescaleHp(int maxHp);
    void AdvancePatrol();

    // The patrol of a box's corners
    Bounds m_HoziontalBox;
    bool _IsGetHoziontalMove = false;
    Vec3 _TargetHoziontalMove{0};
    float _TimeNextMove = 0;
    int _indexHoziontalPosition = 0;
};

}  // namespace q7
