#pragma once

#include <vector>

#include "battle/spawners/Spawner.h"

namespace q7 {

class BezierSpline;
class Path;

/// The base of the spawners that send a file of enemies along a route. The route hangs under the spawner, which
/// therefore stays until its last enemy has died or arrived.
class RouteSpawner : public Spawner {
public:
    void StartSpawn() override;
    int GetTotalAmount() const override { return m_Amount; }

protected:
    /// False when the template left the route incomplete.
    virtual bool HasRoute() const = 0;
    virtual Vec3 RouteStart() const = 0;
    virtual void SendAlongRoute(Character& enemy, Callback arrived) = 0;

private:
    void Spawn() override;
    void OnEnemyArrived(Character& enemy);
    void OnEnemyDone();

    int m_MoveDoneAmount = 0;
};

/// Sends its enemies from one point to another.
class StraightSpawner : public RouteSpawner {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { m_SpawnerType = SpawnerType::STRAIGHT; }

    Vec3 GetControlPoint(int index) const { return m_Points.at(index)->LocalPosition(); }
    void SetControlPoint(int index, float x, float y, float z) { m_Points.at(index)->SetLocalPosition({x, y, z}); }

    std::vector<Ref<SceneObject>> m_Points;

private:
    bool HasRoute() const override { return m_Points.size() >= 2; }
    Vec3 RouteStart() const override { return m_Points[0]->Position(); }
    void SendAlongRoute(Character& enemy, Callback arrived) override;
};

/// Sends its enemies along a curve.
class OrbitSpawner : public RouteSpawner {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { m_SpawnerType = SpawnerType::ORBIT; }
    void OnFrame() override;

    void SetSplineLength(float length);

    Ref<Path> m_Spline;
    /// A design aid; enemies fly m_Spline.
    Ref<BezierSpline> m_SplineOrbit;

private:
    bool HasRoute() const override { return static_cast<bool>(m_Spline); }
    Vec3 RouteStart() const override;
    void SendAlongRoute(Character& enemy, Callback arrived) override;

    /// Seconds spent behind the ship in endless play.
    float m_LifeTime = 0;
};

}  // namespace q7
