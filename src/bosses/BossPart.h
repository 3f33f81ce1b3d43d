#pragma once

#include "combat/weapons/MainPart.h"

namespace q7 {

/// A boss's weapon part that has steps of its own to add to the set-up.
class BossPart : public MainPart {
public:
    void init(int id, int level, int rank, float value1, float value2, Ref<Character> owner,
              bool isFixedPosition) final {
        MainPart::init(id, level, rank, value1, value2, owner, isFixedPosition);
        OnSetUp();
    }

protected:
    /// Runs once the events are cleared and the pattern is wired.
    virtual void OnSetUp() {}

    /// Adds a reaction to each bullet of the pattern.
    void OnEachBullet(Callback reaction);
    void HideImage();
    /// A reload step that plays the prefire effect when the countdown reaches `seconds`.
    void ReloadWithWarning(float seconds);

    /// The rotation that points the underside of `gun` at the player's ship.
    static float HeadingToPlayer(const SceneObject& gun);
    /// One frame of a turn that covers `rate` times what is left of it in a second.
    static void TurnTowards(SceneObject& gun, float rotation, float rate);
};

/// Fires along its barrel, wherever it has turned.
class BarrelGun : public BossPart {
public:
    Vec3 GetFireDirection() override { return Normalized(GetGunPos() - Position()); }
};

}  // namespace q7
