/// The base of the list rows whose claim throws icons to the currency bar.
#pragma once

#include <functional>

#include "data/ItemPackage.h"
#include "engine/scene/Component.h"

namespace q7 {

class ClaimRow : public Component {
protected:
    /// A burst at the button, and icons from `origin`. `grant` runs once, when the first icon arrives.
    void PlayReward(const ItemPackage& reward, ObjectArg button, ObjectArg origin, std::function<void()> grant);
    /// When the burst is over, unless the row was hidden before.
    virtual void OnRewardEffectEnd() {}

private:
    Routine RewardEffect(ItemPackage reward, Vec3 burstPosition, Vec3 origin, Callback pay);
    void LaunchIcons(const ItemPackage& reward, Vec3 origin, const Callback& pay);
};

}  // namespace q7
