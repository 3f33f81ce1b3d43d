/// The mini-bosses that are beaten on their hulls. They differ in their height and their rotation.
#pragma once

#include "bosses/mini/RotationMiniBoss.h"

namespace q7 {

/// Fires each of its guns in turn, however many it has.
class Boss3_Mini : public RotationMiniBoss<MiniBoss> {
public:
    Boss3_Mini() : RotationMiniBoss(5, 0) {}

private:
    void AssignGuns() override;
};

class Boss4_Mini : public RotationMiniBoss<Boss> {
public:
    Boss4_Mini() : RotationMiniBoss(5, 0) {}

private:
    void AssignGuns() override { AddSteps({{0, 1}, {2, 3}, {4}}); }
};

class Boss5_Mini : public RotationMiniBoss<MiniBoss> {
public:
    Boss5_Mini() : RotationMiniBoss(5) {}

private:
    void AssignGuns() override { AddSteps({{0}, {1}, {2, 3}}); }
};

class Boss6_Mini : public RotationMiniBoss<MiniBoss> {
public:
    Boss6_Mini() : RotationMiniBoss(5.5f) {}

private:
    void AssignGuns() override { AddSteps({{0, 1}, {2, 3}, {4, 5}}); }
};

/// Fires one pair on a timer of its own. At 70 % of its HP it raises a rack whose guns then join the rotation.
class Boss7_Mini : public RotationMiniBoss<MiniBoss> {
public:
    Boss7_Mini() : RotationMiniBoss(3.5f, 0.8f, 6) {}
    void Describe(Fields& fields) override;

private:
    void AssignGuns() override;
    void AttackBehavior() override;
    /// One frame of the rack's rise.
    void OpenWeapon3();

    std::vector<Ref<StagedPart>> _Weapons1, _Weapons2, _Weapons3;
    /// The rack.
    Ref<SceneObject> _Weapon1;
    GunRotation m_Pair;
    bool _IsOpenWeapon3 = false;
};

class Boss8_Mini : public RotationMiniBoss<MiniBoss> {
public:
    Boss8_Mini() : RotationMiniBoss(6) {}

private:
    void AssignGuns() override { AddSteps({{0}, {1}, {2}}); }
};

class Boss9_Mini : public RotationMiniBoss<MiniBoss> {
public:
    Boss9_Mini() : RotationMiniBoss(6.3f) {}

private:
    void AssignGuns() override { AddSteps({{0, 1}, {5}, {2, 3}, {4}}); }
};

/// Neither fires nor takes hits until its first gun has opened.
class Boss10_Mini : public RotationMiniBoss<MiniBoss> {
public:
    Boss10_Mini() : RotationMiniBoss(6) {}

private:
    void AssignGuns() override;
    void OnArrived() override;
};

}  // namespace q7
