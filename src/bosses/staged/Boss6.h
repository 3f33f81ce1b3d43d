#pragma once

#include "bosses/staged/StagedBoss.h"

namespace q7 {

/// Holds its place with ten guns. Weapon 1 guards the core, weapon 6; the core and the aiming pair guard the twin
/// lasers and weapon 4. It dies with the pairs 3, 4 and 5.
class Boss6 : public StagedBoss<Boss> {
public:
    Boss6() : StagedBoss({.height = 5.6f, .scale = 0.83f, .patrols = false, .hiddenOnRadar = true}) {}

private:
    void AssignGuns() override;
    void OnArrived() override;
    void AttackBehavior() override;

    void OpenCore();
    /// False while a guard is left.
    bool TryOpenLastStage();
    /// The reaction to the loss of a gun of one of the last pairs.
    Callback HastenOrDie(GunGroup& pair);

    GunGroup m_Group1, m_Group2, m_Lasers, m_Group4, m_Group5, m_Core;
};

}  // namespace q7
