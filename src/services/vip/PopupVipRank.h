/// The VIP ladder: a page for each rank with its gift, its lasting benefits and the progress towards it.
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace q7 {

class Button;
class DeclaredTween;
class Image;
class ScrollSnapRect;
class Text;
class UIItemPack;
struct VipPackage;

class PopupVipRank : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// It opens on the rank last viewed.
    void Setup();

private:
    using Cells = std::vector<Ref<UIItemPack>>;

    void OnNextVip() { ShowRank(m_CurrentVip + 1); }
    void OnBackVip() { ShowRank(m_CurrentVip - 1); }
    void UpdateVipInfoByPage(int page) { ShowRank(page + 1); }
    void ShowRank(int rank);
    void OnClaim();

    void UpdateVipInfo();
    void ShowBenefits(const VipPackage& vip);
    void ShowRewards(const VipPackage& vip);
    void ShowProgress(const VipPackage& vip);
    void ShowClaimButton();

    Ref<ScrollSnapRect> m_ScrollSnapRect;
    Ref<Button> m_ButtonNextVip, m_ButtonBackVip, m_ButtonClaim;
    Ref<DeclaredTween> m_ClaimPulse;
    /// Marks for a gift that waits on an earlier or a later page.
    Ref<SceneObject> m_PreviousNotification, m_NextNotification;
    Ref<SceneObject> m_PanelProgress, m_ProgressImage, m_PanelClamedRewards, m_PanelPermanentBenefit, m_ImageClaimed;
    Ref<Text> m_LabelRankName, m_LabelInfo, m_LabelProgress, m_LabelClaimText;
    Template m_BenefitPrefab, m_RewardPrefab;
    /// By card id, from 1.
    std::vector<Sprite> m_CardSprites;
    /// Claimable, locked, claimed.
    std::array<Sprite, 3> m_ButtonSprites;

    Cells m_UIBenefits, m_UIClaimedItems;
    int m_CurrentVip = 1;
};

}  // namespace q7
