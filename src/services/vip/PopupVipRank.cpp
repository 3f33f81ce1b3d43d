/*
 * Shows one VIP rank at a time and lets the player claim its gift. The arrows and the page
 * callback change m_CurrentVip through ShowRank, and every change ends in UpdateVipInfo, which
 * redraws the whole page from the catalogue and the profile. No claim state is kept here, so a
 * claim has only to reach the profile before the redraw.
 */
#include "services/vip/PopupVipRank.h"

#include "core/flow/GameManager.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/rewards/UIItemPack.h"
#include "services/vip/ScrollSnapRect.h"

namespace q7 {
namespace {

constexpr int kTopRank = 10;
// Benefits and gifts beyond the third are not shown.
constexpr size_t kCells = 3;
constexpr Color kLockedText = Color::Hex(0xff7a6a);
constexpr Color kReachedText = Color::Hex(0xffd75e);
constexpr Color kTextOnGreen = Color::Hex(0x06300f);

// The values index m_ButtonSprites, so the order of the two must stay the same.
enum ClaimState { kClaimable, kLocked, kClaimed };

// Claimed is tested first and wins over the rank. For a player at rank 3, an unclaimed 3 is
// claimable and an unclaimed 4 is locked.
ClaimState StateOf(int rank) {
    if (Profile().IsClaimedVip(rank)) return kClaimed;
    return rank > Profile().GetVipRank() ? kLocked : kClaimable;
}

// Both ends count. On the first page the range before it is 1 to 0 and on the last the range after
// it is 11 to 10; both are empty and give false.
bool IsAnyClaimable(int firstRank, int lastRank) {
    for (int rank = firstRank; rank <= lastRank; ++rank) {
        if (StateOf(rank) == kClaimable) return true;
    }
    return false;
}

/// Makes the cells on first use, shows as many as there are things, and returns that number.
size_t ShowCells(std::vector<Ref<UIItemPack>>& cells, const Template& cell, ObjectArg parent, size_t things) {
    while (cells.size() < kCells) cells.push_back(cell.Instantiate<UIItemPack>(parent));
    // Spare cells are hidden and kept for the next page: two things leave cells 0 and 1 on and
    // cell 2 off.
    for (size_t i = 0; i < kCells; ++i) cells[i]->SetActive(i < things);
    return std::min(things, kCells);
}

}  // namespace

void PopupVipRank::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ScrollSnapRect", m_ScrollSnapRect);
    fields("m_ButtonNextVip", m_ButtonNextVip);
    fields("m_ButtonBackVip", m_ButtonBackVip);
    fields("m_ButtonClaim", m_ButtonClaim);
    fields("m_ClaimPulse", m_ClaimPulse);
    fields("m_PreviousNotification", m_PreviousNotification);
    fields("m_NextNotification", m_NextNotification);
    fields("m_PanelProgress", m_PanelProgress);
    fields("m_ProgressImage", m_ProgressImage);
    fields("m_PanelClamedRewards", m_PanelClamedRewards);
    fields("m_PanelPermanentBenefit", m_PanelPermanentBenefit);
    fields("m_ImageClaimed", m_ImageClaimed);
    fields("m_LabelRankName", m_LabelRankName);
    fields("m_LabelInfo", m_LabelInfo);
    fields("m_LabelProgress", m_LabelProgress);
    fields("m_LabelClaimText", m_LabelClaimText);
    fields("m_BenefitPrefab", m_BenefitPrefab);
    fields("m_RewardPrefab", m_RewardPrefab);
    fields("m_CardSprites", m_CardSprites);
    fields("m_ButtonSprites", m_ButtonSprites);
    fields.Method("Setup", this, &PopupVipRank::Setup);
}

void PopupVipRank::OnCreate() {
    UICanvas::OnCreate();
    m_ButtonBackVip->clicked.Add({this, &PopupVipRank::OnBackVip});
    m_ButtonNextVip->clicked.Add({this, &PopupVipRank::OnNextVip});
}

void PopupVipRank::Setup() {
    // Ranks count from 1 and pages from 0. The scroll reads startingPage in its first frame.
    m_ScrollSnapRect->startingPage = m_CurrentVip - 1;
    m_ScrollSnapRect->m_SnapCallback = {this, &PopupVipRank::UpdateVipInfoByPage};
    UpdateVipInfo();
}

// A rank outside 1 to 10 is ignored, so the arrows do nothing at either end. A glide calls this
// every frame, often with the rank already shown, so the redraw must bear repeating.
void PopupVipRank::ShowRank(int rank) {
    if (rank < 1 || rank > kTopRank) return;
    m_CurrentVip = rank;
    UpdateVipInfo();
}

