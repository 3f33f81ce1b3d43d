/*
 * Offers one package for gold and credits it to the profile once paid. Either Setup records which
 * kind is on sale and passes the package to Offer, which fills the labels and keeps the package
 * for OnBuy. OnBuy charges the gold, adds to the matching stock and announces the change.
 */
#include "battle/loadout/PopupBuyPrebooster.h"

#include "battle/popups/PopupTools.h"

namespace q7 {

void PopupBuyPrebooster::Describe(Fields& fields) {
    ScalingPopup::Describe(fields);
    fields("m_PreBoosterImage", m_PreBoosterImage);
    fields("m_PreboosterSprites", m_PreboosterSprites);
    fields("m_SuperPreboosterSprites", m_SuperPreboosterSprites);
    fields("m_LabelTitle", m_LabelTitle);
    fields("m_LabelDescription", m_LabelDescription);
    fields("m_LabelPrice", m_LabelPrice);
    fields("m_LabelAmount", m_LabelAmount);
    fields.Method("OnBuy", this, &PopupBuyPrebooster::OnBuy);
}

void PopupBuyPrebooster::Setup(PreBoosterType type) {
    m_IsSuper = false;
    Offer(Catalogue().GetPreBoosterPackagedInfo(type), SpriteAt(m_PreboosterSprites, static_cast<int>(type)));
}

void PopupBuyPrebooster::Setup(SuperPreBoosterType type) {
    m_IsSuper = true;
    Offer(Catalogue().GetSuperPreBoosterPackageInfo(type), SpriteAt(m_SuperPreboosterSprites, static_cast<int>(type)));
}

void PopupBuyPrebooster::Offer(const PreBoosterPackageInfo* package, Sprite picture) {
    // Stored even when null, so that OnBuy refuses instead of selling the package of an earlier
    // Setup.
    m_PreBoosterPackageInfo = package;
    if (!package) return;
    const int price = package->GetPrice();
    if (!m_IsSuper) Log::Debug("{} Price {}", package->id, price);
    SetNativeSprite(m_PreBoosterImage, std::move(picture));
    m_LabelTitle->SetText(package->GetTitle());
    m_LabelDescription->SetText(package->GetDescription());
    m_LabelAmount->SetText(fmt::format("x{}", package->amount));
    m_LabelPrice->SetNumber(price);
    // The colour reflects the gold held at this moment; OnBuy checks again before it charges.
    m_LabelPrice->color = Profile().IsEnoughGold(price) ? BattleColor::kYellow : kWhite;
}

void PopupBuyPrebooster::OnBuy() {
    const PreBoosterPackageInfo* package = m_PreBoosterPackageInfo;
    // Stops a second press from charging twice while the popup closes.
    if (IsLeaving() || !package) return;
    if (!Profile().IsEnoughGold(package->GetPrice())) {
        // The press has already clicked.
        Gui().ShowAskOpenGoldShop();
        // The popup stays open, so the player can try again with more gold.
        return;
    }
    ProfileManager::Instance()->ConsumeGold(package->GetPrice(), CONSUME_CHANNEL::BOOSTER);
    // The id is a plain number used for both enums, so the flag must decide the cast and the
    // stock.
    if (m_IsSuper) {
        Profile().AddSuperPrebooster(static_cast<SuperPreBoosterType>(package->id), package->amount);
    } else {
        Profile().AddPreBooster(static_cast<PreBoosterType>(package->id), package->amount);
    }
    // Sent after the stock has grown, so that listeners read the new amount.
    EventManager::TriggerEvent("UpdatePreBooster");
    OnClose();
}

void PopupBuyPrebooster::OnOpenShop() {
    SoundManager::Instance()->PlayButtonClick();
    Gui().ShowAskOpenGoldShop();
}

}  // namespace q7
