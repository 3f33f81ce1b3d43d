/*
 * Runs a prize wheel whose spins are paid for with a ticket, a free turn, gold or a video. Each
 * way checks and charges its own cost, then meets the others in StartSpin, which picks a slot,
 * works out the travel and starts the Spin routine. Spin turns the wheel frame by frame, reads the
 * slot it stopped on and calls the payout promised beforehand. IsSpinning keeps a second spin, a
 * close or a new Setup out meanwhile. Setup must run before the first spin, as it fills the chance
 * table and the prize pictures.
 */
#include "progression/rewards/PopupSpin.h"

#include "core/hooks/AnalyticsManager.h"
#include "progression/ScreenTools.h"
#include "progression/claims/Payouts.h"
#include "progression/rewards/Prize.h"
#include "services/ads/AdsManager.h"

namespace q7 {
namespace {

constexpr float kSlotAngle = 360.0f / PopupSpin::kSlots;
/// The aim keeps this far from a slot's edges.
constexpr float kAimMargin = 5;
/// What speeding up, the extra second at full speed and slowing down add to the travel, less a whole turn.
constexpr float kOvershoot = 51;
constexpr float kMaxSpeed = 200;
/// Below this speed the wheel coasts, keeping a share of its speed each frame.
constexpr float kCoastSpeed = 50;
constexpr float kCoastFactor = 0.95f;
// Coasting multiplies the speed, so it never reaches 0 by itself and needs a limit at which to
// stop. From 50 down to 0.1 takes about 120 frames.
constexpr float kStopSpeed = 0.1f;
constexpr float kPrizeSeconds = 2;

// Setup's price label and the purchase both take the product from here, so that what is shown is
// what is bought.
std::string TicketProduct() {
    return ProductID("spinticket1");
}

void SetAvailable(Button& button, const std::array<Sprite, 2>& sprites, bool available) {
    button.interactable = available;
    button.GetComponent<Image>()->sprite = sprites[available ? 0 : 1];
}

}  // namespace

void PopupSpin::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_SpinnerImage", m_SpinnerImage);
    fields("m_AccelerationUp", m_AccelerationUp);
    fields("m_AccelerationDown", m_AccelerationDown);
    fields("m_TimeSpeedUp", m_TimeSpeedUp);
    fields("m_RewardImages", m_RewardImages);
    fields("m_HightlightImages", m_HightlightImages);
    fields("m_RewardAmounts", m_RewardAmounts);
    fields("m_PrizeObject", m_PrizeObject);
    fields("m_ImagePiece", m_ImagePiece);
    fields("m_PanelOutOfTicket", m_PanelOutOfTicket);
    fields("m_PanelFreeCooldown", m_PanelFreeCooldown);
    fields("m_PanelAdsCooldown", m_PanelAdsCooldown);
    fields("m_PrizeImage", m_PrizeImage);
    fields("m_AmountText", m_AmountText);
    fields("m_LabelRemainSpin", m_LabelRemainSpin);
    fields("m_LabelSpinCost", m_LabelSpinCost);
    fields("m_LabelSpinCost2", m_LabelSpinCost2);
    fields("m_LabelFreeCooldownTime", m_LabelFreeCooldownTime);
    fields("m_LabelWatchCooldownTime", m_LabelWatchCooldownTime);
    fields("m_LabelIAPAmount", m_LabelIAPAmount);
    fields("m_LabelIAPPrice", m_LabelIAPPrice);
    fields("m_ButtonSpin", m_ButtonSpin);
    fields("m_ButtonClose", m_ButtonClose);
    fields("m_ButtonWatch", m_ButtonWatch);
    fields("m_ButtonGold", m_ButtonGold);
    fields("m_ButtonFree", m_ButtonFree);
    fields("m_ButtonIAPSpin", m_ButtonIAPSpin);
    fields("m_ButtonFreeSprites", m_ButtonFreeSprites);
    fields("m_ButtonAdsSprites", m_ButtonAdsSprites);
    fields("m_FreePulse", m_FreePulse);
    fields.Method("OnSpin", this, &PopupSpin::OnSpin);
    fields.Method("OnSpinFree", this, &PopupSpin::OnSpinFree);
    fields.Method("OnSpinByGold", this, &PopupSpin::OnSpinByGold);
    fields.Method("OnSpinByWatch", this, &PopupSpin::OnSpinByWatch);
    fields.Method("OnClosePanelOutOfTicket", this, &PopupSpin::OnClosePanelOutOfTicket);
    fields.Method("Setup", this, &PopupSpin::Setup);
}

