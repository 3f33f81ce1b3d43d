/// A rock that falls in a straight line, at the size and angle that its spawner sets before Battlecry.
#pragma once

#include "enemies/RosterEnemy.h"

namespace q7 {

class Meteorite : public RosterEnemy {
public:
    Meteorite() : RosterEnemy(EnemyType::METEORITE, Death::Quiet) {}

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Battlecry() override;
    void OnRunning() override;

    void Setup(float angle, float scaleSize);

    float _ScaleSize = 1;
    /// 0 falls straight down; positive angles lead to the right.
    float _Angle = 0;

private:
    std::vector<Ref<SceneObject>> m_Tails;
};

}  // namespace q7
