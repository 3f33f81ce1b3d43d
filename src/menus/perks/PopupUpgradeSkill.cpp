/*
 * Lists the skills named in _Icons, one row each, and spreads the rows over pages by the kind of
 * part they need. OnCreate makes the rows once; Setup looks up each skill, moves its row under the
 * right page, fills it and shows the current page again. m_UISkillList and _Icons run in parallel,
 * so one index serves both and neither may be reordered alone.
 */
#include "menus/perks/PopupUpgradeSkill.h"

#include "data/catalogue/GameData.h"
#include "menus/common/MenuTools.h"
#include "menus/dialogs/PopupTutorial.h"
#include "menus/perks/SkillItem.h"

namespace q7 {

void PopupUpgradeSkill::Icon::Describe(Fields& fields) {
    fields("id", id);
    fields("_ImageIcons", _ImageIcons);
}

void PopupUpgradeSkill::Describe(Fields& fields) {
    TabScreen::Describe(fields);
    fields("_ParentContents", _ParentContents);
    fields("_ChildClone", _ChildClone);
    fields("_Icons", _Icons);
    fields("MainShipSprite", MainShipSprite);
    fields("SubShipSprite", SubShipSprite);
    fields("CorePowerSprite", CorePowerSprite);
    fields("m_TitleButtonSprites", m_TitleButtonSprites);
    fields("_btBack", _btBack);
    fields("_btnMainShip", _btnMainShip);
    fields("_btnSubShip", _btnSubShip);
    fields("_btnPowerCore", _btnPowerCore);
    fields("m_PanelMainShip", m_PanelMainShip);
    fields("m_PanelSubShip", m_PanelSubShip);
    fields("m_PanelPowerCore", m_PanelPowerCore);
    // The class does not call Setup itself; this makes it reachable by name.
    fields.Method("Setup", this, &PopupUpgradeSkill::Setup);
}

void PopupUpgradeSkill::OnCreate() {
    Init(false);
    for (const Icon& icon : _Icons) {
        // Every row starts under the first page, because its part is known only once Setup has
        // looked up the skill.
        const Ref<SkillItem> row = _ChildClone.Instantiate<SkillItem>(_ParentContents.at(0));
        row->Self().SetName(fmt::format("Skill{}", icon.id));
        m_UISkillList.push_back(row);
    }
}

void PopupUpgradeSkill::OnEnable() {
    EventManager::TriggerEvent("IsShowTutUpgradeSkill2");
    // Each row gets 0.05 more than the one before it, so the first has 0 and the fifth 0.2. Rows
    // on hidden pages are counted too.
    for (size_t i = 0; i < m_UISkillList.size(); ++i)
        PopIn(m_UISkillList[i], 0.05f * static_cast<float>(i), Ease::OutQuad);

    SettingsStore& settings = Platform::Settings();
    if (settings.GetInt(MenuKey::kSkillTabUsed) == 1 && settings.GetInt(MenuKey::kSkillsExplained) == 0) {
        // Marked as explained before the routine starts, so closing the screen during its
        // half-second wait does not bring the explanation up again next time.
        settings.SetInt(MenuKey::kSkillsExplained, 1);
        Start(Explain());
    }
    TabScreen::OnEnable();
}

Routine PopupUpgradeSkill::Explain() {
    co_await WaitSeconds(0.5f);
    PopupTutorial::Say(MenuText::kExplainSkills, PopupTutorial::Place::Middle);
}

void PopupUpgradeSkill::OnFirstFrame() {
    OnPress(_btnMainShip, {this, &PopupUpgradeSkill::OnOpenMainShipPanel});
    OnPress(_btnSubShip, {this, &PopupUpgradeSkill::OnOpenSubShipPanel});
    OnPress(_btnPowerCore, {this, &PopupUpgradeSkill::OnOpenPowerCorePanel});
    BindBackButton(_btBack);
}

void PopupUpgradeSkill::OnClose() {
    EventManager::TriggerEvent("OnUpdateAchievementHelper");
    TabScreen::OnClose();
}

void PopupUpgradeSkill::Setup() {
    EventManager::TriggerEvent("HideCrossAds");
    for (size_t i = 0; i < m_UISkillList.size(); ++i) {
        SkillItem& row = *m_UISkillList[i];
        const SkillInfo* skill = Catalogue().GetSkillInfo(_Icons[i].id);
        // A skill that the catalogue does not know hides its row. The row is set both ways on each
        // pass, so it returns if the skill is found later.
        row.SetActive(skill != nullptr);
        if (!skill) continue;
        FileUnderPart(row, *skill);
        // The row's Setup draws from these icons, so they have to be in place before it.
        row.SetupIcon(_Icons[i]._ImageIcons);
        row.Setup(*skill);
    }
    ShowPage(m_CurrentState);
}

void PopupUpgradeSkill::FileUnderPart(SkillItem& row, const SkillInfo& skill) {
    // Pages count from 0 here but from 1 in ShowPage. Part ids start at 1, so id 3 takes the badge
    // at index 2.
    const auto file = [&](size_t page, const std::vector<Sprite>& badges, int partID) {
        row.SetupPartType(SpriteAt(badges, partID - 1));
        row.Self().SetParent(_ParentContents.at(page), false);
    };
    switch (skill.GetRequiredType()) {
        case PartType::MAIN: return file(0, MainShipSprite, skill.requiredMainShipID);
        case PartType::SUB: return file(1, SubShipSprite, skill.requiredSubShipID);
        case PartType::COREPOWER: return file(2, CorePowerSprite, skill.requiredCorePowerID);
        // A skill tied to none of these parts gets an empty badge, which hides the badge layout,
        // and its row stays under its present parent.
        default: return row.SetupPartType({});
    }
}

void PopupUpgradeSkill::ShowPage(int page) {
    m_CurrentState = page;
    // The flag picks the tab's sprite, 0 for normal and 1 for selected, and the current tab cannot
    // be pressed.
    const auto update = [this](Button& tab, SceneObject& panel, bool current) {
        tab.interactable = !current;
        tab.GetComponent<Image>()->sprite = m_TitleButtonSprites[current];
        panel.SetActive(current);
    };
    update(*_btnMainShip, *m_PanelMainShip, page == 1);
    update(*_btnSubShip, *m_PanelSubShip, page == 2);
    update(*_btnPowerCore, *m_PanelPowerCore, page == 3);
}

}  // namespace q7
