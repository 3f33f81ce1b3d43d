/// A trigger that the camera's detector meets. The level-end one starts the win check; the fore-win one, placed once
/// the level is cleared, wins the game.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class WinDetectingCollider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnContactEnter(Collider& other) override;

    bool IsForeWin = false;
};

}  // namespace q7
