/// Small components that a developer drops into a scene to try one thing out. No scene of the game holds them.
#pragma once

#include "engine/physics/Physics.h"

namespace q7 {

class BezierSpline;
class Image;

/// Moves two objects apart along x.
class Test : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<SceneObject> M1, M2;
};

/// Downloads the picture at m_Address, caches it and shows it.
class Test1 : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Start(Download()); }

private:
    Routine Download();

    Ref<Image> m_ImageAvatar;
    std::string m_Address;
};

/// Flies at a target and logs its contacts.
class Test2 : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    Ref<SceneObject> m_Target;
};

/// Logs one pick from a chance table.
class TestChance : public Component {
public:
    void OnFirstFrame() override;
};

/// Rides a spline, over and over.
class TestMove : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<BezierSpline> m_BS;
    float num = 0;
    float m_Duration = 5;
};

/// Logs what a ray straight up hits.
class Castest : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    int m_LayerMask = Physics::kAllLayers;
    std::vector<RayHit> m_Hits;
};

/// Tries the JSON reader on a shipped file and on a sample.
class UserDataEditor : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    /// A path under assets/.
    std::string m_UserDataText;
};

/// Keeps two points.
class Line : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 p0{0}, p1{0};
};

}  // namespace q7
