#pragma once

#include <limits>

#include "bosses/MiniBoss.h"
#include "bosses/staged/GunGroup.h"

namespace q7 {

/// How a staged boss comes in and where it fights. Heights count from the centre of the view.
struct Staging {
    /// Where the entrance ends.
    float height = 0;
    /// Above this it neither fires nor counts towards a shot.
    float fireLine = std::numeric_limits<float>::infinity();
    float scale = 1;
    /// After the entrance it flies one of its paths, or else holds its place.
    bool patrols = true;
    /// The ship's homing weapons pass over the hull.
    bool hiddenOnRadar = false;
};

/// A boss that flies in, then fires its guns on timers of its own. Its hull takes no hits. Base is Boss or MiniBoss.
template <class Base>
class StagedBoss : public Base {
public:
    explicit StagedBoss(const Staging& staging) : m_Staging(staging) {}

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Battlecry() override;
    void OnAppearing() override;
    void OnWeaponRunning() override;
    using Base::OnHit;
    /// Lightning needs no collider, so switching that off is not enough.
    void OnHit(int /*damage*/, Vec3 /*hitPosition*/) override {}

protected:
    /// Sorts the guns into their groups. Their records are bound by now.
    virtual void AssignGuns() = 0;
    virtual void OnArrived() = 0;
    /// Every frame in which the boss may fire.
    virtual void AttackBehavior() = 0;

    struct OpenOrder {
        /// Each gun's HP, in percent of the boss's.
        int share = 0;
        /// The part of its period that the timer starts with.
        float headStart = 0;
        std::optional<CharacterSize> bar = CharacterSize::MEDIUM;
    };
    /// Opens a group's guns and makes them targets, unless that has been done. `destroyed` is called for each.
    void Open(GunGroup& group, const OpenOrder& order, const Callback& destroyed);
    /// Counts a destroyed gun. The boss dies with the last of `total`.
    void CheckBossDead(int total);

private:
    Staging m_Staging;
    std::vector<Ref<Path>> paths;
    int _CountWeaponDestroy = 0;
};

extern template class StagedBoss<Boss>;
extern template class StagedBoss<MiniBoss>;

}  // namespace q7
