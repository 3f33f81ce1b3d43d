#pragma once

#include "data/GameModes.h"
#include "engine/scene/Component.h"

namespace q7 {

class Fighter;

/// The player's place in a play scene: it starts the game, builds the ship and hands it the finger.
class Player : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { OnInput(); }

    /// Builds the ship from the profile. In a trial every part is at level 1.
    void Init(int mainID, int corePowerID, int subID, TRIAL_TYPE trialType);
    void OnInput();
    void Explode();
    void Revive();
    void ActiveSkill();
    int GetMaxSuperTime() const;
    float GetCurrentSuperTime() const;

    Ref<Fighter> m_Fighter;

private:
    bool m_IsPressWaiting = false;
};

}  // namespace q7
