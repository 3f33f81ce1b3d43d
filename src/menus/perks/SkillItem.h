/// One skill's row: sells it once its part is owned, then its levels up to the fifth.
#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace q7 {

class Button;
class Image;
class Text;
struct SkillInfo;

class SkillItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// The badge of the part that the skill belongs to; none hides it.
    void SetupPartType(Sprite badge);
    void SetupIcon(const std::array<Sprite, 5>& icons) { _ImageIcon = icons; }
    void Setup(const SkillInfo& skill);
    void OnUseGold();
    void OnUseGem();

private:
    bool IsForSale() const;
    void Refresh();
    void InitUnlockInfo();
    void InitUpgradeInfo(int level);
    void ShowLevel(int level);
    void UpdatePrices();
    void InitButtonWithCurrency();
    void UpdateHelpers();
    void Grant();

    Ref<Text> _txtTitle, _txtDescription, _txtSubRequired;
    Ref<Image> _Icon, _imgPartType;
    std::array<Sprite, 5> _ImageIcon;
    Ref<SceneObject> _LevelUpgradeLayout, _ButtonLayout, _partTypeLayout;
    /// The first gold button also names the stars that are missing.
    Ref<Button> _ButtonGoldCondition, _ButtonGoldNoCondition, _ButtonGem;
    std::vector<Ref<Text>> _txtGoldPrices;
    Ref<Text> _txtGemPrice, _txtRequiredStar, _txtRequiredStarUnlock;
    Ref<SceneObject> _LockAnimation, _PanelBlack2, _PanelUnlockRequired, _PanelUnlockRequiredStars;
    std::vector<Ref<SceneObject>> _HelperGold;
    Ref<SceneObject> _HelperGem;

    const SkillInfo* _skillInfo = nullptr;
    /// 0 while the skill is not owned.
    int _level = 0;
    /// What the next level asks for.
    int _GoldValue = 0, _GemValue = 0, _StarValue = 0;
};

}  // namespace q7
