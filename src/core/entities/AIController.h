/// Tells the game's characters where the player's ship is. Every play scene has one.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class AIController : public Component {
public:
    static Ref<AIController> Instance();
    void OnCreate() override;

    /// The ship's object, or none.
    static Ref<SceneObject> FindingPlayer();
    /// The origin when there is no ship.
    static Vec3 GetPlayerPosition();

    /// While off, AI characters neither fire nor follow the camera.
    bool IsOn = true;
};

}  // namespace q7
