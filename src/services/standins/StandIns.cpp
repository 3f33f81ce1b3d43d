/*
 * Puts an ad provider and a store that answer through dialogs into the shared platform services,
 * each only where its slot is still empty. Ads report back by posting events. Purchases wait in a
 * queue, and Poll opens a dialog for the one at the front.
 */
#include "services/standins/StandIns.h"

#include <deque>

#include "engine/platform/QueuedAdProvider.h"
#include "engine/scene/Template.h"
#include "services/standins/SystemDialog.h"

namespace q7 {
namespace {

/// Always has a video, which is a card that counts down. Banners and interstitials only if services.json asks.
class PlaceholderAds final : public QueuedAdProvider, public Tracked {
public:
    void Load(AdKind kind, std::string_view /*unitId*/, const AdRequest& /*request*/) override {
        AnswerLoad(kind, kind == AdKind::Video || (kind == AdKind::Banner ? m_HasBanner : m_HasInterstitial));
    }

    void Show(AdKind kind) override {
        if (kind == AdKind::Banner) return ShowBanner();
        // If Open refuses, no dialog appears and so no Closed event follows from it.
        if (!Open(kind)) return;
        // A video that was confirmed posts Rewarded and then Closed; a cancelled one, or an
        // interstitial, posts Closed alone.
        const auto close = [this, kind](bool watched) {
            if (watched && kind == AdKind::Video) Post(kind, AdEvent::Rewarded);
            Post(kind, AdEvent::Closed);
        };
        SystemDialog::Open(kind == AdKind::Video ? "PlaceholderVideo" : "PlaceholderInterstitial", {}, {this, close});
    }

    // The member is emptied in the same step, so that ShowBanner can make a new banner later.
    void HideBanner() override { Destroy(std::exchange(m_Banner, nullptr)); }

private:
    void ShowBanner() {
        // A second request while a banner is up must not stack another over it.
        if (m_Banner || !IsLoaded(AdKind::Banner)) return;
        m_Banner = Template::Get("PlaceholderBanner").Instantiate();
        m_Banner->MakePersistent();
    }

    bool m_HasBanner = !Platform::Service("placeholderBanner").empty();
    bool m_HasInterstitial = !Platform::Service("placeholderInterstitial").empty();
    Ref<SceneObject> m_Banner;
};

/// Asks whether a purchase should succeed. No money is charged.
class TestStore final : public StoreFront, public Tracked {
public:
    void Buy(std::string_view /*productId*/, std::string_view title, Delegate<bool> answer) override {
        m_Orders.push_back({std::string(title), std::move(answer)});
    }

    /// One dialog at a time.
    void Poll() override {
        // The order of the tests matters: with an empty queue the flag is not touched. Were it set
        // then, no dialog would exist to clear it and later orders would wait forever.
        if (m_Orders.empty() || std::exchange(m_IsAsking, true)) return;
        SystemDialog::Open("TestPurchase", m_Orders.front().title, {this, &TestStore::Settle});
    }

private:
    struct Order {
        std::string title;
        Delegate<bool> answer;
    };

    // The order leaves the queue and the flag is cleared before the answer is called, so a
    // callback may call Buy again.
    void Settle(bool bought) {
        const Order order = std::move(m_Orders.front());
        m_Orders.pop_front();
        m_IsAsking = false;
        order.answer(bought);
    }

    std::deque<Order> m_Orders;
    bool m_IsAsking = false;
};

}  // namespace

void StandIns::OnCreate() {
    PlatformServices& services = Platform::Services();
    if (!services.ads) services.ads = std::make_shared<PlaceholderAds>();
    if (!services.store) services.store = std::make_shared<TestStore>();
}

}  // namespace q7
