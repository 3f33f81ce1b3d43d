/// One level of a card. A tap unfolds its prices; once paid for, its lock breaks and it is granted.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Animator;
class Button;
class Image;
class Skeleton;
class Text;

class UICard : public Component {
public:
    void Describe(Fields& fields) override;
    /// An owned card hangs lower than one for sale.
    void OnEnable() override { ApplyPose(); }
    void OnFirstFrame() override;
    // A card that has been paid for is never lost to an unfinished animation.
    void OnDisable() override { Grant(); }
    void OnAppPause(bool /*paused*/) override { GrantAndSave(); }
    void OnAppQuit() override { GrantAndSave(); }

    void Init(int id, int level);
    void SetRequiredVip(int rank);
    void SetShowRequiredVip(bool shown);
    void SetVipImage(Sprite badge);
    void CheckUnlock();
    void SetIcon(Sprite icon);
    void SetInfo(std::string_view info);
    void SetUnlockCondition(int stars);
    void SetGoldValue(int price);
    void SetGemValue(int price);
    void ShowCardLevel(bool shown);
    void OnExtendAndCollapseCard();
    void OnUnlockGold();
    void OnUnlockGem();
    /// Breaks the lock, and grants the card a second later.
    void OnUnlockSuccess();

private:
    void BindPayButton(Ref<Button> button, Callback pay);
    bool IsForSale() const;
    void ApplyPose();
    void SetExtended(bool extended);
    Routine Reveal();
    void Grant();
    void GrantAndSave();

    int Id = 0, Level = 0;
    Ref<Image> ImgIcon, VipRequire;
    Ref<Text> TxtInfo, TxtUnlockCondition, TxtUnlockGold, TxtUnlockGem, m_TxtCardLevel, m_TxtRequiredVip;
    Ref<Button> BtnUnlockGold, BtnUnlockGem, BtnExtendCard;
    Ref<SceneObject> m_LockedImage, m_UnlockEffect;
    /// Layer 1 is the look of an owned card.
    Ref<Animator> m_Animator;
    Ref<Skeleton> m_LockAnimation;
    int starCondition = 0, goldValue = 0, gemValue = 0;
    bool IsExtended = false;
    bool IsUnlock = false;
    /// From the payment until the grant.
    bool m_Owed = false;
    bool m_IsChecked = false;
};

}  // namespace q7
