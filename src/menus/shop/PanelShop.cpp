/*
 * Builds the shop's pages from entry templates the first time the panel is enabled, then shows one
 * page at a time. CreatContent loads the pictures and makes the entries; UpdateContent hands them
 * their part, id and pictures, and runs again on "UpdateShopInfo". The tutorial is a chain of
 * events: CheckTutorial locks navigation, PointAtUpgradeButton passes control to the entries, and
 * EndTutorial unlocks once one of them reports back.
 */
#include "menus/shop/PanelShop.h"

#include "core/flow/GameManager.h"
#include "data/profile/PlayerProfile.h"
#include "engine/ui/ScrollView.h"
#include "menus/common/MenuTools.h"
#include "menus/dialogs/PopupTutorial.h"
#include "menus/main/UIMainControlButton.h"
#include "menus/shop/UIShopItemInfo.h"

namespace q7 {

void PanelShop::Page::Describe(Fields& fields) {
    fields("partType", partType);
    fields("partCount", partCount);
    fields("entryName", entryName);
    fields("entry", entry);
    fields("panel", panel);
    fields("content", content);
    fields("notification", notification);
    fields("button", button);
}

void PanelShop::Describe(Fields& fields) {
    TabScreen::Describe(fields);
    fields("m_Pages", m_Pages);
    fields("m_TabSprites", m_TabSprites);
    fields("m_ButtonBack", m_ButtonBack);
}

void PanelShop::OnEnable() {
    EventManager::TriggerEvent("HideCrossAds");
    EventManager::TriggerEvent("IsShowTutUpgrade2");
    // The exchange returns the old flag, so entries are made on the first enable only. This has to
    // come before ShowPage, which animates the entries.
    if (!std::exchange(_IsCreatContent, true)) CreatContent();
    // m_OpenTab counts from 1 and pages from 0: Setup(2) opens page 1. Setup therefore has to run
    // before the panel is enabled.
    ShowPage(m_OpenTab - 1);
    CheckTutorial();
    TabScreen::OnEnable();
    if (!IsInMainMenu() && Gui().m_PanelMainButton) {
        const auto bar = Gui().m_PanelMainButton->GetComponent<UIMainControlButton>();
        bar->OnSetCurrentButtonState(3);
        bar->AdoptUpgradeShop(*this);
    }
}

void PanelShop::OnFirstFrame() {
    OnPress(m_Pages[0].button, {this, &PanelShop::OnShowPanelShip});
    OnPress(m_Pages[1].button, {this, &PanelShop::OnShowPanelMiniShip});
    OnPress(m_Pages[2].button, {this, &PanelShop::OnShowPanelCorePower});
    BindBackButton(m_ButtonBack);
    EventManager::StartListening("UpdateShopInfo", {this, &PanelShop::UpdateContent});
}

void PanelShop::OnFrame() {
    // Asked anew every frame, so the badges follow the profile without an event.
    for (const Page& page : m_Pages) page.notification->SetActive(Profile().IsGoodToUpgrade(page.partType));
}

void PanelShop::OnClose() {
    EventManager::TriggerEvent("OnUpdateAchievementHelper");
    TabScreen::OnClose();
}

void PanelShop::CreatContent() {
    const Ref<GameManager> game = GameManager::Instance();
    for (Page& page : m_Pages) {
        for (int id = 1; id <= page.partCount; ++id) {
            IconConfig& icons = page.iconConfigs.emplace_back();
            icons.id = id;
            // Rank and step count from 1 but the array from 0: rankSprites[1][0] holds rank 2,
            // step 1.
            for (int rank = 1; auto& steps : icons.rankSprites) {
                for (int step = 1; Sprite & sprite : steps)
                    sprite = game->GetUIDeviceSprite(id, rank, step++, page.partType);
                ++rank;
            }
            // Entries are added in id order, and UpdateContent relies on it to find id 1 at child
            // 0. The content object must hold nothing else in front of them.
            page.entry.Instantiate(page.content)->SetName(page.entryName + std::to_string(id));
        }
    }
    UpdateContent();
}

void PanelShop::UpdateContent() {
    for (const Page& page : m_Pages) {
        for (const IconConfig& icons : page.iconConfigs) {
            const MachinePart* part = Profile().GetMachinePartById(icons.id, page.partType);
            // Used as an index below: a missing or rank 1 part takes row 0, a rank 2 part row 1.
            const bool isRankedUp = part && part->rank > 1;
            const auto entry = page.content->Child(icons.id - 1)->GetComponent<UIShopItemInfo>();
            entry->Setup(page.partType, icons.id, icons.rankSprites[isRankedUp]);
        }
    }
}

// An index outside the pages, such as -1 from an m_OpenTab of 0, hides every panel and still marks
// the first tab as selected.
void PanelShop::ShowPage(int index) {
    const bool hasPage = index >= 0 && index < std::ssize(m_Pages);
    for (int i = 0; const Page& page : m_Pages) {
        page.button->GetComponent<Image>()->sprite = m_TabSprites[i == (hasPage ? index : 0)];
        page.panel->SetActive(i == index);
        if (i++ == index) ContentMoveInEffect(page);
    }
}

void PanelShop::ContentMoveInEffect(const Page& page) {
    for (int i = 0; i < page.content->ChildCount(); ++i)
        PopIn(page.content->Child(i), 0.15f * static_cast<float>(i), Ease::Linear);
}

void PanelShop::CheckTutorial() {
    SettingsStore& settings = Platform::Settings();
    if (settings.GetInt(MenuKey::kUpgradeTabUsed) != 1 || settings.GetInt(MenuKey::kUpgradeExplained) != 0) return;
    // Stored before the tutorial starts, so it is not offered again even if the player leaves
    // halfway.
    settings.SetInt(MenuKey::kUpgradeExplained, 1);
    // The way out closes at once: outside this screen nothing would unlock the navigation bar again.
    LockForTutorial(true);
    EventManager::StartListening("IsCloseTut", {this, &PanelShop::PointAtUpgradeButton});
    CallAfter(0.5f, {this, [] { PopupTutorial::Say(MenuText::kExplainUpgrades, PopupTutorial::Place::Middle); }});
}

void PanelShop::PointAtUpgradeButton() {
    // Each step drops its own listener, so a later "IsCloseTut" cannot restart the chain.
    EventManager::StopListening("IsCloseTut", {this, &PanelShop::PointAtUpgradeButton});
    // Listens before triggering, because an entry that cannot be upgraded answers "Done" from
    // within its handler.
    EventManager::StartListening("ShowTutInButtonUpgradeGoldDone", {this, &PanelShop::EndTutorial});
    EventManager::TriggerEvent("ShowTutInButtonUpgradeGold");
}

void PanelShop::EndTutorial() {
    EventManager::StopListening("ShowTutInButtonUpgradeGoldDone", {this, &PanelShop::EndTutorial});
    LockForTutorial(false);
}

// Each lock needs its unlock, since the back key and navigation buttons are held too. The first
// tab is left out.
void PanelShop::LockForTutorial(bool locked) {
    m_Pages[0].panel->GetComponent<ScrollView>()->SetEnabled(!locked);
    EventManager::TriggerEvent(locked ? "OnDisableInteractableButton" : "OnEnableInteractableButton");
    Gui().IsHoldBackkey = locked;
    SetInteractable({m_Pages[1].button, m_Pages[2].button, m_ButtonBack}, !locked);
}

}  // namespace q7
