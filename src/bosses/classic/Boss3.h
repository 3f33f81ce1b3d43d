#pragma once

#include "bosses/Boss.h"
#include "data/catalogue/CharacterInfo.h"

namespace q7 {

class Enemy121;

/// Beaten through three guns, then two missile launchers and six laser eyes. Every so often it holds all other fire for
/// a missile salvo. The hull cannot be hit.
class Boss3 : public Boss {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) override;
    void Battlecry() override;
    void Reset() override;

    void OnWeaponRunning() override;
    /// Only checks whether a stage is over.
    void Damaged(int /*damage*/) override { CountEnrage(); }

    void OnStartAppear() override;
    void OnAppearing() override;
    void OnStartHover() override;
    Vec3 FindNewHoveringPosition() override;

    void OnStartMissileState();
    void OnShootingMissileState();
    void OnExitMissileState();

private:
    /// The values of m_EnragePoint.
    enum Stage { kGuns, kLaunchers, kEyes, kGone };
    enum class Salvo { Warning, Launched };

    void SetUpEyes(int level);
    std::vector<Ref<Enemy121>> LiveEyes() const;
    void CountEnrage();
    void OnCheckDead();
    void OnChangeEnrage();

    std::vector<Ref<Enemy121>> m_Eyes;
    Ref<MainPart> m_WeaponCenterGun;
    PartList m_SideGuns;
    PartList m_MissileGuns;

    /// The eyes' record, with an HP that follows the boss's.
    CharacterInfo m_EyeInfo;
    Salvo m_MissileState = Salvo::Warning;
    float m_CountdownMissileTime = 1;
    bool IsSideGunSpeedUp = false;
};

/// The salvo: a warning, the launch, and a pause before the other guns go on.
class Boss3MissileState final : public SharedState<Boss3MissileState, Character> {
public:
    void Enter(Character& owner) const override { static_cast<Boss3&>(owner).OnStartMissileState(); }
    void Execute(Character& owner) const override { static_cast<Boss3&>(owner).OnShootingMissileState(); }
    void Exit(Character& owner) const override { static_cast<Boss3&>(owner).OnExitMissileState(); }
};

}  // namespace q7
