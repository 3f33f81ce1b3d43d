/*
 * Sells one skill and then its levels, for gold or gems, and redraws the row after each purchase.
 * SetupIcon has to come before Setup, which ends in Refresh; that reads the owned level from the
 * profile and sets the look, prices and buttons. A press checks IsForSale, pays through a Checkout
 * and only then reaches Grant, which changes the profile and refreshes. The level and prices kept
 * in the row are both what is shown and what is charged.
 */
#include "menus/perks/SkillItem.h"

#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "menus/common/Checkout.h"
#include "menus/common/MenuTools.h"
#include "menus/shop/PopupUnlockSkill_ShipSucess.h"

namespace q7 {

namespace {

Checkout Till() {
    return {UIID::UPGRADE_SKILL, CONSUME_CHANNEL::UPGRADE_SKILL};
}

}  // namespace

void SkillItem::Describe(Fields& fields) {
    fields("_txtTitle", _txtTitle);
    fields("_txtDescription", _txtDescription);
    fields("_txtSubRequired", _txtSubRequired);
    fields("_Icon", _Icon);
    fields("_imgPartType", _imgPartType);
    fields("_LevelUpgradeLayout", _LevelUpgradeLayout);
    fields("_ButtonLayout", _ButtonLayout);
    fields("_partTypeLayout", _partTypeLayout);
    fields("_ButtonGoldCondition", _ButtonGoldCondition);
    fields("_ButtonGoldNoCondition", _ButtonGoldNoCondition);
    fields("_ButtonGem", _ButtonGem);
    fields("_txtGoldPrices", _txtGoldPrices);
    fields("_txtGemPrice", _txtGemPrice);
    fields("_txtRequiredStar", _txtRequiredStar);
    fields("_txtRequiredStarUnlock", _txtRequiredStarUnlock);
    fields("_LockAnimation", _LockAnimation);
    fields("_PanelBlack2", _PanelBlack2);
    fields("_PanelUnlockRequired", _PanelUnlockRequired);
    fields("_PanelUnlockRequiredStars", _PanelUnlockRequiredStars);
    fields("_HelperGold", _HelperGold);
    fields("_HelperGem", _HelperGem);
}

void SkillItem::OnFirstFrame() {
    OnPress(_ButtonGoldCondition, {this, &SkillItem::OnUseGold});
    OnPress(_ButtonGoldNoCondition, {this, &SkillItem::OnUseGold});
    OnPress(_ButtonGem, {this, &SkillItem::OnUseGem});
    // Gold and gems can change while the row is on screen. Of what the row shows, only the helper
    // markers depend on those balances, so the rest is not redrawn.
    EventManager::StartListening("UpdateGold", {this, &SkillItem::UpdateHelpers});
    EventManager::StartListening("UpdateDiamond", {this, &SkillItem::UpdateHelpers});
}

void SkillItem::SetupPartType(Sprite badge) {
    // The badge is tested before it is moved away below, since a moved-from sprite may no longer
    // tell whether there was one.
    _partTypeLayout->SetActive(static_cast<bool>(badge));
    _imgPartType->sprite = std::move(badge);
}

void SkillItem::Setup(const SkillInfo& skill) {
    // Only the address is kept, so the skill's data must outlive the row's use of it.
    _skillInfo = &skill;
    _partTypeLayout->Rect().SetAnchoredPosition(Vec2(skill.GetRequiredType() == PartType::COREPOWER ? 20 : 0));
    _txtTitle->SetText(skill.GetTitle());
    _txtDescription->SetText(skill.GetDescription());
    _txtSubRequired->SetText(skill.GetSubRequire());
    Refresh();
}

void SkillItem::OnUseGold() {
    // The conditions run in this order so that nothing is charged for a skill that is not for
    // sale, and nothing is granted unless the payment succeeds.
    if (IsForSale() && Till().PayGold(_GoldValue, _StarValue)) Grant();
}

void SkillItem::OnUseGem() {
    if (IsForSale() && Till().PayGems(_GemValue)) Grant();
}

// False at the top level, while the part is missing, or when the catalogue has no price. The same
// test hides the buttons and guards each press.
bool SkillItem::IsForSale() const {
    return _level < SkillInfo::kMaxLevel && _skillInfo->IsGoodToUnlockSkill() &&
           Catalogue().GetSkillPrice(_skillInfo->id);
}

void SkillItem::Refresh() {
    const Skill* owned = Profile().GetSkillByID(_skillInfo->id);
    if (owned) {
        InitUpgradeInfo(owned->level);
    } else {
        InitUnlockInfo();
    }
    const bool hasPart = _skillInfo->IsGoodToUnlockSkill();
    _PanelUnlockRequired->SetActive(!hasPart);
    // _StarValue is fresh here because ShowLevel has run above. Missing stars matter only for a
    // skill not yet owned; a missing part brings up this panel in either case.
    _PanelUnlockRequiredStars->SetActive(!hasPart || (!owned && !Profile().IsEnoughStar(_StarValue)));
}

void SkillItem::InitUnlockInfo() {
    ShowLevel(0);
}

void SkillItem::InitUpgradeInfo(int level) {
    // An owned skill stored with level 0 is shown as level 1, since 0 would draw it as locked; a
    // level above the top is shown as the top.
    ShowLevel(std::clamp(level, 1, SkillInfo::kMaxLevel));
}

void SkillItem::ShowLevel(int level) {
    // Set first, because IsForSale and UpdatePrices below both read it.
    _level = level;
    const bool isLocked = level == 0;
    // Level 1 has the icon at index 0, and a locked skill borrows that one.
    _Icon->sprite = SpriteAt(_ImageIcon, std::max(level - 1, 0));
    ShowFirst(_LevelUpgradeLayout->Children(), level);
    _LockAnimation->SetActive(isLocked);
    _PanelBlack2->SetActive(isLocked);
    _txtSubRequired->SetActive(isLocked);
    _ButtonLayout->SetActive(IsForSale());
    // The top level has no next one to price, and the star list would be read past the fifth
    // level. The old prices stay, but IsForSale keeps them from being charged.
    if (level < SkillInfo::kMaxLevel) UpdatePrices();
}

void SkillItem::UpdatePrices() {
    _GoldValue = _skillInfo->GetPrice(_level + 1);
    _GemValue = _skillInfo->GetDiamondPrice(_level + 1);
    // The list counts from 0 while prices are asked for by the level to buy: at level 2, the
    // prices are those of level 3 and the stars are at index 2.
    _StarValue = _skillInfo->requiredStars.at(static_cast<size_t>(_level));
    for (const Ref<Text>& label : _txtGoldPrices) label->SetNumber(_GoldValue);
    _txtGemPrice->SetNumber(_GemValue);
    _txtRequiredStar->SetText("[ " + StarRequirement(_StarValue) + " ]");
    _txtRequiredStarUnlock->SetText(FormatGameText(MenuText::kStarsNeeded, {_StarValue}));
    InitButtonWithCurrency();
    UpdateHelpers();
}

void SkillItem::InitButtonWithCurrency() {
    const bool hasStars = Profile().IsEnoughStar(_StarValue);
    // With the stars in hand, gold is taken even for a skill that is priced in gems.
    _ButtonGoldNoCondition->SetActive(hasStars);
    // Without the stars, a skill priced in gems shows the gem button alone, one priced in gold
    // this button alone, and one with another currency unit both.
    _ButtonGoldCondition->SetActive(!hasStars && _skillInfo->currencyUnit != CURRENCY_UNIT::GEM);
    _ButtonGem->SetActive(_skillInfo->currencyUnit != CURRENCY_UNIT::GOLD);
}

void SkillItem::UpdateHelpers() {
    const PlayerProfile& profile = Profile();
    // The markers point out an upgrade that can be afforded, so a locked skill has none.
    const bool mayUpgrade = _level > 0 && profile.IsEnoughStar(_StarValue);
    for (const Ref<SceneObject>& marker : _HelperGold)
        marker->SetActive(mayUpgrade && profile.IsEnoughGold(_GoldValue));
    _HelperGem->SetActive(mayUpgrade && profile.IsEnoughDiamond(_GemValue));
}

void SkillItem::Grant() {
    // _level still holds the state from before the purchase; it changes only in the Refresh below.
    // That is how a first purchase, which is announced, is told from an upgrade.
    if (_level > 0) {
        Profile().LevelUpSkill(_skillInfo->id);
    } else {
        Profile().UnlockSkill(_skillInfo->id);
        PopupUnlockSkill_ShipSucess::Announce(_skillInfo->GetTitle(), _ImageIcon[0]);
    }
    Refresh();
}

}  // namespace q7
