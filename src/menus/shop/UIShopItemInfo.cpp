/*
 * Presents one part of the shop and sells its unlock and its levels. UpdateContent rereads the
 * profile, and LoadState then takes either the locked path through LoadUnlockCondition or the
 * owned path through UpdateUpgradeInfo. Both paths write the same price and star fields, which the
 * button handlers later charge, so these must be refreshed after each purchase. Setup has to
 * supply the type and id first.
 */
#include "menus/shop/UIShopItemInfo.h"

#include "core/flow/GameManager.h"
#include "core/widgets/UIProgressBar.h"
#include "data/catalogue/GameData.h"
#include "data/profile/ProfileManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Strings.h"
#include "menus/common/Checkout.h"
#include "menus/common/MenuTools.h"
#include "menus/shop/PopupUnlockSkill_ShipSucess.h"
#include "menus/shop/PopupUpgradeRank.h"

namespace q7 {

namespace {

/// A part earns a star, and a main ship a new look, for every so many levels.
constexpr int kTier = 10;

const UnlockCondition* FindUnlockCondition(PartType type, int id) {
    switch (type) {
        case PartType::MAIN: return Profile().GetUnlockMainCoditionById(id);
        case PartType::SUB: return Profile().GetUnlockSubCoditionById(id);
        default: return Profile().GetUnlockCorePowerCoditionById(id);
    }
}

void ShowStarCondition(Text& label, int stars, bool shown) {
    label.SetActive(shown);
    label.SetText("[" + ToUpper(StarRequirement(stars)) + "]");
}

}  // namespace

// Shared with PopupUpgradeRank. Any type other than MAIN and SUB is treated as a core power.
int PowerFigure(PartType type, int id, int level, int rank) {
    switch (type) {
        case PartType::MAIN: return Catalogue().GetAttackMainShipPoint(id, level, rank);
        case PartType::SUB: return Catalogue().GetAttackSubShipPoint(id, level, rank);
        default: return Catalogue().GetPowerCorePoint(id, level, rank);
    }
}

void UIShopItemInfo::Describe(Fields& fields) {
    fields("_PanelContainer", _PanelContainer);
    fields("_Icon", _Icon);
    fields("LockImage", LockImage);
    fields("_txtTitle", _txtTitle);
    fields("_txtInfo", _txtInfo);
    fields("_txtPower", _txtPower);
    fields("m_BGFxs", m_BGFxs);
    fields("_UnLockLayout", _UnLockLayout);
    fields("_ButtonUnlockGold", _ButtonUnlockGold);
    fields("_ButtonUnlockDiamond", _ButtonUnlockDiamond);
    fields("_ButtonTrial", _ButtonTrial);
    fields("_txtGoldUnlockPrice", _txtGoldUnlockPrice);
    fields("_txtDiamondUnlockPrice", _txtDiamondUnlockPrice);
    fields("_txtGoldUnlockCondition", _txtGoldUnlockCondition);
    fields("_UpgradeLayout", _UpgradeLayout);
    fields("_ButtonUpgradeGold", _ButtonUpgradeGold);
    fields("_ButtonUpgradeDiamond", _ButtonUpgradeDiamond);
    fields("_txtGoldUpgradePrice", _txtGoldUpgradePrice);
    fields("_txtDiamondUpgradePrice", _txtDiamondUpgradePrice);
    fields("_txtGoldUpgradeCondition", _txtGoldUpgradeCondition);
    fields("_UpgradeHelperGold", _UpgradeHelperGold);
    fields("_UpgradeHelperGem", _UpgradeHelperGem);
    fields("_UpgradeRemindImage", _UpgradeRemindImage);
    fields("_TutButtonUpgrade", _TutButtonUpgrade);
    fields("_BGStars", _BGStars);
    fields("_Stars", _Stars);
    fields("_LevelTiles", _LevelTiles);
    fields("m_UICraftProgressBar", m_UICraftProgressBar);
    fields("m_ButtonCraft", m_ButtonCraft);
}

void UIShopItemInfo::OnFirstFrame() {
    UpdateContent();
    OnPress(_ButtonUpgradeGold, {this, &UIShopItemInfo::OnUpgradeGold});
    OnPress(_ButtonUpgradeDiamond, {this, &UIShopItemInfo::OnUpgradeDiamond});
    OnPress(_ButtonUnlockGold, {this, &UIShopItemInfo::OnUnlockGold});
    OnPress(_ButtonUnlockDiamond, {this, &UIShopItemInfo::OnUnlockDiamond});
    OnPress(_ButtonTrial, {this, &UIShopItemInfo::OnTrialTest});
    OnPress(m_ButtonCraft, {this, &UIShopItemInfo::OnShowCraftPopup});
    EventManager::StartListening("ShowTutInButtonUpgradeGold", {this, &UIShopItemInfo::ShowTutorialPointer});
    EventManager::StartListening("UpdateShopInfo", {this, &UIShopItemInfo::UpdateContent});
    // A change of balance alters no price or level, so refreshing the helpers is enough.
    EventManager::StartListening("UpdateGold", {this, &UIShopItemInfo::UpdateHelpers});
    EventManager::StartListening("UpdateDiamond", {this, &UIShopItemInfo::UpdateHelpers});
}

// Stores the identity and shows the first picture; texts, prices and stars wait for UpdateContent.
void UIShopItemInfo::Setup(PartType type, int id, const std::array<Sprite, 5>& icons) {
    _ItemType = type;
    _Id = id;
    _spriteIcons = icons;
    SetNativeSprite(_Icon, icons[0]);
    _UpgradeRemindImage->SetActive(false);
}

void UIShopItemInfo::OnEnable() {
    // Ids start at 1, so 0 means that the entry was enabled before Setup.
    if (_Id != 0) UpdateContent();
}

void UIShopItemInfo::UpdateContent() {
    _UnlockCondition = FindUnlockCondition(_ItemType, _Id);
    _txtInfo->SetText(ToUpper(Catalogue().GetUpgradeInfomation(_ItemType, _Id)));
    _txtTitle->SetText(ToUpper(Catalogue().GetMachineTitle(_ItemType, _Id)));
    LoadState(Profile().IsUnlockPart(_Id, _ItemType));
}

void UIShopItemInfo::SetRankProgress(float fraction) {
    m_UICraftProgressBar->SetProgress(fraction);
}

void UIShopItemInfo::LoadState(bool owned) {
    // Set first, because CanUpgrade reads it further down this call.
    IsUnlock = owned;
    UpdateCraft();
    _ButtonTrial->SetActive(!owned);
    SetShown(LockImage, !owned);
    _UnLockLayout->SetActive(CanUnlock());
    for (const Ref<Image>& effect : m_BGFxs) {
        effect->color = owned ? kWhite : kBlack;
        // A time scale of 0 freezes the effect of a locked part. Effects without a ClipPlayer only
        // change colour.
        if (const auto animation = effect->GetComponent<ClipPlayer>()) animation->timeScale = owned ? 1 : 0;
    }
    if (owned) {
        _PanelContainer->color = kWhite;
        _Icon->color = kWhite;
        UpdateUpgradeInfo();
    } else {
        _UpgradeLayout->SetActive(false);
        for (const auto* marks : {&_BGStars, &_Stars, &_LevelTiles}) ShowFirst(*marks, 0);
        LoadUnlockCondition();
    }
}

void UIShopItemInfo::UpdateCraft() {
    const MachinePart* part = Profile().GetMachinePartById(_Id, _ItemType);
    // A part without a record in the profile has no progress text of its own, hence the fixed one.
    m_UICraftProgressBar->SetTextProgress(part ? part->GetProgressRankString() : "0/40");
    SetRankProgress(part ? part->GetRankProgress() : 0);
}

void UIShopItemInfo::LoadUnlockCondition() {
    // Comes before the early return, so the power is shown even for a part without an unlock
    // condition.
    UpdatePower();
    if (!_UnlockCondition) return;
    _goldPrice = _UnlockCondition->goldValue;
    _diamondPrice = _UnlockCondition->gemValue;
    _starCondition = _UnlockCondition->starValue;
    _txtGoldUnlockPrice->SetNumber(_goldPrice);
    _txtDiamondUnlockPrice->SetNumber(_diamondPrice);
    // The requirement is shown only while the player is short of stars.
    ShowStarCondition(*_txtGoldUnlockCondition, _starCondition,
                      !ProfileManager::Instance()->IsEnoughStar(_starCondition));
}

// Call it for owned parts only: the profile's record is dereferenced without a null check.
void UIShopItemInfo::UpdateUpgradeInfo() {
    const MachinePart& part = *Profile().GetMachinePartById(_Id, _ItemType);
    _levelUpgrade = part.level;
    m_Rank = part.rank;
    // Ranking up changes the cap, and with it the number of stars computed below.
    m_MaxLevel = m_Rank > 1 ? MachinePart::kMaxRankedLevel : MachinePart::kMaxLevel;

    const int maxStars = m_MaxLevel / kTier;
    // A star is earned on leaving a tier: level 10 gives 9 / 10 = 0 and level 11 gives 1. No level
    // follows the cap, so reaching it grants the last star at once.
    const int stars = _levelUpgrade >= m_MaxLevel ? maxStars : (_levelUpgrade - 1) / kTier;
    ShowFirst(_BGStars, maxStars);
    ShowFirst(_Stars, stars);
    // Tiles run from 1 to 10 within a tier: level 10 lights 9 % 10 + 1 = 10, level 11 lights one.
    ShowFirst(_LevelTiles, (_levelUpgrade - 1) % kTier + 1);

    // The last level of each tier but the final one asks for stars. At level 20 one star is
    // earned, so starUpgrade[1] applies; at level 14 the condition is 0, meaning none.
    const bool isAtGate = _UnlockCondition && stars < maxStars && _levelUpgrade % kTier == 0;
    _starCondition = isAtGate ? _UnlockCondition->starUpgrade.at(static_cast<size_t>(stars)) : 0;
    _goldPrice = GameManager::Instance()->GetUpgradePrice(_Id, _levelUpgrade, _ItemType);
    _diamondPrice = GameData::ConvertGoldToDiamond(_goldPrice);
    _UpgradeLayout->SetActive(CanUpgrade());
    _txtGoldUpgradePrice->SetNumber(_goldPrice);
    _txtDiamondUpgradePrice->SetNumber(_diamondPrice);
    ShowStarCondition(*_txtGoldUpgradeCondition, _starCondition, _starCondition > 0);
    // Reads the prices and star condition assigned above, so it cannot move ahead of them.
    UpdateHelpers();
    UpdatePower();
}

void UIShopItemInfo::UpdateHelpers() {
    const PlayerProfile& profile = Profile();
    const bool hasStars = profile.IsEnoughStar(_starCondition);
    _UpgradeHelperGold->SetActive(hasStars && profile.IsEnoughGold(_goldPrice));
    _UpgradeHelperGem->SetActive(hasStars && profile.IsEnoughDiamond(_diamondPrice));
    // Off for a locked part or one at its cap, as CanUpgrade fails for both.
    _UpgradeRemindImage->SetActive(CanUpgrade() && profile.IsEnoughGold(_goldPrice));
}

void UIShopItemInfo::UpdatePower() {
    // Level 1 is shown with the figure for level 2; from there on the real level counts.
    _txtPower->SetNumber(PowerFigure(_ItemType, _Id, std::max(_levelUpgrade, 2), m_Rank));
}

// Every entry that listens gets this event and stops listening, but only one with id 1 and a
// pointer object responds.
void UIShopItemInfo::ShowTutorialPointer() {
    EventManager::StopListening("ShowTutInButtonUpgradeGold", {this, &UIShopItemInfo::ShowTutorialPointer});
    if (_Id != 1 || !_TutButtonUpgrade) return;
    if (CanUpgrade()) {
        _TutButtonUpgrade->SetActive(true);
    } else {
        // With nothing to upgrade there will be no press to wait for. Reporting at once lets
        // PanelShop release the navigation it has locked.
        EventManager::TriggerEvent("ShowTutInButtonUpgradeGoldDone");
    }
}

Checkout UIShopItemInfo::Till() const {
    return {UIID::UPGRADE, GameData::GetConsumeChannelFromShopItem(_ItemType)};
}

bool UIShopItemInfo::CanUpgrade() const {
    // A level without a price in the catalogue cannot be bought, even below the cap.
    return IsUnlock && _levelUpgrade < m_MaxLevel && Catalogue().HasShopPrice(_Id, _levelUpgrade, _ItemType);
}

void UIShopItemInfo::OnUnlockGold() {
    // The order matters: payment is attempted only if the part can be unlocked, and the unlock
    // follows only a successful payment.
    if (CanUnlock() && Till().PayGold(_goldPrice, _starCondition)) Unlock();
}

void UIShopItemInfo::OnUnlockDiamond() {
    // Unlike gold, gems are charged without passing on the star condition.
    if (CanUnlock() && Till().PayGems(_diamondPrice)) Unlock();
}

void UIShopItemInfo::Unlock() {
    // The profile must hold the part before LoadState(true), which reads its record in
    // UpdateUpgradeInfo.
    Profile().UnlockPart(_Id, _ItemType);
    LoadState(true);
    PopupUnlockSkill_ShipSucess::Announce(GameText(MenuText::kUnlocked) + " " + _txtTitle->GetText(), _Icon->sprite);
}

void UIShopItemInfo::OnUpgradeGold() {
    // The press itself completes the tutorial. This runs ahead of the payment, so the navigation
    // is released even if the player cannot pay.
    if (_TutButtonUpgrade && _TutButtonUpgrade->IsActiveSelf()) {
        _TutButtonUpgrade->SetActive(false);
        EventManager::TriggerEvent("ShowTutInButtonUpgradeGoldDone");
    }
    if (CanUpgrade() && Till().PayGold(_goldPrice, _starCondition)) LevelUp();
}

void UIShopItemInfo::OnUpgradeDiamond() {
    if (CanUpgrade() && Till().PayGems(_diamondPrice)) LevelUp();
}

void UIShopItemInfo::LevelUp() {
    ProfileManager::Instance()->UpgradePart(_Id, _ItemType);
    // Rereads the level just raised; the tier test below and the next purchase depend on it.
    UpdateUpgradeInfo();
    // Only a main ship entering a new tier changes its look, as on going from level 10 to 11.
    if (_ItemType != PartType::MAIN || _levelUpgrade % kTier != 1) return;
    // Level 11 gives 11 / 10 = 1, the second picture. The limit keeps level 51 on index 4, the
    // last of five.
    const size_t step = std::min(static_cast<size_t>(_levelUpgrade / kTier), _spriteIcons.size() - 1);
    // The step is captured by value, so an upgrade made during the delay does not alter which
    // picture this call sets.
    CallAfter(1, {this, [this, step] { SetNativeSprite(_Icon, _spriteIcons[step]); }});
}

void UIShopItemInfo::OnTrialTest() {
    const Ref<GameManager> game = GameManager::Instance();
    // Trials are for parts not yet owned. The scene test keeps a second tap from costing another
    // life while the level loads.
    if (IsUnlock || game->IsChangingScene()) return;
    PlayerProfile& profile = Profile();
    constexpr std::array kTrials{TRIAL_TYPE::MAIN_SHIP, TRIAL_TYPE::SUB_SHIP, TRIAL_TYPE::CORE_POWER};
    // The type's numeric value is the index, so kTrials must keep the order of PartType. A value
    // beyond the array makes at() throw.
    profile.SetTrial(_Id, kTrials.at(static_cast<size_t>(_ItemType)));
    ProfileManager::Instance()->SetCurrentPlayMode(PlayMode::PM_TRIAL);
    profile.m_CurrentSelectedMode = GameMode::NORMAL;
    profile.m_SelectedLevel = 1;
    profile.ConsumeLife(1);
    PlayClick();
    game->ChangeScene("Level_1", {GUIManager::Instance(), [] { Gui().ShowUIPanel(UIID::INGAME); }});
}

void UIShopItemInfo::OnShowCraftPopup() {
    // Tested before ownership, so a part at the top rank gets that message. Past both refusals the
    // part is owned and at rank 1, as the popup's Candidate expects.
    if (m_Rank > 1) {
        ShowRefusal(GameText(MenuText::kTopRankTitle), GameText(MenuText::kTopRankMessage), false);
    } else if (!IsUnlock) {
        ShowRefusal(GameText(MenuText::kNotice), GameText(MenuText::kUnlockFirst), false);
    } else {
        const auto popup = FindScreen<PopupUpgradeRank>(UIID::UPGRADE_RANK);
        popup->Setup(_Id, _ItemType);
        Gui().ShowUIPopup(popup, false);
    }
}

}  // namespace q7
