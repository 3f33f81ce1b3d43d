/*
 * Compares a part at its present rank with the next one and sells the step up. Setup stores the id
 * and type and fills the views; the two upgrade buttons then look the part up again through
 * Candidate and, once their condition is met, meet in RankUp. That raises the rank and tells the
 * shop to redraw.
 */
#include "menus/shop/PopupUpgradeRank.h"

#include "core/flow/GameManager.h"
#include "core/widgets/UIProgressBar.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/Strings.h"
#include "menus/common/Checkout.h"
#include "menus/common/MenuTools.h"
#include "menus/shop/UIShopItemInfo.h"
#include "menus/shop/UIUpgradeSuccess.h"

namespace q7 {

void PopupUpgradeRank::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_Title", m_Title);
    fields("m_TextOldRankTitle", m_TextOldRankTitle);
    fields("m_TextNewRankTitle", m_TextNewRankTitle);
    fields("m_ImageOldItem", m_ImageOldItem);
    fields("m_ImageNewItem", m_ImageNewItem);
    fields("m_UIRankProgressBar", m_UIRankProgressBar);
    fields("m_TextPowerChange", m_TextPowerChange);
    fields("m_TextOldValue1", m_TextOldValue1);
    fields("m_TextNewValue1", m_TextNewValue1);
    fields("m_TextGemPrice", m_TextGemPrice);
    fields("m_ButtonUpgrade", m_ButtonUpgrade);
    fields("m_ButtonUpgradeByGame", m_ButtonUpgradeByGame);
    fields("m_ButtonClose", m_ButtonClose);
    fields("m_ButtonClose2", m_ButtonClose2);
    fields("m_UIUpgradeSuccess", m_UIUpgradeSuccess);
}

void PopupUpgradeRank::OnFirstFrame() {
    OnPress(m_ButtonClose, {this, &PopupUpgradeRank::OnClose});
    OnPress(m_ButtonClose2, {this, &PopupUpgradeRank::OnClose});
    OnPress(m_ButtonUpgrade, {this, &PopupUpgradeRank::OnUpgrade});
    OnPress(m_ButtonUpgradeByGame, {this, &PopupUpgradeRank::OnUpgradebyGame});
}

void PopupUpgradeRank::Setup(int id, PartType type) {
    // Hides the success view that an earlier rank-up in this popup switched on.
    m_UIUpgradeSuccess->SetActive(false);
    m_DeviceID = id;
    m_PartType = type;
    const MachinePart* part = Candidate();
    if (!part) return;

    m_Title->SetText(part->GetName());
    m_UIRankProgressBar->SetTextProgress(part->GetProgressRankString());
    m_UIRankProgressBar->SetProgress(part->GetRankProgress());
    m_TextOldRankTitle->SetText(part->GetCurrentRankTitle());
    m_TextNewRankTitle->SetText(part->GetNextRankTitle());

    const int power = PowerFigure(type, id, part->level, part->rank);
    const int gain = Catalogue().GetRankChangedValue(part->rank + 1);
    const std::string label = GameText(type == PartType::COREPOWER ? MenuText::kPower : MenuText::kAttack);
    m_TextOldValue1->SetNumber(power);
    // The gain is a percentage: a power of 1255 with a gain of 20 gives 120 * 1255 / 100 = 1506,
    // rounded down. The long long constant keeps the product from overflowing an int.
    m_TextNewValue1->SetNumber((gain + 100LL) * power / 100);
    m_TextPowerChange->SetText(FormatText(GameText(MenuText::kRankGain), label, gain));

    const Ref<GameManager> game = GameManager::Instance();
    m_ImageOldItem->sprite = game->GetUIDeviceSprite(id, part->rank, part->GetMilestoneLevel(), type);
    m_ImageNewItem->sprite = game->GetUIDeviceSprite(id, part->rank + 1, part->GetMilestoneLevel(), type);
    m_TextGemPrice->SetNumber(kGemPrice);
    // Pieces gate this button alone; the one for gems does not depend on them.
    m_ButtonUpgrade->interactable = part->IsGoodToRankUp();
}

void PopupUpgradeRank::OnUpgrade() {
    MachinePart* part = Candidate();
    // Checked again at the press, as the button's state dates from Setup.
    if (part && part->IsGoodToRankUp()) RankUp(*part);
}

void PopupUpgradeRank::OnUpgradebyGame() {
    MachinePart* part = Candidate();
    // Tested before any payment. After a rank-up Candidate returns null, so a second press takes
    // no more gems.
    if (!part) return;
    if (Checkout(UIID::UPGRADE, CONSUME_CHANNEL::UPGRADE_SKILL).PayGems(kGemPrice)) {
        RankUp(*part);
    } else {
        // A payment that fails closes the popup.
        OnClose();
    }
}

MachinePart* PopupUpgradeRank::Candidate() const {
    MachinePart* part = Profile().GetMachinePartById(m_DeviceID, m_PartType);
    // Rank 1 is the only one sold here, which is why the callers can use rank + 1 without an upper
    // check.
    return part && part->rank == 1 ? part : nullptr;
}

void PopupUpgradeRank::RankUp(MachinePart& part) {
    m_UIUpgradeSuccess->Setup(m_ImageOldItem->sprite, m_ImageNewItem->sprite);
    m_UIUpgradeSuccess->SetActive(true);
    // The rank has to change before the event, because PanelShop picks its row of pictures by the
    // rank it reads in the handler.
    part.RankUp();
    EventManager::TriggerEvent("UpdateShopInfo");
}

}  // namespace q7