void PopupSpin::OnCreate() {
    UICanvas::OnCreate();
    EventManager::StartListening("OnWatchSuccess", {this, &PopupSpin::OnWatchSuccess});
    EventManager::StartListening("UpdateTickets", {this, &PopupSpin::UpdateTickets});
}

void PopupSpin::OnFirstFrame() {
    BindButton(m_ButtonIAPSpin, {this, &PopupSpin::OnBuyIAPTickets});
}

void PopupSpin::OnBuyIAPTickets() {
    ProfileManager::Instance()->BuyIAPItem(TicketProduct());
}

void PopupSpin::OnFrame() {
    const auto pointed = static_cast<size_t>(SlotUnderPointer());
    for (size_t i = 0; i < m_HightlightImages.size(); ++i) m_HightlightImages[i]->SetAlpha(i == pointed ? 1 : 0);
    KeepAmountsUpright();
    // During a spin this must not run: it would make the watch and free buttons interactable again
    // after SetSpinning has disabled them.
    if (!IsSpinning) UpdateButtons();
}

/// The amounts run along the rim; on the lower half they are turned about, so that none reads upside down.
void PopupSpin::KeepAmountsUpright() {
    for (const Ref<Text>& amount : m_RewardAmounts) {
        const float slotAngle = amount->Self().Parent()->Rotation();
        amount->Self().SetLocalRotation(slotAngle > 90 && slotAngle < 270 ? 180 : 0);
    }
}

void PopupSpin::OnDisable() {
    // The routine's last step normally releases the back key and the buttons; a popup disabled in
    // the middle of a spin releases them here.
    if (IsSpinning) SetSpinning(false);
}

void PopupSpin::OnClose() {
    if (IsSpinning) return;
    // With the out-of-ticket panel open, the first close only hides that panel and the next one
    // closes the popup.
    if (m_PanelOutOfTicket->IsActiveSelf()) return OnClosePanelOutOfTicket();
    UICanvas::OnClose();
}

void PopupSpin::Setup() {
    if (IsSpinning) return;
    SetSpinning(false);
    // Without clearing, every further Setup would add the slots to the table again.
    m_RewardChanceTable.clearTable();
    const std::vector<SpinPackage>& slots = Catalogue().GetSpinPackages();
    m_PrizeSprite.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        m_RewardImages.at(i)->sprite = ItemSprite(slots[i].item.item);
        m_RewardAmounts.at(i)->SetNumber(slots[i].item.GetAmount());
        m_RewardChanceTable.addItem(static_cast<int>(i), static_cast<int>(slots[i].chance));
        m_PrizeSprite[i] = m_RewardImages[i]->sprite;
    }

    UpdateTickets();
    m_LabelSpinCost->SetNumber(Profile().GetSpinCost());
    m_LabelSpinCost2->SetNumber(Profile().GetSpinCost());
    const IAPPackage* pack = Catalogue().GetIAPPackageByProductID(TicketProduct());
    // If the product has no pack or an empty one, both labels keep the text they had.
    if (pack && !pack->GetItemPacks().empty()) {
        m_LabelIAPPrice->SetText(pack->GetCurrentPrice());
        m_LabelIAPAmount->SetNumber(pack->GetItemPacks().front().GetAmount());
    }
    OnClosePanelOutOfTicket();
}

