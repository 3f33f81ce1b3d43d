/// A medium enemy that may fly in to a random point in the upper part of the screen, braking as it comes into view, and
/// may grow out of the distance while it does.
#pragma once

#include "enemies/RoutineEnemy.h"

namespace q7 {

struct FlyIn {
    /// A height above the camera is drawn between the two, both included.
    float lowest = 0;
    float highest = 0;
    bool wholeHeight = false;
    /// Likewise the whole-numbered top speed after braking.
    int slowest = 0;
    int fastest = 0;
    /// None of the above: the entrance of any character.
    bool plain = false;

    static constexpr FlyIn Between(float lowest, float highest) { return {lowest, highest}; }
    static constexpr FlyIn Rows(float lowest, float highest) { return {lowest, highest, true}; }
    constexpr FlyIn TopSpeed(int from, int to) const { return {lowest, highest, wholeHeight, from, to}; }
};

/// How a kind looks as it enters.
struct Arrival {
    float scale = 1;
    bool faded = false;
    /// It grows to full size, and cannot be hit until then.
    bool zooms = false;
};

inline constexpr Arrival kZoomIn{.scale = 0.5f, .faded = true, .zooms = true};

struct FlyerTraits {
    FlyIn flyIn;
    Arrival arrival{};
    Gate gate{};
    Death death = Death::Quiet;
    /// Its image keeps its underside to the ship.
    bool facesShip = false;
};

class FlyInEnemy : public RoutineEnemy {
public:
    void OnCreate() override;
    /// Hovers, at once or after a fly-in.
    void Battlecry() override;
    void OnRunning() override;
    void OnFacingGunToPlayer() override;
    void OnStartAppear() override;
    /// Moves twice a frame: the common step, then its own.
    void OnAppearing() override;

protected:
    explicit FlyInEnemy(const FlyerTraits& traits)
        : RoutineEnemy(EnemyType::MEDIUM, traits.death, traits.gate),
          m_FlyIn(traits.flyIn),
          m_Arrival(traits.arrival),
          m_FacesShip(traits.facesShip) {}

    void ShowArrival();
    /// Flies in first, or settles at once, with equal chance.
    void ChooseEntrance();
    /// Takes up the flight that lasts for the rest of its life.
    virtual void Settle();

private:
    FlyIn m_FlyIn;
    Arrival m_Arrival;
    bool m_FacesShip;
    /// The fly-in has braked.
    bool _IsChangeSpeed = false;
};

}  // namespace q7
