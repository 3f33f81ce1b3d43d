#pragma once

#include <deque>
#include <vector>

#include "battle/hud/HPBar.h"
#include "data/ActorKinds.h"

namespace q7 {

/// Lends out the enemies' HP bars from a stock made at the start of the game.
class HpBarManager : public Component {
public:
    void OnCreate() override;

    void Init(int amount);
    /// A visible bar, still filled as its last owner left it. An empty stock grows by one.
    Ref<HPBar> PullHpBar(int size);
    Ref<HPBar> PullHpBar(CharacterSize size) { return PullHpBar(static_cast<int>(size)); }
    /// Ignores a bar that is not lent.
    void PushHpBar(Ref<HPBar> bar);

private:
    float m_MinX = 2.5f;
    float m_MinY = 0.25f;
    std::deque<Ref<HPBar>> m_FreeHpBarList;
    std::vector<Ref<HPBar>> m_CurrentHpBarList;
};

}  // namespace q7
