#pragma once

#include "bosses/Boss.h"

namespace q7 {

class Animator;

/// A wheel with six guns. Once they are gone it raises barriers and brings out three big guns. The hull cannot be hit.
class Boss2 : public Boss {
public:
    void Describe(Fields& fields) override;
    void InitWeaponPart(const std::vector<const PartInfo*>& parts, int level) override;
    void InitSpecification(int maxHp, int damage, float speed, float maxSpeed, float acceleration, int level) override;
    void Battlecry() override;

    void OnRunning() override;
    void OnWeaponRunning() override;
    /// Only checks whether a stage is over.
    void Damaged(int damage) override;
    void FlashAll() override;

    void OnStartAppear() override;
    void OnExitAppear() override;
    void OnStartTransform() override { IsHoldingFire = true; }
    void OnTransforming() override;

private:
    enum class Skill { AreaGuns, SmallGuns, BigSideGuns, BigCenterGun };
    enum class TransformStep { Centring, RaisingBarriers, OpeningPanels };

    /// Starts the stage that has just been reached.
    void UpdateEnragePoint();
    void AttackBehavior();
    // One for each Skill, in its order. Each names the next.
    void DoSkill1();
    void DoSkill2();
    void DoSkill3();
    void DoSkill4();
    void FireAtPlayer(const PartList& guns);
    void RaiseBarriers();
    void OpenPanels();
    void StartSecondStage();

    Ref<Animator> m_LeftPanel;
    Ref<Animator> m_RightPanel;
    Ref<SceneObject> m_BorderBody;
    PartList m_Barriers;
    Ref<PartSprite> m_BorderPartSprite;
    Ref<PartSprite> m_CenterPartSprite;
    Ref<PartSprite> m_LeftPartSprite;
    Ref<PartSprite> m_RightPartSprite;

    PartList m_AoeGuns;
    PartList m_MiniGuns;
    PartList m_BigSideGuns;
    Ref<MainPart> m_BigCenterGun;

    float m_WaitingNextShootTime = 2;
    Skill m_CurrentSkillIndex = Skill::SmallGuns;
    bool IsPreFiring = false;
    float m_TransformingTime = 0;
    TransformStep m_TransformingPhase = TransformStep::Centring;
};

}  // namespace q7
