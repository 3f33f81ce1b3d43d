/*
 * Turns lists of guns into timed steps and drives a boss through them. AddStep fills the rotation,
 * StartFighting sets its timer on arrival, and Run then fires one step per wait. The steps must be
 * in place before StartFighting, because the head start is a share of the first wait.
 */
#include "bosses/mini/RotationMiniBoss.h"

#include "engine/scene/Fields.h"

namespace q7 {

void GunRotation::AddStep(const std::vector<Ref<StagedPart>>& guns, std::initializer_list<size_t> indices,
                          std::optional<size_t> pacer) {
    const auto gunAt = [&guns](size_t index) { return index < guns.size() ? guns[index] : nullptr; };
    std::vector<Ref<StagedPart>> members;
    for (const size_t index : indices) members.push_back(gunAt(index));
    GunGroup& step = steps.emplace_back();
    step.Assign(std::move(members));
    if (pacer && gunAt(*pacer)) step.period = gunAt(*pacer)->GetAttackSpeed();
    // Run sets the wait only after a shot, so the first step has to supply the initial one.
    if (steps.size() == 1) _TimeAttack = step.period;
}

void GunRotation::Run() {
    _CountDownTime += Time::Delta();
    if (_CountDownTime < _TimeAttack || steps.empty()) return;
    _CountDownTime = 0;
    GunGroup& step = steps[_IndexAttack];
    step.Fire();
    // The wait after a step is that step's own period, not the next one's.
    _TimeAttack = step.period;
    _IndexAttack = (_IndexAttack + 1) % steps.size();
}

template <class Base>
void RotationMiniBoss<Base>::Describe(Fields& fields) {
    StagedBoss<Base>::Describe(fields);
    fields("_Weapons", _Weapons);
}

template <class Base>
void RotationMiniBoss<Base>::OnHit(int damage, Vec3 /*hitPosition*/) {
    if (!this->IsDead()) this->Damaged(damage);
}

template <class Base>
void RotationMiniBoss<Base>::AddSteps(std::initializer_list<std::initializer_list<size_t>> steps) {
    for (const std::initializer_list<size_t> step : steps) m_Rotation.AddStep(_Weapons, step);
}

template <class Base>
void RotationMiniBoss<Base>::OnArrived() {
    this->IsInSideCamera = true;
    this->ActiveHpBar(true);
    StartFighting();
}

template <class Base>
void RotationMiniBoss<Base>::StartFighting() {
    if (this->_IsDie) return;
    this->IsHoldingFire = false;
    this->SetHullHittable(true);
    // With a first wait of 5 s and a head start of 0.8 the timer begins at 4, so the first step
    // fires 1 s later.
    m_Rotation._CountDownTime = m_HeadStart * m_Rotation._TimeAttack;
}

// The template bodies live in this file, so another base class needs its own line here and in the
// header.
template class RotationMiniBoss<Boss>;
template class RotationMiniBoss<MiniBoss>;

}  // namespace q7
