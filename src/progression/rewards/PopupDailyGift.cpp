/*
 * Fills a calendar of gift cells, scrolls to today's and pays its gift on a claim. Setup has to
 * come first, because it fixes the DayCount that the cell states, the scroll position and the
 * claim all read. A claim swaps the claim button for the close button, pays the packages and VIP
 * currency, and starts a timed close. The caller's callback reaches m_CloseCallback only through a
 * claim.
 */
#include "progression/rewards/PopupDailyGift.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "progression/ScreenTools.h"
#include "progression/claims/Payouts.h"
#include "progression/rewards/UIDailyGiftItem.h"

namespace q7 {
namespace {

constexpr float kAutoCloseSeconds = 2;
/// From the top of the view to the middle of today's cell.
constexpr float kTodayOffset = 150;

}  // namespace

void PopupDailyGift::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ScrollContent", m_ScrollContent);
    fields("m_ImageCurrentDailyGift", m_ImageCurrentDailyGift);
    fields("Gifts", Gifts);
    fields("_btClose", _btClose);
    fields("_btClaim", _btClaim);
}

void PopupDailyGift::OnCreate() {
    UICanvas::OnCreate();
    BindButton(_btClaim, {this, &PopupDailyGift::OnClaim});
    BindButton(_btClose, {this, &PopupDailyGift::OnClose});
}

void PopupDailyGift::OnEnable() {
    if (Scenes::ActiveName() != "MainMenu") GUIManager::Instance()->ShowPanelMainButtons(true);
}

void PopupDailyGift::Setup(bool enableClaim, Callback closedAfterClaim) {
    // A timer or callback left from an earlier opening would otherwise act on this one.
    StopTask(m_AutoClose);
    m_CloseCallback = {};
    m_ClosedAfterClaim = std::move(closedAfterClaim);
    // The index is held to the last cell: with 28 cells, an index of 28 gives 27.
    DayCount = std::clamp(Profile().GetDailyGiftIndex(), 0, static_cast<int>(Gifts.size()) - 1);
    LoadDailyGift();

    UIDailyGiftItem& today = *Gifts[static_cast<size_t>(DayCount)];
    ScrollTo(today);
    m_ImageCurrentDailyGift->SetParent(today, false);
    ShowButtons(enableClaim);
}

void PopupDailyGift::LoadDailyGift() {
    using enum UIDailyGiftItem::State;
    int index = 0;
    for (const DailyGiftPack& gift : Catalogue().GetDailyGift()) {
        // With DayCount 3, days 1 to 3 are Claimed, day 4 is Today and the later ones are Later.
        const auto state = index < DayCount ? Claimed : index == DayCount ? Today : Later;
        Gifts.at(static_cast<size_t>(index))->SetUp(index + 1, gift, state);
        ++index;
    }
}

void PopupDailyGift::ScrollTo(UIDailyGiftItem& cell) {
    RectTransform& content = m_ScrollContent->Rect();
    const float range = std::max(content.Size().y - m_ScrollContent->Parent()->Rect().Size().y, 0.0f);
    // A cell at y -900 asks for 900 - 150 = 750, which stands if the range is 1200. A cell at y
    // -100 asks for -50 and gets 0, the top.
    const float y = std::clamp(-cell.Self().LocalPosition().y - kTodayOffset, 0.0f, range);
    content.SetAnchoredPosition({content.AnchoredPosition().x, y});
}

void PopupDailyGift::ShowButtons(bool canClaim) {
    _btClaim->SetActive(canClaim);
    _btClose->SetActive(!canClaim);
}

void PopupDailyGift::OnClaim() {
    const DailyGiftPack* gift = Catalogue().GetDailyGiftPackByDay(DayCount + 1);
    // The hidden claim button also guards against paying twice: a repeated call finds it inactive
    // and returns.
    if (!gift || !_btClaim->Self().IsActiveSelf()) return;
    ShowButtons(false);
    const DateTime dClaim = GameManager::Instance()->dCurrent;
    GameManager::Instance()->LoadTimeCurrent();
    Gifts[static_cast<size_t>(DayCount)]->StampClaimed();

    ProfileManager& profiles = *ProfileManager::Instance();
    PlayerProfile& profile = profiles.GetMyProfile();
    for (const ItemPackage& package : gift->GetDailyPackage()) profiles.ProcessItemPack(package, PACK_SOURCE::ONLINE);
    if (profile.IsGoodToEarnVipDailyGold()) profiles.AddGold(profile.GetTotalVipDailyGold(), CURRENCY_CHANNEL::NONE);
    if (profile.IsGoodToEarnVipDailyGem()) profiles.AddGem(profile.GetTotalVipDailyGem(), CURRENCY_CHANNEL::ONLINE);
    profile.OnClaimDailyGift(dClaim);

    // The callback pays a subscriber's gems, which quitting before the popup closes must not lose.
    m_CloseCallback = Payouts::Of(*this).Promise(m_ClosedAfterClaim);
    m_AutoClose = CallAfter(kAutoCloseSeconds, {this, &PopupDailyGift::OnClose});
}

void PopupDailyGift::OnClose() {
    // Closing by hand within the two seconds must cancel the timer, or it would close the popup
    // again.
    StopTask(m_AutoClose);
    UICanvas::OnClose();
}

}  // namespace q7
