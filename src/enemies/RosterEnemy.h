/// The base of the regular enemy kinds: their common set-up, and short ways to aim, animate and fire by weapon index.
#pragma once

#include <initializer_list>
#include <string_view>

#include "enemies/Enemy.h"

namespace q7 {

/// Whether a kind's death shakes the camera.
enum class Death { Quiet, Shakes };

class RosterEnemy : public Enemy {
public:
    void OnCreate() override;
    void OnStartDead() override;

protected:
    /// Indices into m_MainParts. One that the template lacks is logged and skipped.
    using Weapons = std::initializer_list<int>;

    RosterEnemy(EnemyType type, Death death) : m_Death(death) { m_EnemyType = type; }

    Ref<MainPart> Weapon(int index) const;
    /// Fires at once, whatever the reload and the hold say. The patterns aim.
    void FireWeapons(Weapons weapons);
    void PlayPrefire(Weapons weapons);
    void StopPrefire(Weapons weapons);
    /// For this life: the next spawn clears the weapons' listeners.
    void WhenShotDone(Weapons weapons, const Callback& reaction);
    void IdleWhenShotDone(Weapons weapons, std::string_view clip = "idle");
    void StopPrefireWhenShotDone(Weapons weapons);
    /// Loops a clip of the body's rig.
    void Animate(std::string_view clip);

    /// Sets the local rotation that points the object's underside at the ship.
    void AimAtShip(ObjectArg object) { AimAtShip(object, object); }
    void AimAtShip(ObjectArg object, ObjectArg measuredFrom);
    /// Closes `rate` times the remaining angle each second.
    void TurnToShip(ObjectArg object, float rate);
    /// The rotation whose underside points from there to the ship.
    static float AngleToShip(Vec3 from);

    /// Logs a reference that the template should have set.
    bool Require(bool present, std::string_view field) const;
    /// Takes a part that was a target of its own out of the registry, and hands its HP bar back.
    static void Retire(MainPart& part);
    static void ShakeCamera();

private:
    Death m_Death;
};

}  // namespace q7