int PopupSpin::SlotUnderPointer() const {
    // The wheel turns clockwise, so the slots pass the pointer in falling order. A delta of 10
    // gives slot 11, 45 gives 10 and 359 gives 0. The inner minimum keeps the result from going
    // below 0 should the division round up to 12.
    return kSlots - 1 - std::min(static_cast<int>(delta / kSlotAngle), kSlots - 1);
}

void PopupSpin::UpdateTickets() {
    m_LabelRemainSpin->SetNumber(Profile().GetRemainingSpinTime());
}

void PopupSpin::UpdateButtons() {
    const PlayerProfile& profile = Profile();
    const bool hasAdsSpin = profile.GetAdsSpin() > 0;
    m_PanelAdsCooldown->SetActive(!hasAdsSpin);
    m_LabelWatchCooldownTime->SetText(profile.GetTimeToNextAdsSpin());
    // The button also needs a video that is ready, so it can be inactive while the cooldown panel
    // is hidden.
    SetAvailable(*m_ButtonWatch, m_ButtonAdsSprites, hasAdsSpin && AdsManager::Instance()->IsReadyToShowRewardVideo());

    const bool isFree = profile.IsGoodToFreeSpin();
    m_PanelFreeCooldown->SetActive(!isFree);
    m_LabelFreeCooldownTime->SetText(profile.GetTimeToNextFreeSpin());
    SetAvailable(*m_ButtonFree, m_ButtonFreeSprites, isFree);
    if (isFree) {
        m_FreePulse->Play();
    } else {
        m_FreePulse->Rewind();
    }
}

void PopupSpin::SetSpinning(bool spinning) {
    IsSpinning = spinning;
    GUIManager::Instance()->HoldBackkey(spinning);
    // The prize is hidden at both ends of a spin: the last one as the wheel starts, the new one
    // when its display time is over.
    m_PrizeObject->SetActive(false);
    for (const auto& button :
         {m_ButtonSpin, m_ButtonClose, m_ButtonWatch, m_ButtonGold, m_ButtonFree, m_ButtonIAPSpin}) {
        button->interactable = !spinning;
    }
}

void PopupSpin::OnSpin() {
    if (IsSpinning) return;
    if (Profile().GetRemainingSpinTime() <= 0) return m_PanelOutOfTicket->SetActive(true);
    Profile().ConsumeRemainingSpin(1);
    UpdateTickets();
    StartSpin();
}

void PopupSpin::OnSpinFree() {
    if (IsSpinning || !Profile().IsGoodToFreeSpin()) return;
    Profile().ConsumeFreeSpin();
    StartSpin();
}

void PopupSpin::OnSpinByGold() {
    if (IsSpinning) return;
    // The panel goes before the gold is checked, so it does not stay open behind the shop
    // question.
    OnClosePanelOutOfTicket();
    const int cost = Profile().GetSpinCost();
    if (!Profile().IsEnoughGold(cost)) return GUIManager::Instance()->ShowAskOpenShop();
    ProfileManager::Instance()->ConsumeGold(cost, CONSUME_CHANNEL::SPIN_BOX);
    StartSpin();
}

void PopupSpin::OnSpinByWatch() {
    if (IsSpinning || Profile().GetAdsSpin() <= 0 || !AdsManager::Instance()->IsReadyToShowRewardVideo()) return;
    GameManager::Instance()->m_AnalyticsManager->LogWatchVideo(VideoRewardType::SPIN);
    // Set before the video is requested, so that even an immediate callback finds it.
    m_IsWaitingAds = true;
    AdsManager::Instance()->ShowRewardVideo({this, &PopupSpin::OnWatchSuccess}, {this, &PopupSpin::OnWatchFail});
}

void PopupSpin::OnWatchSuccess() {
    // Both the event and the video's own callback arrive here. The exchange lets the first one
    // through and turns the second away, so one video gives one spin; successes of videos not
    // started here are ignored too.
    if (!std::exchange(m_IsWaitingAds, false) || IsSpinning) return;
    Profile().ConsumeAdsSpin();
    StartSpin();
}

