/*
 * Launches single bullets towards a marker, either homing with a random sideways or upward offset
 * or in a straight line.
 */
#include "bosses/patterns/Boss8Patterns.h"

#include "engine/scene/Fields.h"

namespace q7 {

void ScatteredHomingPattern::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_DirBegin", _DirBegin);
    // Both times go into the one Homing value that the subclass constructor has already filled
    // with defaults.
    fields("_TimeStartFollow", m_Homing.from);
    fields("_TimeEndFollow", m_Homing.until);
}

void ScatteredHomingPattern::Launch(int /*step*/) {
    // Turning takes a direction, so the gun's position is subtracted from the marker's.
    Turning(GetGunPos(), _DirBegin->Position() - GetGunPos(), m_ScatterAxis * Scatter(0.3f), m_Homing);
    OnBulletAppear();
}

void Boss8ShotPattern4::Describe(Fields& fields) {
    VolleyPattern::Describe(fields);
    fields("_TargetDirect", _TargetDirect);
}

void Boss8ShotPattern4::Launch(int /*step*/) {
    Straight(GetGunPos(), _TargetDirect->Position());
    OnBulletAppear();
}

}  // namespace q7
