/*
 * Plays a claim as a burst at the button followed by icons that fly to a counter. PlayReward
 * registers the grant with Payouts before it starts the routine, so the reward does not depend on
 * the animation reaching its end. Every icon carries the same pay callback, and only the first
 * call grants anything.
 */
#include "progression/claims/ClaimRow.h"

#include "core/flow/GameManager.h"
#include "core/framework/EventManager.h"
#include "core/framework/SimplePool.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/claims/Flyer.h"
#include "progression/claims/Payouts.h"

namespace q7 {
namespace {

constexpr float kBurstDelay = 0.1f;
constexpr float kBurstSeconds = 1;
constexpr float kIconScale = 0.75f;
constexpr int kGoldIcons = 15;
constexpr int kMaxIcons = 20;

struct Flight {
    Sprite icon;
    int count;
    Ref<SceneObject> counter;
    const char* ping;
};

Flight FlightOf(const ItemPackage& reward) {
    const GameManager& game = *GameManager::Instance();
    // Gems and stars fly one icon per unit, up to 20: 7 gems send 7 icons, 50 send 20. An amount
    // of zero or less sends none, and LaunchIcons then pays at once.
    const int each = std::clamp(reward.GetAmount(), 0, kMaxIcons);
    switch (reward.item) {
        case Item::GOLD: return {game.m_GoldIcon, kGoldIcons, game.m_GoldPos, "PingGold"};
        case Item::GEM: return {game.m_GemIcon, each, game.m_GemPos, "PingGem"};
        case Item::STAR: return {game.GetItemSpriteByID(Item::STAR), each, game.m_StarPos, "PingStar"};
        default: return {game.GetItemSpriteByID(reward.item), 1, game.m_GoldPos, "PingGold"};
    }
}

}  // namespace

void ClaimRow::PlayReward(const ItemPackage& reward, ObjectArg button, ObjectArg origin, std::function<void()> grant) {
    const Callback pay = Payouts::Of(*this).Promise(std::move(grant));
    Start(RewardEffect(reward, button.Object()->Position(), origin.Object()->Position(), pay));
}

// The reward and the positions are taken by value, because the routine goes on after PlayReward
// has returned.
Routine ClaimRow::RewardEffect(ItemPackage reward, Vec3 burstPosition, Vec3 origin, Callback pay) {
    co_await WaitSeconds(kBurstDelay);
    if (SimplePool::IsHasPool("FxReward")) {
        const Ref<SceneObject> burst = SimplePool::Spawn("FxReward", burstPosition);
        CallAfter(kBurstSeconds, {burst, [burst] { SimplePool::Despawn(burst); }});
    }
    LaunchIcons(reward, origin, pay);
    // Times the burst, not the icons: a flight lasts a second plus its scatter, so
    // OnRewardEffectEnd can run before the reward is paid.
    co_await WaitSeconds(kBurstSeconds);
    OnRewardEffectEnd();
}

void ClaimRow::LaunchIcons(const ItemPackage& reward, Vec3 origin, const Callback& pay) {
    const Flight flight = FlightOf(reward);
    // Only the main menu has the pool and the counters.
    if (flight.count == 0 || !flight.counter || !SimplePool::IsHasPool("Reward")) return pay();

    const auto arrive = [ping = flight.ping, pay] {
        EventManager::TriggerEvent(ping);
        pay();
    };
    for (int i = 0; i < flight.count; ++i) {
        const Ref<SceneObject> icon = SimplePool::Spawn("Reward", origin);
        icon->SetLocalScale(Vec3(kIconScale));
        icon->GetComponent<SpriteRenderer>()->sprite = flight.icon;
        icon->GetComponent<Flyer>()->FlyToTargetOneSide(flight.counter->Position(), {this, arrive});
    }
}

}  // namespace q7
