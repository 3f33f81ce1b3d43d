/// Rewards that are earned already but wait for the end of an animation. Each is paid exactly once: when the animation
/// gets there, or at once if the object is hidden, its scene ends, or the game is put away or closed.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"

namespace q7 {

class Payouts final : public Component {
public:
    /// The payouts of the owner's object, which is given them if it has none.
    static Payouts& Of(Component& owner);

    /// Returns the call that pays; it may be made any number of times.
    [[nodiscard]] Callback Promise(std::function<void()> pay);
    void SettleAll();

    void OnDisable() override { SettleAll(); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { OnAppPause(true); }

private:
    void Settle(int ticket);

    std::map<int, std::function<void()>> m_Due;
    int m_LastTicket = 0;
};

}  // namespace q7
