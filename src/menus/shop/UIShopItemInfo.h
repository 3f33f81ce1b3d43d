/// One part in the upgrade shop: unlocks it, tries it out, levels it up and leads to its rank-up.
#pragma once

#include <array>
#include <vector>

#include "data/ActorKinds.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Checkout;
class Image;
class Text;
class UIProgressBar;
struct UnlockCondition;

class UIShopItemInfo : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;

    /// `icons` has one picture for every ten levels.
    void Setup(PartType type, int id, const std::array<Sprite, 5>& icons);
    void UpdateContent();
    void SetRankProgress(float fraction);

    void OnUnlockGold();
    void OnUnlockDiamond();
    void OnUpgradeGold();
    void OnUpgradeDiamond();
    void OnTrialTest();
    void OnShowCraftPopup();

private:
    void LoadState(bool owned);
    void UpdateCraft();
    void LoadUnlockCondition();
    void UpdateUpgradeInfo();
    void UpdateHelpers();
    void UpdatePower();
    void ShowTutorialPointer();
    Checkout Till() const;
    bool CanUnlock() const { return !IsUnlock && _UnlockCondition; }
    bool CanUpgrade() const;
    void Unlock();
    void LevelUp();

    PartType _ItemType = PartType::MAIN;
    int _Id = 0;
    Ref<Image> _PanelContainer, _Icon;
    Ref<SceneObject> LockImage;
    std::array<Sprite, 5> _spriteIcons;
    Ref<Text> _txtTitle, _txtInfo, _txtPower;
    std::vector<Ref<Image>> m_BGFxs;

    Ref<SceneObject> _UnLockLayout;
    Ref<Button> _ButtonUnlockGold, _ButtonUnlockDiamond, _ButtonTrial;
    Ref<Text> _txtGoldUnlockPrice, _txtDiamondUnlockPrice, _txtGoldUnlockCondition;

    Ref<SceneObject> _UpgradeLayout;
    Ref<Button> _ButtonUpgradeGold, _ButtonUpgradeDiamond;
    Ref<Text> _txtGoldUpgradePrice, _txtDiamondUpgradePrice, _txtGoldUpgradeCondition;
    Ref<SceneObject> _UpgradeHelperGold, _UpgradeHelperGem, _UpgradeRemindImage, _TutButtonUpgrade;
    std::vector<Ref<SceneObject>> _BGStars, _Stars, _LevelTiles;
    Ref<UIProgressBar> m_UICraftProgressBar;
    Ref<Button> m_ButtonCraft;

    const UnlockCondition* _UnlockCondition = nullptr;
    bool IsUnlock = false;
    int m_MaxLevel = 0;
    int m_Rank = 1;
    int _levelUpgrade = 0;
    /// What the next step costs, be it the unlock or a level.
    int _goldPrice = 0, _diamondPrice = 0, _starCondition = 0;
};

/// The attack of a ship, or the power of a core, as the shop shows it.
int PowerFigure(PartType type, int id, int level, int rank);

}  // namespace q7
