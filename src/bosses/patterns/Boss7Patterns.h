#pragma once

#include "bosses/patterns/VolleyPattern.h"

namespace q7 {

/// A stream that swings from side to side about straight down.
class Boos7ShotPatern1 : public VolleyPattern {
public:
    void Describe(Fields& fields) override;
    Vec3 GetFireDirection() override { return kDown; }

private:
    void Launch(int step) override;

    /// An even number shifts the stream by half a way.
    int m_WayNum = 1;
};

/// At the ship, and after it for half a second.
class Boos7ShotPatern2 : public VolleyPattern {
public:
    Vec3 GetFireDirection() override { return PlayerPosition() - Position(); }

private:
    void Launch(int step) override;
};

/// Straight at an aim point.
class Boos7ShotPatern3 : public VolleyPattern {
public:
    void Describe(Fields& fields) override;
    Vec3 GetFireDirection() override { return Dir->Position() - Position(); }

protected:
    void Launch(int step) override;

private:
    Ref<SceneObject> Dir;
};

/// One bullet from each muzzle, drifting off straight down. The amount must not exceed the muzzles.
class Boos7ShotPatern4 : public MuzzlePattern {
public:
    Vec3 GetFireDirection() override { return kDown; }

private:
    void Launch(int step) override;
};

/// Towards an aim point; every other bullet, at random, then homes in.
class Boos7ShotPatern5 : public Boos7ShotPatern3 {
    void Launch(int step) override;
};

}  // namespace q7
