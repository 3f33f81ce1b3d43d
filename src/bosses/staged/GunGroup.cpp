/*
 * Keeps one timer for a set of guns and fires the ready ones together when it is due.
 */
#include "bosses/staged/GunGroup.h"

#include <algorithm>

namespace q7 {

void GunGroup::Assign(std::vector<Ref<StagedPart>> members) {
    guns = std::move(members);
    // The erase runs first, so emptiness is judged after the missing guns are gone.
    if (std::erase(guns, nullptr) > 0 || guns.empty()) Log::Error("A boss lacks one of its guns");
    if (!guns.empty()) period = guns.front()->GetAttackSpeed();
}

void GunGroup::Tick() {
    if (running) timer += Time::Delta();
}

void GunGroup::Fire() {
    timer = 0;
    for (const Ref<StagedPart>& gun : guns) {
        if (gun->IsReady && !gun->IsDestroyed()) gun->Fire();
    }
}

void GunGroup::Run() {
    Tick();
    if (IsDue()) Fire();
}

bool GunGroup::AllDestroyed() const {
    // True for an empty group too, so a group without guns does not hold up a stage.
    return std::ranges::all_of(guns, &StagedPart::IsDestroyed);
}

bool GunGroup::AnyDestroyed() const {
    return std::ranges::any_of(guns, &StagedPart::IsDestroyed);
}

bool GunGroup::IsFinishedShoot() const {
    return std::ranges::all_of(guns, &StagedPart::IsFinishedShoot);
}

}  // namespace q7