void PopupSpin::StartSpin() {
    // Slot 0 is never aimed at.
    do {
        // The draw repeats until it gives another slot, so the table must hold one besides 0 that
        // can be drawn.
        m_AimedSlot = m_RewardChanceTable.GetRandomItem();
    } while (m_AimedSlot == 0);
    const float slotStart = static_cast<float>(kSlots - 1 - m_AimedSlot) * kSlotAngle;
    // Take slot 4 with delta at 100: the slot starts at 7 * 30 = 210, and the aim falls between
    // 215 and 235. For 220 the travel is 220 - 51 - 100 = 69, plus a turn 429. The phases around
    // it add 411, and 100 + 429 + 411 is 220 after two whole turns, which is slot 4.
    float travel = Random::Range(slotStart + kAimMargin, slotStart + kSlotAngle - kAimMargin) - kOvershoot - delta;
    if (travel < 360) travel += 360;

    // The promised callback reads m_PrizeSlot when it runs, not now, so the member must already
    // hold a payable slot before the promise is made.
    m_PrizeSlot = m_AimedSlot;
    Start(Spin(travel, Payouts::Of(*this).Promise([this] { GrantSlot(m_PrizeSlot); })));
}

Routine PopupSpin::Spin(float travel, Callback pay) {
    SetSpinning(true);
    float speed = 0;
    for (float time = 0; time <= m_TimeSpeedUp; time += Time::Delta()) {
        Turn(speed);
        speed = std::clamp(speed + Time::Delta() * m_AccelerationUp, 0.0f, kMaxSpeed);
        co_await WaitEndOfFrame();
    }
    // At 200 degrees per second a travel of 429 is held for 429 / 200 + 1 = 3.145 seconds. The
    // division needs a speed above 0, so the speed-up phase must really have accelerated.
    const float holdSeconds = travel / speed + 1;
    for (float time = 0; time <= holdSeconds; time += Time::Delta()) {
        Turn(speed);
        co_await WaitEndOfFrame();
    }
    while (speed >= kStopSpeed) {
        Turn(speed);
        // Above 50 the speed falls evenly with time; from there it goes 50, 47.5, 45.125 and so
        // on, for a soft stop.
        speed = speed > kCoastSpeed ? speed - Time::Delta() * m_AccelerationDown : speed * kCoastFactor;
        co_await WaitEndOfFrame();
    }

    // The slot is read again from the wheel and has to be stored before pay(), which grants
    // whatever m_PrizeSlot holds.
    m_PrizeSlot = SlotUnderPointer();
    m_AmountText->Self().SetActive(false);
    // Paying comes before showing, because GrantSlot also sets the picture that the prize object
    // displays.
    pay();
    m_PrizeObject->SetActive(true);
    m_AmountText->SetNumber(Catalogue().GetSpinPackages().at(static_cast<size_t>(m_PrizeSlot)).item.GetAmount());
    co_await WaitSeconds(kPrizeSeconds);
    SetSpinning(false);
}

void PopupSpin::Turn(float speed) {
    // Wrapping keeps delta in the range that SlotUnderPointer divides: 350 plus a step of 20
    // becomes 10.
    delta = WrapAngle(delta + speed * Time::Delta());
    m_SpinnerImage->SetLocalRotation(-delta);
}

void PopupSpin::GrantSlot(int slot) {
    const ItemPackage& package = Catalogue().GetSpinPackages().at(static_cast<size_t>(slot)).item;
    // This call hands over the item as well as returning a picture, so it is needed even when the
    // picture goes unused.
    const Sprite picture = GrantPrize(package, PACK_SOURCE::SPIN);
    m_ImagePiece->SetActive(IsPiece(package.item));
    // A piece shows the ship that it belongs to; anything else the slot's own picture.
    m_PrizeImage->sprite = IsPiece(package.item) ? picture : m_PrizeSprite.at(static_cast<size_t>(slot));
    GameManager::Instance()->m_AnalyticsManager->LogSpin(package.item, package.GetAmount());
}

}  // namespace q7
