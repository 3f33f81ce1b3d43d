/// A pooled reward icon: it scatters from where it appears, then flies to a counter.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class Flyer : public Component {
public:
    void FlyToTargetOneSide(Vec3 target, Callback arrived) { Start(Fly(target, std::move(arrived))); }

private:
    Routine Fly(Vec3 target, Callback arrived);
};

}  // namespace q7