// Attached only while the gift is claimable. The redraw then finds the rank claimed and takes this
// handler off again.
void PopupVipRank::OnClaim() {
    Profile().ClaimVip(m_CurrentVip);
    UpdateVipInfo();
}

void PopupVipRank::UpdateVipInfo() {
    // The catalogue must hold a package for each rank up to kTopRank, as the result is used
    // unchecked.
    const VipPackage& vip = *Catalogue().GetVipPackageByRank(m_CurrentVip);
    m_LabelRankName->SetText(fmt::format("VIP {}", m_CurrentVip));
    ShowBenefits(vip);
    ShowRewards(vip);
    ShowProgress(vip);
    ShowClaimButton();
    m_PreviousNotification->SetActive(IsAnyClaimable(1, m_CurrentVip - 1));
    m_NextNotification->SetActive(IsAnyClaimable(m_CurrentVip + 1, kTopRank));
}

void PopupVipRank::ShowBenefits(const VipPackage& vip) {
    const std::vector<std::string>& lines = vip.GetPermanentBenefitDescriptions();
    const size_t shown = ShowCells(m_UIBenefits, m_BenefitPrefab, m_PanelPermanentBenefit, lines.size());
    for (size_t i = 0; i < shown; ++i) m_UIBenefits[i]->Setup(lines[i]);
}

void PopupVipRank::ShowRewards(const VipPackage& vip) {
    const size_t shown = ShowCells(m_UIClaimedItems, m_RewardPrefab, m_PanelClamedRewards, vip.GetPackage().size());
    for (size_t i = 0; i < shown; ++i) {
        const ItemPackage& reward = vip.GetPackage()[i];
        UIItemPack& cell = *m_UIClaimedItems[i];
        if (reward.item == Item::CARD || reward.item == Item::RANDOM_CARD) {
            // Card id 1 takes sprite 0; an id outside the list makes at() throw.
            cell.Setup(m_CardSprites.at(reward.id2 - 1), GameText(184));
        } else {
            cell.Setup(GameManager::Instance()->GetItemSpriteByID(reward.item), fmt::format("x{}", reward.GetAmount()));
        }
        // The scale is set for other items too, because a reused cell may have held gold on the
        // page before.
        cell.SetScaleImage(Vec3(reward.item == Item::GOLD || reward.item == Item::GEM ? 0.9f : 1));
    }
}

void PopupVipRank::ShowProgress(const VipPackage& vip) {
    // For a player at rank 3, page 3 gives 0 and is reached, page 4 gives 1 and shows the
    // progress, and page 5 gives 2 and is locked.
    const int ranksAhead = m_CurrentVip - Profile().GetVipRank();
    const bool isNext = ranksAhead == 1;
    const bool isLocked = ranksAhead > 1;
    const int points = Profile().m_VipPoint;

    m_PanelProgress->SetActive(!isLocked);
    // The bar is stretched along x: 150 of 200 points give 0.75, and a reached rank gives a full
    // 1.
    m_ProgressImage->SetLocalScale(
        {isNext ? static_cast<float>(points) / static_cast<float>(vip.requiredVipPoint) : 1, 1, 1});
    m_LabelProgress->SetActive(isNext);
    m_LabelProgress->SetText(fmt::format("{}/{}", points, vip.requiredVipPoint));
    m_LabelInfo->SetActive(!isNext);
    // A locked page names the rank that comes before it: page 6 says "Vip 5".
    m_LabelInfo->SetText(isLocked ? fmt::format("{} Vip {}", GameText(106), m_CurrentVip - 1) : GameText(185) + "!");
    m_LabelInfo->color = isLocked ? kLockedText : kReachedText;
}

void PopupVipRank::ShowClaimButton() {
    const ClaimState state = StateOf(m_CurrentVip);
    m_ButtonClaim->GetComponent<Image>()->sprite = m_ButtonSprites[state];
    m_LabelClaimText->SetText(GameText(state == kClaimed ? 186 : 150));
    m_LabelClaimText->color = state == kClaimable ? kTextOnGreen : kWhite;
    m_ImageClaimed->SetActive(state == kClaimed);
    // Without this, each redraw would add one more OnClaim, and a locked page would keep the
    // handler of a claimable one.
    m_ButtonClaim->clicked.Clear();
    if (state == kClaimable) {
        m_ButtonClaim->clicked.Add({this, &PopupVipRank::OnClaim});
        m_ClaimPulse->Play();
    } else {
        m_ClaimPulse->Rewind();
    }
}

}  // namespace q7
