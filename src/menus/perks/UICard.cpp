/*
 * Shows one level of a card and sells it for gold or gems. Init stores the id and level,
 * CheckUnlock then reads ownership, and the setters keep the prices and stars that a press will
 * use. A paid card is not unlocked at once: OnUnlockSuccess marks it as owed and plays the
 * breaking lock, whose end starts Reveal, which announces the card and grants it. GrantAndSave
 * settles a card that is still owed without waiting for that sequence.
 */
#include "menus/perks/UICard.h"

#include "data/profile/ProfileManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "menus/common/Checkout.h"
#include "menus/common/MenuTools.h"
#include "menus/shop/PopupUnlockSkill_ShipSucess.h"

namespace q7 {

namespace {

// The break has its own track, so the completion handler can tell it from other animations of the
// lock.
constexpr int kBreakTrack = 1;
constexpr Color kLockedTint = Color::Bytes(120, 120, 120);

Checkout Till() {
    return {UIID::CARD, CONSUME_CHANNEL::UNLOCK_CARD};
}

}  // namespace

void UICard::Describe(Fields& fields) {
    fields("ImgIcon", ImgIcon);
    fields("VipRequire", VipRequire);
    fields("TxtInfo", TxtInfo);
    fields("TxtUnlockCondition", TxtUnlockCondition);
    fields("TxtUnlockGold", TxtUnlockGold);
    fields("TxtUnlockGem", TxtUnlockGem);
    fields("m_TxtCardLevel", m_TxtCardLevel);
    fields("m_TxtRequiredVip", m_TxtRequiredVip);
    fields("BtnUnlockGold", BtnUnlockGold);
    fields("BtnUnlockGem", BtnUnlockGem);
    fields("BtnExtendCard", BtnExtendCard);
    fields("m_LockedImage", m_LockedImage);
    fields("m_UnlockEffect", m_UnlockEffect);
    fields("m_Animator", m_Animator);
    fields("m_LockAnimation", m_LockAnimation);
}

void UICard::OnFirstFrame() {
    BtnExtendCard->clicked.Add({this, &UICard::OnExtendAndCollapseCard});
    BindPayButton(BtnUnlockGold, {this, &UICard::OnUnlockGold});
    BindPayButton(BtnUnlockGem, {this, &UICard::OnUnlockGem});
    m_LockAnimation->completed.Add({this, [this](TrackEntry entry) {
                                        if (entry.track == kBreakTrack) Start(Reveal());
                                    }});
}

void UICard::BindPayButton(Ref<Button> button, Callback pay) {
    // A card may lack either pay button.
    if (!button) return;
    button->clicked.Add({this, [button, pay = std::move(pay)] {
                             PlayClick();
                             Squeeze(button, 0.1f, pay, Ease::Linear);
                         }});
}

void UICard::Init(int id, int level) {
    Id = id;
    Level = level;
    if (m_TxtCardLevel) m_TxtCardLevel->SetText(fmt::format("{} {}", GameText(MenuText::kLevel), level));
    // The view can be given another card, so it goes back to collapsed and without the effect.
    SetExtended(false);
    m_UnlockEffect->SetActive(false);
}

void UICard::SetRequiredVip(int rank) {
    if (m_TxtRequiredVip) m_TxtRequiredVip->SetText(fmt::format("{} {}", GameText(MenuText::kVip), rank));
}

void UICard::SetShowRequiredVip(bool shown) {
    SetShown(m_TxtRequiredVip, shown);
}

void UICard::SetVipImage(Sprite badge) {
    if (VipRequire) SetNativeSprite(VipRequire, std::move(badge));
}

void UICard::CheckUnlock() {
    Log::Debug("Check card ");
    IsUnlock = Profile().IsUnlockCard(Id, Level);
    // A card is placed when it is shown, so one granted on the open screen looks owned at once and moves to its owned
    // place when the screen next opens. A card just made was shown before it knew its state, so its first check
    // places it.
    if (std::exchange(m_IsChecked, true)) {
        // The exchange hands back the old flag, so the first check takes the other branch and
        // later ones come here.
        m_Animator->SetLayerWeight(1, IsUnlock ? 1 : 0);
    } else {
        ApplyPose();
    }
    ImgIcon->color = IsUnlock ? kWhite : kLockedTint;
    SetShown(BtnUnlockGold, !IsUnlock);
    SetShown(BtnUnlockGem, !IsUnlock);
    SetShown(VipRequire, !IsUnlock);
    m_LockedImage->SetActive(!IsUnlock);
    SetShowRequiredVip(!IsUnlock);
    ShowCardLevel(IsUnlock);
}

void UICard::SetIcon(Sprite icon) {
    SetNativeSprite(ImgIcon, std::move(icon));
}

void UICard::SetInfo(std::string_view info) {
    TxtInfo->SetText(info);
}

void UICard::SetUnlockCondition(int stars) {
    // Kept before the label is tested, because paying with gold needs the stars even on a card
    // without that label.
    starCondition = stars;
    if (!TxtUnlockCondition) return;
    TxtUnlockCondition->SetActive(!ProfileManager::Instance()->IsEnoughStar(stars));
    TxtUnlockCondition->SetText("[ " + StarRequirement(stars) + " ]");
}

void UICard::SetGoldValue(int price) {
    goldValue = price;
    TxtUnlockGold->SetNumber(price);
}

void UICard::SetGemValue(int price) {
    gemValue = price;
    TxtUnlockGem->SetNumber(price);
}

void UICard::ShowCardLevel(bool shown) {
    SetShown(m_TxtCardLevel, shown);
}

void UICard::ApplyPose() {
    m_Animator->SetLayerWeight(1, IsUnlock ? 1 : 0);
    RectTransform& rect = Self().Rect();
    // Only the height depends on ownership: -170 when owned, -100 when not. The x position is left
    // as it is.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, IsUnlock ? -170 : -100});
}

void UICard::OnExtendAndCollapseCard() {
    // A card that is owned or already paid for cannot be opened, but an open one can still be
    // collapsed.
    const bool extend = !IsExtended && IsForSale();
    // Raised before this card opens, so a collapse that the event causes cannot undo the opening.
    if (extend) EventManager::TriggerEvent("CollapseCard");
    SetExtended(extend);
}

void UICard::SetExtended(bool extended) {
    // The trigger is set only on a real change; collapsing a card that is already collapsed does
    // not touch the animator.
    if (std::exchange(IsExtended, extended) != extended) m_Animator->SetTrigger(extended ? "Extend" : "Collapse");
}

// A press takes a moment to arrive, in which the screen may have closed.
bool UICard::IsForSale() const {
    // m_Owed covers the time between paying and granting, when IsUnlock is still false and another
    // press would charge a second time.
    return IsLive() && !IsUnlock && !m_Owed;
}

void UICard::OnUnlockGold() {
    if (IsForSale() && Till().PayGold(goldValue, starCondition)) OnUnlockSuccess();
}

void UICard::OnUnlockGem() {
    // The star condition goes only with a gold payment; none is passed with gems.
    if (IsForSale() && Till().PayGems(gemValue)) OnUnlockSuccess();
}

void UICard::OnUnlockSuccess() {
    // Set before the animation starts, so GrantAndSave can still deliver the card if the break
    // never completes.
    m_Owed = true;
    SetExtended(false);
    m_LockAnimation->Play("broken", false, kBreakTrack);
}

Routine UICard::Reveal() {
    m_LockAnimation->SetActive(false);
    m_UnlockEffect->SetActive(true);
    // The effect has a second to itself before the popup. The card stays owed during the wait.
    co_await WaitSeconds(1);
    PopupUnlockSkill_ShipSucess::Announce(GameText(MenuText::kCardUnlocked), ImgIcon->sprite);
    Grant();
}

void UICard::Grant() {
    // The flag is cleared as it is read, so Reveal and GrantAndSave together unlock the card once
    // for each payment, whichever comes first.
    if (std::exchange(m_Owed, false)) Profile().UnlockCard(Id, Level);
}

void UICard::GrantAndSave() {
    // With nothing owed, the save is skipped as well. Otherwise the unlock comes first, so that
    // the saved data include it.
    if (!m_Owed) return;
    Grant();
    Profile().SaveDataToLocal(false);
}

}  // namespace q7
