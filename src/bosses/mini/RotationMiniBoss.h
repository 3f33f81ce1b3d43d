#pragma once

#include "bosses/staged/StagedBoss.h"

namespace q7 {

/// Steps of guns that fire one after another, over and over.
struct GunRotation {
    /// Missing guns are reported and left out. The first gun's attack interval follows the step, unless `pacer` is
    /// given.
    void AddStep(const std::vector<Ref<StagedPart>>& guns, std::initializer_list<size_t> indices,
                 std::optional<size_t> pacer = {});
    /// Advances the timer, and fires the next step when it is due.
    void Run();

    std::vector<GunGroup> steps;
    size_t _IndexAttack = 0;
    float _TimeAttack = 0;
    float _CountDownTime = 0;
};

/// A mini-boss that takes hits on its hull and fires its guns, which cannot be hit, in a fixed rotation.
template <class Base>
class RotationMiniBoss : public StagedBoss<Base> {
public:
    /// `headStart` is the part of the first wait that has passed at the arrival.
    explicit RotationMiniBoss(float height, float headStart = 0.8f, float fireLine = 7.5f)
        : StagedBoss<Base>({.height = height, .fireLine = fireLine}), m_HeadStart(headStart) {}

    void Describe(Fields& fields) override;
    using StagedBoss<Base>::OnHit;
    /// Without the flash and the drop of an ordinary hit.
    void OnHit(int damage, Vec3 hitPosition) override;

protected:
    void OnArrived() override;
    void AttackBehavior() override { m_Rotation.Run(); }

    /// Adds steps, each a list of indices into `_Weapons`.
    void AddSteps(std::initializer_list<std::initializer_list<size_t>> steps);
    /// From now on it fires and can be hit.
    void StartFighting();

    std::vector<Ref<StagedPart>> _Weapons;
    GunRotation m_Rotation;

private:
    float m_HeadStart;
};

extern template class RotationMiniBoss<Boss>;
extern template class RotationMiniBoss<MiniBoss>;

}  // namespace q7
