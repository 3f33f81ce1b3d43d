#pragma once

#include "core/entities/Character.h"

namespace q7 {

/// A companion on the player's side. No mode hands one out; it acts when a scene places it.
class Pet : public Character {
public:
    void Init() override;
    void OnStartHover() override;

    // The hooks of the pet states, for kinds of pet to fill.
    virtual void OnStartThinking() {}
    virtual void OnThinking() {}
    virtual void OnExitThinking() {}
    virtual void OnStartLooting() {}
    virtual void OnLooting() {}
    virtual void OnExitLooting() {}
    virtual void OnStartAttacking() {}
    virtual void OnAttacking() {}
    virtual void OnExitAttacking() {}
    /// Picks a spot at about the camera's height to fly to.
    virtual void OnStartPetChasing();
    virtual void OnPetChasing() { StepTowards(m_PetChasingTarget); }
    virtual void OnExitPetChasing() {}
    virtual void OnPetStartFollowing() { Pet::OnStartPetChasing(); }
    virtual void OnPetFollowingCamera() { Pet::OnPetChasing(); }
    virtual void OnExitPetFollowing() {}

private:
    Vec3 m_PetChasingTarget{0};
};

/// Keeps to the ship's left.
class Pet1 : public Pet {
public:
    void Battlecry() override;
};

class Pet6 : public Pet {};

template <auto OnEnter, auto OnExecute, auto OnExit>
class PetState final : public SharedState<PetState<OnEnter, OnExecute, OnExit>, Character> {
public:
    void Enter(Character& owner) const override { (dynamic_cast<Pet&>(owner).*OnEnter)(); }
    void Execute(Character& owner) const override { (dynamic_cast<Pet&>(owner).*OnExecute)(); }
    void Exit(Character& owner) const override { (dynamic_cast<Pet&>(owner).*OnExit)(); }
};

using PetThinkingState = PetState<&Pet::OnStartThinking, &Pet::OnThinking, &Pet::OnExitThinking>;
using PetLootingState = PetState<&Pet::OnStartLooting, &Pet::OnLooting, &Pet::OnExitLooting>;
using PetAttackingState = PetState<&Pet::OnStartAttacking, &Pet::OnAttacking, &Pet::OnExitAttacking>;
using PetChasingState = PetState<&Pet::OnStartPetChasing, &Pet::OnPetChasing, &Pet::OnExitPetChasing>;

}  // namespace q7
