#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class BoxCollider;
class LineRenderer;

/// An enemy beam that widens and then hurts the ship at every contact step for as long as it stays inside.
class LaserTakeDamage : public Component {
public:
    void Describe(Fields& fields) override;
    void OnContactStay(Collider& other) override;

    virtual void Setup(int damage, float timeAppear);
    void Fire();
    void StopFire();

    float _DamagePercent = 100;
    Ref<LineRenderer> _LineRenderer;
    float _LaserWidth = 0;
    float _TimeAppear = 0.5f;
    Ref<BoxCollider> _BoxCollider2D;
    int _sortingOrder = 0;
    int _LaserDamage = 0;

private:
    Routine Widen();
};

}  // namespace q7
