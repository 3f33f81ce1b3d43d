/// The normal and the epic box: opening them, buying them, and revealing their loot.
#pragma once

#include <array>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"

namespace q7 {

class Button;
class Image;
class Skeleton;
class Text;
class UIItemPack;

class PopupBox : public UICanvas {
public:
    enum class Kind { Normal = 1, Epic };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    /// Ignored from the opening of a box until its loot is claimed.
    void OnClose() override;

    void Setup();
    void OnOpenNormalBox();
    void OnOpenEpicBox();
    void OnBuyBox(Kind kind);
    void OnCloseBuyBox() { m_PanelBuyBox->SetActive(false); }
    void OnClaim();

    /// The loot ids of one box.
    static std::vector<int> DrawLoot(Kind kind);
    /// The picture of one entry of a box's loot list, by its place in the list.
    const Sprite& LootSprite(Kind kind, size_t place) const;

private:
    void UpdateButton();
    void OnOpenBuyBox(Kind kind);
    void OnBuyIAPBoxesPack();
    void OnWatch();
    void OnWatchSuccess();
    /// The box has been paid for.
    void OpenBox(Kind kind);
    void GrantLoot(Kind kind);
    Routine Reveal(Kind kind);
    void SetOpening(bool opening);
    const std::vector<Ref<UIItemPack>>& CellsOf(Kind kind) const;

    Ref<Skeleton> m_NormalBox, m_EpicBox;
    std::vector<Ref<UIItemPack>> m_NormalBoxRewards, m_EpicBoxRewards;
    Ref<Button> m_ButtonNormalBox, m_ButtonEpicBox, m_ButtonClaim, m_ButtonWatch, m_ButtonBuy, m_ButtonBuyIAP;
    Ref<SceneObject> m_PanelRewards, m_PanelBuyBox, m_PanelNormalBoxCooldown, m_PanelRemainingNormalBox,
        m_PanelRemainingEpicBox;
    Ref<Text> m_LabelNormalBoxButton, m_LabelRemainningNormalBox, m_LabelRemainningEpicBox, m_LabelNormalBoxCooldown;
    Ref<Text> m_LabelWatchCooldown, m_LabelOpenPrice, m_LabelBuyingTitle, m_LabelIAPBuyAmount, m_LabelIAPPrice,
        m_LabelBoxDes;
    Ref<Image> m_ImageCurrency, m_ImageBuyBox, m_ImageIAPBox;
    /// Watch (inactive), buy with gold, watch (active), buy with gems.
    std::array<Sprite, 4> m_ButtonSprites;
    /// Normal, epic.
    std::array<Sprite, 2> m_BoxSprites;
    /// One for each entry of the loot lists, in their order.
    std::vector<Sprite> m_RewardSprites, m_EpicRewardSprites;

    /// The box that the buy panel offers.
    Kind m_Offered = Kind::Normal;
    bool m_IsOpening = false;
    Callback m_PayLoot;
};

}  // namespace q7
