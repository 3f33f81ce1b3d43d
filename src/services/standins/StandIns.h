/// The game ships without an ad network or a store. This fills whichever of the two the platform lacks with a stand-in
/// that says on screen what it is.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class StandIns : public Component {
public:
    void OnCreate() override;
};

}  // namespace q7
