#pragma once

#include <vector>

#include "bosses/staged/StagedPart.h"

namespace q7 {

/// Guns that open together and fire together, on one timer.
struct GunGroup {
    /// The period is the first gun's attack interval. Missing guns are reported and left out.
    void Assign(std::vector<Ref<StagedPart>> members);

    /// Advances the timer, if it runs.
    void Tick();
    bool IsDue() const { return running && timer >= period; }
    /// Restarts the timer and fires the guns that are left.
    void Fire();
    /// Tick, then Fire when due.
    void Run();

    bool AllDestroyed() const;
    bool AnyDestroyed() const;
    /// A destroyed gun has finished.
    bool IsFinishedShoot() const;

    std::vector<Ref<StagedPart>> guns;
    float period = 0;
    float timer = 0;
    /// The opening has begun.
    bool opened = false;
    /// A gun has reported open.
    bool running = false;
};

}  // namespace q7
