/*
 * Keeps unpaid rewards in a map by ticket. The animation's callback and the hooks that settle
 * everything meet in Settle, where the first to come pays and later calls find nothing.
 */
#include "progression/claims/Payouts.h"

#include "data/profile/PlayerProfile.h"

namespace q7 {

Payouts& Payouts::Of(Component& owner) {
    const Ref<Payouts> payouts = owner.GetComponent<Payouts>();
    return payouts ? *payouts : *owner.Self().AddComponent<Payouts>();
}

Callback Payouts::Promise(std::function<void()> pay) {
    const int ticket = ++m_LastTicket;
    m_Due[ticket] = std::move(pay);
    if (!Self().IsActive()) Settle(ticket);
    return {this, [this, ticket] { Settle(ticket); }};
}

void Payouts::Settle(int ticket) {
    // Taken out of the map before it runs, so a payment that leads back here cannot repeat itself.
    if (const auto due = m_Due.extract(ticket)) due.mapped()();
}

void Payouts::SettleAll() {
    while (!m_Due.empty()) Settle(m_Due.begin()->first);
}

void Payouts::OnAppPause(bool paused) {
    if (!paused || m_Due.empty()) return;
    SettleAll();
    // The managers may have made their last save before this hook came round.
    Profile().SaveDataToLocal(false);
}

}  // namespace q7
