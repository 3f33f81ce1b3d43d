#pragma once

#include "combat/ship/Fighter.h"

namespace q7 {

/// The finger is down.
class FighterInControlState final : public SharedState<FighterInControlState, Character> {
public:
    void Enter(Character& owner) const override { static_cast<Fighter&>(owner).OnStartInControll(); }
    void Execute(Character& owner) const override { static_cast<Fighter&>(owner).OnInControlling(); }
    void Exit(Character& owner) const override { static_cast<Fighter&>(owner).OnExitInControl(); }
};

/// The ship leaves a level that it has won.
class FighterWinState final : public SharedState<FighterWinState, Character> {
public:
    void Enter(Character& owner) const override { static_cast<Fighter&>(owner).OnStartWin(); }
    void Execute(Character& owner) const override { static_cast<Fighter&>(owner).OnWinning(); }
};

}  // namespace q7
