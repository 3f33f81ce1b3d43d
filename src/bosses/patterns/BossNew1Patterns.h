#pragma once

#include "bosses/patterns/VolleyPattern.h"

namespace q7 {

/// Straight down, from random muzzles.
class BossNew1Wp2ShootPattern : public MuzzlePattern {
public:
    BossNew1Wp2ShootPattern() {
        m_KeepsFirstCount = true;
        m_CopiesCameraFlag = false;
    }

private:
    void Launch(int step) override;
};

class BossNew1Wp4ShootPattern : public BossNew1Wp2ShootPattern {};

/// Pairs of homing bullets that part before they close in.
class BossNew1Wp3ShootPattern : public MuzzlePattern {
public:
    BossNew1Wp3ShootPattern() {
        m_KeepsFirstCount = true;
        m_CopiesCameraFlag = false;
    }

private:
    void Launch(int step) override;
};

}  // namespace q7
